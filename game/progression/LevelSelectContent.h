#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Text;
}

class LevelButton;

/// One day panel of the level menu: the day's title and its level buttons in order.
class LevelSelectContent : public engine::Component {
public:
    std::vector<LevelButton*> buttons;
    engine::Text* txtDay = nullptr;

    /// "DAY" with the day's number on a second, larger line.
    void Set(int day);
};
