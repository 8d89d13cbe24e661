/*
 * Builds two results windows of one layout, for regular shifts and for the bonus level, and the
 * money counter that belongs to the first. Each window has a results page that starts active and
 * an earnings page that starts inactive, with the big stars, the title and the confetti shared by
 * both. Page builders store their widgets in the page's own component and, where the window needs
 * them too, in ScoreWindow; button presses go back to those components through listeners. Siblings
 * are created in the order the header lists, so inserting one earlier shifts the indices of those
 * after it. The pages must exist before the star system is linked to them.
 */
#include "scenes/ScoreWindowBuilder.h"

#include "game/progression/Earnings.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/MoneyCounter.h"
#include "game/progression/ScoreResults.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/progression/SimpleStar.h"
#include "game/widgets/ParticleBurst.h"
#include "game/widgets/StarSystem.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/UiControllers.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;
using Align = engine::Text::Alignment;

namespace {

// The card begins 50 above the first row. Rows are 96 high on a pitch of 108, which leaves a gap
// of 12 between neighbours.
constexpr float kCardTop = 700;
constexpr float kRowsTop = 750;
constexpr float kRowPitch = 108;
constexpr float kRowWidth = 860;
constexpr float kRowHeight = 96;
const engine::Color kGold = engine::Color::Hex(0xffc21c);

// The icon sits 6 above the button's centre. The caption hangs from the lower edge: it is 50 high
// and pushed down by 56, so it starts 6 below the button. Its 240 width is more than the button's
// 150, which gives longer translations some room.
engine::Button* RoundButton(UiBuilder& ui, const std::string& name, GameObject* parent, float x, float y,
                            const std::string& icon, const std::string& caption) {
    GameObject* o = ui.Box(name, parent, {0.5f, 0.f}, {150, 150}, {x, y});
    engine::Button* b = ui.Button(o, "button_round");
    ui.Picture(ui.Box("Icon", o, {0.5f, 0.5f}, {96, 96}, {0, -6}), icon);
    ui.Bold(ui.Box("Caption", o, {0.5f, 1.f}, {240, 50}, {0, 56}), caption, 32);
    return b;
}

/// One achievement row of page one: a star, its words and a tick.
ScoreResults* ResultRow(UiBuilder& ui, GameObject* parent, const std::string& name, int place,
                        const std::string& text, engine::Text** label = nullptr) {
    // The place sets the height on the page: place 2 gives 750 + 108 * 2 = 966. Two rows given the
    // same place cover each other, so one of them has to be hidden.
    GameObject* row = ui.Box(name, parent, {0.5f, 0.f}, {kRowWidth, kRowHeight},
                             {0, kRowsTop + kRowPitch * static_cast<float>(place)});
    ui.Picture(row, "results_row");
    auto* results = row->AddComponent<ScoreResults>();
    GameObject* starObject = ui.Box("Star", row, {0.f, 0.5f}, {72, 72}, {16, 0});
    ui.Picture(starObject, "star_off");
    // The row's component takes a list of stars; a row built here adds just one to it.
    results->stars.push_back(starObject->AddComponent<SimpleStar>());
    engine::Text* t =
        ui.Bold(ui.Box("Text", row, {0.f, 0.5f}, {640, kRowHeight}, {108, 0}), text, 40, Align::MiddleLeft);
    // Callers that need to change the words later pass a pointer to receive the text; the others
    // leave it null.
    if (label) *label = t;
    results->status = ui.Picture(ui.Box("Status", row, {1.f, 0.5f}, {64, 64}, {-20, 0}), "results_empty");
    return results;
}

/// One money row of page two: its words, its amount and a tick or a cross.
Earnings* EarningRow(UiBuilder& ui, GameObject* parent, const std::string& name, int place,
                     const std::string& text) {
    // Uses the same origin and pitch as the achievement rows, so the rows of both pages line up
    // when one page replaces the other.
    GameObject* row = ui.Box(name, parent, {0.5f, 0.f}, {kRowWidth, kRowHeight},
                             {0, kRowsTop + kRowPitch * static_cast<float>(place)});
    ui.Picture(row, "results_row");
    auto* earnings = row->AddComponent<Earnings>();
    ui.Bold(ui.Box("Text", row, {0.f, 0.5f}, {480, kRowHeight}, {32, 0}), text, 40, Align::MiddleLeft);
    // Right-aligned and kept 104 from the row's right edge. The 64 wide status picture takes up 20
    // to 84 from that edge, so 20 stay free between the two.
    earnings->txtEarning = ui.Bold(ui.Box("Amount", row, {1.f, 0.5f}, {280, kRowHeight}, {-104, 0}), "$0", 44,
                                   Align::MiddleRight);
    earnings->status = ui.Picture(ui.Box("Status", row, {1.f, 0.5f}, {64, 64}, {-20, 0}), "results_tick");
    return earnings;
}

// Centres three stars on the parent with a step of 170 + 30 = 200, giving x -200, 0 and 200. The
// row is 570 wide and fits the 600 wide box made in BuildWindow; a larger size or gap needs a
// wider box. The returned order runs from left to right.
std::vector<engine::Image*> BigStars(UiBuilder& ui, GameObject* parent) {
    std::vector<engine::Image*> stars;
    constexpr float size = 170, gap = 30;
    for (int i = 0; i < 3; ++i) {
        // The middle star stands a little higher, as a crown.
        GameObject* star = ui.Box("Star " + std::to_string(i), parent, {0.5f, 0.5f}, {size, size},
                                  {(static_cast<float>(i) - 1.f) * (size + gap), i == 1 ? -30.f : 0.f});
        stars.push_back(ui.Picture(star, "star_on"));
        star->AddComponent<engine::Animator>(scenes_detail::StarController());
        // The burst has a stretched child of its own, so it covers the star's area and moves along
        // with the star.
        ui.Stretch("Sparkle", star)->AddComponent<ParticleBurst>();
    }
    return stars;
}

// Builds the bar with the money and star pills and points the counter's texts and animators at
// them. The counter keeps a single set of these pointers, so a second call with the same counter
// would turn it away from the first bar.
void BuildCounters(UiBuilder& ui, GameObject* window, MoneyCounter* counter) {
    GameObject* bar = ui.Stretch("Counters", window);
    // The shift's end moves the money counter's holder to its place in the bar (y -140.3); the pill sits
    // under the holder so that the bar keeps its layout.
    GameObject* moneyHolder = ui.Box("Money", bar, {0.f, 0.f}, {0, 0}, {205, -140.3f});
    // The animator sits on the zero-sized holder rather than on the pill, so the holder can be
    // moved while the pill keeps its offset. At the holder's y of -140.3 the pill's centre comes
    // to -140.3 + 200 = 59.7.
    counter->gameplayAnimator =
        moneyHolder->AddComponent<engine::Animator>(scenes_detail::CounterController());
    GameObject* money = ui.Box("Pill", moneyHolder, {0.5f, 0.5f}, {330, 90}, {0, 200});
    ui.Picture(money, "money_pill");
    counter->text =
        ui.Bold(ui.Box("Text", money, {0.f, 0.5f}, {240, 90}, {80, 0}), "$0", 44, Align::MiddleLeft);
    // 60 - 45 takes half the pill's height of 90 off a centre line at 60, which puts it level with
    // the money pill.
    GameObject* starsHolder = ui.Box("Stars", bar, {1.f, 0.f}, {260, 90}, {-40, 60 - 45});
    counter->gameplayStarAnimator =
        starsHolder->AddComponent<engine::Animator>(scenes_detail::CounterController());
    ui.Picture(starsHolder, "star_pill");
    counter->starText =
        ui.Bold(ui.Box("Text", starsHolder, {0.f, 0.5f}, {160, 90}, {90, 0}), "0", 44, Align::MiddleLeft);
}

// Builds page one: the achievement rows, the extra star offer and the continue button. The offer's
// button and star picture are stored in both the page's component and the window's, so the two
// always have to be set to the same objects.
void BuildResultsPage(UiBuilder& ui, GameObject* window, ScoreWindow* score) {
    GameObject* page = ui.Stretch("Results", window);
    auto* results = page->AddComponent<ScoreResultsWindow>();
    score->resultsWindow = results;
    results->rowsCard = ui.Box("Card", page, {0.5f, 0.f}, {960, 640}, {0, kCardTop});
    ui.Picture(results->rowsCard, "results_card");
    results->cardHeight = 640;
    // The height that still covers three rows once the offer is gone: 750 - 700 + 3 * 108 + 40 =
    // 414. The full 640 also reaches behind the offer button, which spans 1110 to 1280 while the
    // card ends at 1340.
    results->cardHeightWithoutOffer = kRowsTop - kCardTop + 3 * kRowPitch + 40;
    GameObject* rows = ui.Stretch("Rows", page);
    results->noWrongGuests =
        ResultRow(ui, rows, "NoWrongGuests", 0, engine::Localization::Get("No wrong guests"));
    results->useBeard = ResultRow(ui, rows, "UseBeard", 1, engine::Localization::Get("Use unlocked beard"),
                                  &results->useBeardLabel);
    results->useGlasses =
        ResultRow(ui, rows, "UseGlasses", 2, engine::Localization::Get("Use unlocked glasses"));
    // Built on place 0, where NoWrongGuests already stands, and switched off at once. Whoever
    // shows this row has to hide the other.
    results->findAllItems =
        ResultRow(ui, rows, "FindAllItems", 0, engine::Localization::Get("Find all items"));
    results->findAllItems->gameObject()->SetActive(false);

    GameObject* extra = ui.Box("BtnExtraStar", page, {0.5f, 0.f}, {640, 170}, {-70, 1110});
    results->btnExtra = ui.Button(extra, "button_play");
    ui.Picture(ui.Box("Icon", extra, {0.f, 0.5f}, {96, 96}, {36, -6}), "icon_video");
    // Created without words, unlike the continue label. Its box is 150 high, enough for more than
    // one line of size 40 text, and the tighter spacing applies between such lines.
    ui.Bold(ui.Box("Label", extra, {0.f, 0.5f}, {480, 150}, {140, -6}), "", 40)->lineSpacing = 0.95f;
    score->btnExtra = results->btnExtra;
    GameObject* badge = ui.Box("Badge", page, {0.5f, 0.f}, {170, 170}, {330, 1110});
    results->imgStar = ui.Picture(badge, "star_on");
    ui.Bold(ui.Box("Text", badge, {0.5f, 0.5f}, {170, 80}, {0, 8}), "+0", 48, Align::MiddleCenter,
            engine::Color::Hex(0x5a2a00));
    score->imgStar = results->imgStar;
    results->btnExtra->onClick.AddListener([score] { score->OnClickExtraStar(); });

    // Starts inactive and is listed in extraUI, through which the page's component can reach it to
    // show it later.
    GameObject* next = ui.Box("BtnContinue", page, {0.5f, 0.f}, {520, 130}, {0, 1390}, false);
    engine::Button* cont = ui.Button(next, "button_play");
    // Despite its name this field holds the text on the button, not the button itself.
    score->button = ui.Bold(ui.Stretch("Label", next), engine::Localization::Get("NEXT"), 48);
    cont->onClick.AddListener([score] { score->Next(); });
    results->extraUI.push_back(next);
}

// Builds page two: the money rows, the total, the double money offer and the three ways onward.
// The offer is answered by the page's own component, while home, next and replay only raise events
// on the window, so what follows is decided by whoever listens there.
void BuildEarningsPage(UiBuilder& ui, GameObject* window, ScoreWindow* score) {
    GameObject* page = ui.Stretch("Earnings", window, false);
    auto* earnings = page->AddComponent<EarningsWindow>();
    score->earningsWindow = earnings;
    GameObject* card = ui.Box("Card", page, {0.5f, 0.f}, {960, 640}, {0, kCardTop});
    ui.Picture(card, "results_card");
    earnings->rowsCard = card;
    GameObject* rows = ui.Stretch("Rows", page);
    earnings->earningsCustomers =
        EarningRow(ui, rows, "Customers", 0, engine::Localization::Get("Customers"));
    // Shares place 0 with Customers, so both stand at y 750 until one of them is hidden or moved.
    earnings->earningsXRay = EarningRow(ui, rows, "XRay", 0, engine::Localization::Get("X-Ray night"));
    earnings->earningsBribe = EarningRow(ui, rows, "Bribe", 1, engine::Localization::Get("Bribe"));
    earnings->earningsFight = EarningRow(ui, rows, "Fight", 2, engine::Localization::Get("Fight"));
    earnings->earningsDrunk = EarningRow(ui, rows, "Drunks", 3, engine::Localization::Get("Drunks"));
    // The component receives the same origin and pitch the rows were built with; any placing it
    // does from these values agrees with the layout here.
    earnings->firstRowY = kRowsTop;
    earnings->rowPitch = kRowPitch;

    GameObject* total = ui.Box("Total", page, {0.5f, 0.f}, {kRowWidth, 110}, {0, 1200});
    ui.Bold(ui.Box("Text", total, {0.f, 0.5f}, {400, 110}, {32, 0}), engine::Localization::Get("TOTAL"), 52,
            Align::MiddleLeft, kGold);
    earnings->txtTotal = ui.Bold(ui.Box("Amount", total, {1.f, 0.5f}, {420, 110}, {-32, 0}), "$0", 64,
                                 Align::MiddleRight, kGold);

    GameObject* twice = ui.Box("BtnDoubleMoney", page, {0.5f, 0.f}, {760, 160}, {0, 1340});
    earnings->doubleMoney = ui.Button(twice, "button_play");
    ui.Picture(ui.Box("Icon", twice, {0.f, 0.5f}, {96, 96}, {36, -6}), "icon_video");
    // Kept on one line: the amount stands to the right of these words, and a second line would not
    // match it.
    ui.Bold(ui.Box("Label", twice, {0.f, 0.5f}, {340, 150}, {150, -6}), "", 44, Align::MiddleLeft)->wrap =
        false;
    earnings->txtAdsDouble =
        ui.Bold(ui.Box("Amount", twice, {1.f, 0.5f}, {260, 150}, {-40, -6}), "$0", 52, Align::MiddleRight);
    earnings->doubleMoney->onClick.AddListener([earnings] { earnings->OnClickDoubleMoney(); });

    engine::Button* home =
        RoundButton(ui, "BtnHome", page, -330, 1610, "icon_home", engine::Localization::Get("HOME"));
    home->onClick.AddListener([score] { score->homeRequested.Invoke(); });
    GameObject* nextObject = ui.Box("BtnNext", page, {0.5f, 0.f}, {380, 150}, {0, 1610});
    engine::Button* next = ui.Button(nextObject, "button_play");
    ui.Bold(ui.Stretch("Label", nextObject), engine::Localization::Get("NEXT"), 52);
    next->onClick.AddListener([score] { score->nextRequested.Invoke(); });
    engine::Button* replay =
        RoundButton(ui, "BtnReplay", page, 330, 1610, "icon_replay", engine::Localization::Get("REPLAY"));
    replay->onClick.AddListener([score] { score->replayRequested.Invoke(); });
    // The three buttons start inactive together and join extraUI in the order home, next, replay.
    for (engine::Button* b : {home, next, replay}) {
        b->gameObject()->SetActive(false);
        earnings->extraUI.push_back(b->gameObject());
    }
}

// Builds one whole window. With a counter it gets the bar with the pills; without one it gets an
// empty "Counters" object, which keeps the confetti at index 7 in both windows.
ScoreWindow* BuildWindow(UiBuilder& ui, GameObject* canvas, const std::string& name, MoneyCounter* counter) {
    GameObject* windowObject = ui.Stretch(name, canvas, false);
    auto* window = windowObject->AddComponent<ScoreWindow>();
    // The club's own picture of the night fills the screen behind the veil.
    window->lanscape = ui.Image(ui.Stretch("Landscape", windowObject), "");
    ui.Image(ui.Stretch("Panel", windowObject), "results_veil", {0.05f, 0.03f, 0.08f, 1.f});
    ui.Bold(ui.Box("Title", windowObject, {0.5f, 0.f}, {960, 110}, {0, 170}),
            engine::Localization::Get("SHIFT OVER!"), 88);
    GameObject* starsObject = ui.Box("Stars", windowObject, {0.5f, 0.f}, {600, 200}, {0, 400});
    auto* stars = starsObject->AddComponent<StarSystem>();
    stars->isAnimated = true;
    stars->stars = BigStars(ui, starsObject);
    window->gameOverStar = stars;

    BuildResultsPage(ui, windowObject, window);
    BuildEarningsPage(ui, windowObject, window);
    // Both links read fields that BuildEarningsPage fills in, so they cannot be made before that
    // call.
    stars->earnings = window->earningsWindow->gameObject();
    stars->buttonDouble = window->earningsWindow->doubleMoney->gameObject();
    if (counter)
        BuildCounters(ui, windowObject, counter);
    else
        ui.Stretch("Counters", windowObject);
    GameObject* confetti = ui.Stretch("Confetti", windowObject);
    for (int i = 0; i < 3; ++i)
        ui.Box("Burst " + std::to_string(i), confetti, {0.5f, 0.f}, {300, 300},
               {(static_cast<float>(i) - 1.f) * 340.f, 360})
            ->AddComponent<ParticleBurst>();
    // The window receives the parent of the three bursts and not the bursts themselves, so they
    // must remain its children. They stand at x -340, 0 and 340.
    window->particleConfetti = confetti->transform();
    return window;
}

} // namespace

ScoreWindowRefs BuildScoreWindow(engine::Scene& scene, GameObject* canvas, LevelSelection*) {
    UiBuilder ui(scene);
    ScoreWindowRefs refs;
    // The counter is created before the windows because BuildWindow fills in its fields. As a root
    // object it does not depend on the window, which starts inactive.
    GameObject* counterObject = scene.CreateObject("MoneyCounter");
    refs.counter = counterObject->AddComponent<MoneyCounter>();
    refs.window = BuildWindow(ui, canvas, "ScoreWindow", refs.counter);
    // The null counter leaves the pointers just set for the regular window as they are.
    refs.bonusWindow = BuildWindow(ui, canvas, "ScoreWindowBonus", nullptr);
    return refs;
}
