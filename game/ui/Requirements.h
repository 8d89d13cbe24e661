#pragma once

#include "game/clients/Rule.h"

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

/// The clipboard board the bouncer holds: the heading ("ACCEPT:", "REJECT:" or "FIND") and one entry per
/// rule the player checks by eye (age, dress code, fake IDs, drunks). The other rules show only in the
/// in-game strip.
///
/// The entry slots share one parent, whose parent is the board; the board's child 0 is the normal heading
/// and child 1 the "FIND" heading. Each slot has an image child (0) with a `VisualAidItem` and a text
/// child (1).
class Requirements : public engine::Component {
public:
    engine::Text* txtBonusLevel = nullptr;
    engine::Text* txtStatus = nullptr;
    std::vector<engine::GameObject*> clipboardIcons; ///< entry slots, in display order
    std::string sprSober = "icon_sober";             ///< icon of the drunks entry
    std::string sprFakeID = "icon_fake_id";          ///< icon of the fake-ID entry

    static inline const engine::Color acceptBlue{0.f, 0.3098039f, 1.f, 1.f};
    static inline const engine::Color denyRed{1.f, 0.f, 0.47058824f, 1.f};

    /// Rebuilds the board for the level's rules; `status` is the level's `accept`.
    void Set(bool status, const std::vector<Rule>& rules);
    void Show();
    /// Kept for the board's callers; the board is hidden with the ID view (`UIManager::HideIDReq`).
    void Hide() {}

    /// The text of an entry slot, for tests and automation ("" for a missing slot).
    std::string SlotText(int slot) const;
    bool SlotShown(int slot) const;

private:
    void Fill(int slot, const std::string& text);
    bool ShowIcon(int slot, const std::string& sprite, engine::Color tint);
};
