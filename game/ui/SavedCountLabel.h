#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

/// A label that shows a saved count (the home screen's money and stars) as the store holds it. The
/// money counter's animated count takes the money's place when it comes.
class SavedCountLabel : public engine::Component {
public:
    std::string key;
    engine::Text* label = nullptr;

protected:
    void Update() override;
};
