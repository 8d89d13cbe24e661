#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
} // namespace engine

class GameplayVisualAid;
class Requirements;

/// The rules of the night written out on the rules window's card, under the night and the time: the
/// board's heading ("ACCEPT:", "REJECT:", "FIND") on a pill in its colour, one row per entry the board
/// shows (its icon, tinted as on the board, and its text), and under them every icon of the in-game rule
/// strip, so the rules the board does not list (homeless, weapons, fights, x-rays) are seen before the
/// door opens too.
///
/// The rows mirror the rule board (`UIManager::req`) and the strip every frame the window is open, so they
/// always say exactly what the board says, in the player's language.
class RulesWindowArt : public engine::Component {
public:
    static constexpr int kRows = 6;
    static constexpr int kStripIcons = 9;

    Requirements* board = nullptr;
    GameplayVisualAid* strip = nullptr;

    /// Adds the rows under `window` (the rules window's object) and returns the component that fills them.
    static RulesWindowArt* Build(engine::Scene& scene, engine::GameObject* window, Requirements* board,
                                 GameplayVisualAid* strip);

    /// Copies the board and the strip into the rows now.
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    struct Row {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* text = nullptr;
    };
    engine::GameObject* headingRoot_ = nullptr;
    engine::Image* headingPill_ = nullptr;
    engine::Text* heading_ = nullptr;
    engine::Text* bonus_ = nullptr;
    std::vector<Row> rows_;
    engine::GameObject* stripRoot_ = nullptr;
    std::vector<engine::Image*> stripIcons_;
};
