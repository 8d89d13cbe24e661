#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

/// A label that shows a saved total ("Money" as money, "StarCount" as a number) and follows it.
class SavedCounterLabel : public engine::Component {
public:
    std::string key = "Money";
    bool asMoney = true;
    engine::Text* text = nullptr;

protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};
