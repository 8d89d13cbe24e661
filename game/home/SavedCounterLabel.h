#pragma once

#include "engine/scene/Component.h"
#include "game/save/SaveKeys.h"

#include <string>

namespace engine {
class Text;
}

/// A label that shows a saved total ("Money" as money, "StarCount" as a number) and follows it.
class SavedCounterLabel : public engine::Component {
public:
    std::string key = SaveKeys::money;
    bool asMoney = true;
    engine::Text* text = nullptr;

protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};
