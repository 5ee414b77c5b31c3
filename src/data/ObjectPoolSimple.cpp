#include "data/ObjectPoolSimple.h"

#include "platform/Format.h"

namespace lexmoor {

void ObjectPoolSimple::Initialize() {
    for (int i = 0; i < initialCapacity_; ++i) AddFreeCopy();
}

void ObjectPoolSimple::AddFreeCopy() {
    const auto buildInactive = [this](Node& copy) {
        template_(copy);
        copy.SetActive(false);
    };
    avaiable_.emplace_back(&node().Instantiate(buildInactive, Format("id{0}", avaiable_.size() + used_.size())));
}

Node& ObjectPoolSimple::New() {
    std::erase(avaiable_, nullptr);
    if (avaiable_.empty()) AddFreeCopy();
    Node& copy = *avaiable_.back();
    avaiable_.pop_back();
    used_.emplace_back(&copy);
    return copy.SetActive(true);
}

void ObjectPoolSimple::Return(Node* copy) {
    if (!copy || std::erase(used_, copy) == 0) return;
    copy->SetActive(false);
    // Its local placement is kept, so that a copy from a scaled or turned board comes back as its template made it.
    copy->SetParent(node());
    avaiable_.emplace_back(copy);
}

void ObjectPoolSimple::Clear() {
    for (auto* copies : {&avaiable_, &used_}) {
        for (Node* copy : std::exchange(*copies, {})) {
            if (copy) copy->Destroy();
        }
    }
}

}  // namespace lexmoor
