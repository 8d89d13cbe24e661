/*
 * Builds a world-space canvas on a clipboard and hands its entry slots and two text lines to a
 * Requirements component. The slots start hidden and empty, so the board shows no rules until
 * something fills them.
 */
#include "scenes/RuleBoardBuilder.h"

#include "game/ui/Requirements.h"
#include "game/ui/VisualAidItem.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;

namespace {
constexpr int kBoardSlots = 6;
}

Requirements* BuildRuleBoard(scenes_detail::UiBuilder& ui, GameObject* clipboard) {
    GameObject* board = ui.scene().CreateObject("Board", clipboard);
    // The small depth offset keeps the canvas out of the clipboard's own plane, where the two
    // would compete for the same depth.
    board->transform()->SetLocalPosition({0.f, 0.f, -0.001f});
    board->AddComponent<engine::Canvas>()->worldSpace = true;
    engine::RectTransform::Of(board)->sizeDelta = {300.f, 420.f};
    ui.Image(ui.Box("Heading", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 10.f}), "board_heading");
    // Shares the heading's rectangle and starts hidden, so that one can stand in for the other.
    ui.Image(ui.Box("FindHeading", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 10.f}, false),
             "board_heading_find");
    GameObject* entries = ui.Box("Entries", board, {0.5f, 0.f}, {280.f, 300.f}, {0.f, 110.f});
    auto* req = board->AddComponent<Requirements>();
    for (int i = 0; i < kBoardSlots; ++i) {
        // Slots are 46 high and 49 apart: the sixth starts at 245 and ends at 291, inside the 300
        // of Entries.
        GameObject* slot = ui.Box("Entry " + std::to_string(i), entries, {0.f, 0.f}, {280.f, 46.f},
                                  {0.f, static_cast<float>(i) * 49.f}, false);
        GameObject* icon = ui.Box("Icon", slot, {0.f, 0.5f}, {40.f, 40.f});
        auto* item = icon->AddComponent<VisualAidItem>();
        item->img = ui.Image(icon, "");
        ui.Text(ui.Box("Text", slot, {0.f, 0.5f}, {230.f, 44.f}, {48.f, 0.f}), "", 20,
                engine::Text::Alignment::MiddleLeft, engine::Color::Hex(0x1d1d1d));
        req->clipboardIcons.push_back(slot);
    }
    req->txtStatus = ui.Text(ui.Box("Status", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 60.f}), "ACCEPT:", 26,
                             engine::Text::Alignment::MiddleLeft, Requirements::acceptBlue);
    // Lies on the status line's rectangle, with its text empty at first.
    req->txtBonusLevel = ui.Text(ui.Box("BonusText", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 60.f}), "", 20,
                                 engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0x1d1d1d));
    return req;
}
