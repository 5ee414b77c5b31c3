#pragma once

#include "data/ObjectPoolSimple.h"
#include "data/Singletons.h"
#include "screens/chapters/WordSetBtn.h"

namespace lexmoor {

/// The series buttons that the rows share, kept by the `ObjectPoolSimple` on the same node.
class WordSetObjectPool : public SingleInstance<WordSetObjectPool> {
public:
    WordSetBtn* New() { return Pool().New().Get<WordSetBtn>(); }
    void Return(WordSetBtn* button) { Pool().Return(button); }
    void Clear() { Pool().Clear(); }

private:
    void OnWake() override { BecomeInstance(); }
    ObjectPoolSimple& Pool() const { return *node().Get<ObjectPoolSimple>(); }
};

}  // namespace lexmoor
