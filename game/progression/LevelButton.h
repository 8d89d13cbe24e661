#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class Level;
class StarSystem;

/// One level's button in the level menu: its number and stars when open, a lock when not.
class LevelButton : public engine::Component {
public:
    engine::Text* txt = nullptr; ///< the level number, or empty
    engine::Image* imgLock = nullptr;
    engine::Button* btn = nullptr;
    engine::GameObject* stars = nullptr;
    StarSystem* starSystem = nullptr;

    /// From the level record: locked shows the lock; unlocked shows the number and the best result.
    void Set(const Level& level);
    /// From the saved keys of list index `level`: lock 0 or 2 shows the lock, 1 the number and the saved
    /// best result; any other value leaves the button as it is.
    void SetByIndex(int level);

private:
    void ShowLocked();
    void ShowOpen(int number, int best);
};
