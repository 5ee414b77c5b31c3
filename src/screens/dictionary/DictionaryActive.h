#pragma once

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "engine/Node.h"

namespace lexmoor {

/// Scales a dictionary button to nothing wherever there are no meanings: they are English, for Connect and Cross.
class DictionaryActive : public Component {
    void OnStart() override {
        LanguageService::ChangeLanguageEvent.Add(this, &DictionaryActive::Refresh);
        GameData::OnModeChange.Add(this, &DictionaryActive::Refresh);
        Refresh();
    }

    void Refresh() const {
        const bool hasWheel = GameData::IsConnect() || GameData::IsCross();
        node().SetScale(hasWheel && LanguageService::CurrentLanguage() == LanguageType::EN ? 1 : 0);
    }
};

}  // namespace lexmoor
