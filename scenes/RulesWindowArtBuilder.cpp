/*
 * Builds the drawn rows of the rules window and returns the component that holds them. Rows and
 * strip icons are made once, up to fixed counts, and start hidden and blank; RulesWindowArt keeps
 * pointers to them and to the given board and strip.
 */
#include "scenes/RulesWindowArtBuilder.h"

#include "game/ui/draw/RulesWindowArt.h"

#include "scenes/detail/UiBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;

namespace {

/// A heading or rule line: one line that never wraps, however long its text.
engine::Text* OneLine(engine::Text* t) {
    t->wrap = false;
    return t;
}

} // namespace

RulesWindowArt* BuildRulesWindowArt(engine::Scene& scene, GameObject* window, Requirements* board,
                                    GameplayVisualAid* strip) {
    // Held in a local so that it lasts until the function returns and spans the whole build.
    auto build = scene.Build();
    UiBuilder ui(scene);
    GameObject* root = ui.Stretch("RuleRows", window);
    auto* art = root->AddComponent<RulesWindowArt>();
    art->board = board;
    art->strip = strip;

    art->headingRoot = ui.Box("Heading", root, {0.5f, 0.f}, {460, 64}, {0, RulesWindowArt::kHeadingY});
    art->headingPill = ui.Picture(art->headingRoot, "status_pill");
    art->heading = OneLine(ui.Bold(art->headingRoot, "", 42, engine::Text::Alignment::MiddleCenter));
    // Same height on the window as the heading but wider, 860 against 460, and without a pill
    // behind it.
    art->bonus =
        OneLine(ui.Bold(ui.Box("Bonus", root, {0.5f, 0.f}, {860, 64}, {0, RulesWindowArt::kHeadingY}), "", 40,
                        engine::Text::Alignment::MiddleCenter));
    for (int i = 0; i < RulesWindowArt::kRows; ++i) {
        RulesWindowArt::Row row;
        row.root = ui.Box("Row " + std::to_string(i), root, {0.5f, 0.f},
                          {RulesWindowArt::kRowWidth, RulesWindowArt::kRowHeight},
                          {0, RulesWindowArt::kRowsY + RulesWindowArt::kRowPitch * static_cast<float>(i)});
        ui.Picture(row.root, "rule_row");
        row.icon = ui.Picture(ui.Box("Icon", row.root, {0.f, 0.5f}, {60, 60}, {14, 0}), "");
        // The icon covers 14 to 74, so text from 92 leaves a gap of 18, and the width less 110
        // leaves 18 at the right.
        row.text =
            OneLine(ui.Bold(ui.Box("Text", row.root, {0.f, 0.5f},
                                   {RulesWindowArt::kRowWidth - 110, RulesWindowArt::kRowHeight}, {92, 0}),
                            "", 38, engine::Text::Alignment::MiddleLeft));
        row.root->SetActive(false);
        // The row is stored by value, so its pointers must be set before this.
        art->rows.push_back(row);
    }
    // Starts at the first row's height, so strip and rows occupy the same area.
    art->stripRoot =
        ui.Box("Strip", root, {0.5f, 0.f}, {RulesWindowArt::kRowWidth, RulesWindowArt::kStripIconSize},
               {0, RulesWindowArt::kRowsY});
    for (int i = 0; i < RulesWindowArt::kStripIcons; ++i) {
        // The icons are all created at offset zero, one on another; their spacing is not set here.
        engine::Image* icon =
            ui.Picture(ui.Box("Icon " + std::to_string(i), art->stripRoot, {0.f, 0.5f},
                              {RulesWindowArt::kStripIconSize, RulesWindowArt::kStripIconSize}, {}),
                       "");
        icon->gameObject()->SetActive(false);
        art->stripIcons.push_back(icon);
    }
    return art;
}
