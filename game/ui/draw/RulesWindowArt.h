#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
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
    // The card's middle, between its header band and the big button (window pixels from the top).
    static constexpr float kHeadingY = 352;
    static constexpr float kRowsY = 432;
    static constexpr float kRowPitch = 76;
    static constexpr float kRowHeight = 68;
    static constexpr float kRowsBottom = 850; ///< the divider over the button
    static constexpr float kRowWidth = 860;
    static constexpr float kStripIconSize = 64;

    Requirements* board = nullptr;
    GameplayVisualAid* strip = nullptr;

    /// Copies the board and the strip into the rows now.
    void Refresh();

    // The card's pieces, made by its builder (scenes/RulesWindowArtBuilder).
    struct Row {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* text = nullptr;
    };
    engine::GameObject* headingRoot = nullptr;
    engine::Image* headingPill = nullptr;
    engine::Text* heading = nullptr;
    engine::Text* bonus = nullptr;
    std::vector<Row> rows;
    engine::GameObject* stripRoot = nullptr;
    std::vector<engine::Image*> stripIcons;

protected:
    void LateUpdate() override { Refresh(); }
};
