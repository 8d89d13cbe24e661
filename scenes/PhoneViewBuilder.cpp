/*
 * Builds the phone screen on which job offers are browsed and taken, and hands its texts, pictures
 * and buttons to the two components that run it. An always-on holder carries PhoneViewUI and
 * JobOffers, while the child "Screen" holds what is seen and is what the UIManager and the door
 * input are given. Button presses go to JobOffers, and its takeJob event leads on to the club view
 * through the UIManager.
 */
#include "scenes/PhoneViewBuilder.h"

#include "game/door/InputManager.h"
#include "game/progression/JobOffers.h"
#include "game/ui/PhoneViewUI.h"
#include "game/ui/UIManager.h"
#include "scenes/detail/UiControllers.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::GameObject;
using Align = engine::Text::Alignment;

// Both `uim` and `input` may be null: the screen is still built, but the links to the missing one
// are left out.
void BuildPhoneView(engine::Scene& scene, GameObject* canvas, UIManager* uim, InputManager* input) {
    scenes_detail::UiBuilder ui(scene);
    const Color ink = Color::Hex(0x1d1530);

    // The components live on an object that is always on, so that the day's saved job is in force from
    // the start and the browsing routines run; the screen below it comes and goes.
    GameObject* holder = ui.Stretch("PhoneView", canvas);
    auto* view = holder->AddComponent<PhoneViewUI>();
    auto* offers = holder->AddComponent<JobOffers>();
    // The view and the offers sit on the same object, so this pointer stays valid as long as the
    // view does.
    view->jobOffer = offers;
    GameObject* root = ui.Stretch("Screen", holder, false);
    ui.Image(ui.Stretch("Room", root), "phone_room");

    GameObject* phone = ui.Box("Phone", root, {0.5f, 0.5f}, {860.f, 1500.f}, {0.f, 40.f});
    ui.Image(phone, "phone_body");
    view->obj = phone;
    // Built empty, like the card's title, club, time and payment: these texts change with the day
    // and the offer, so the components fill them in.
    view->txtDay = ui.Text(ui.Box("Day", phone, {0.5f, 0.f}, {600.f, 80.f}, {0.f, 96.f}), "", 52,
                           Align::MiddleCenter, ink, true);
    engine::Button* back =
        ui.Button(ui.Box("BtnBack", phone, {0.f, 0.f}, {110.f, 110.f}, {50.f, 80.f}), "button_back");
    // The pointer is captured by value and checked at the press, so without a UIManager the button
    // does nothing.
    back->onClick.AddListener([uim] {
        if (uim) uim->HidePhoneView();
    });

    // The offset of 210 plus the height of 820 gives 1030, just short of the dots at 1070. A
    // taller card needs the dots and the arrows moved too.
    GameObject* card = ui.Box("Card", phone, {0.5f, 0.f}, {740.f, 820.f}, {0.f, 210.f});
    ui.Image(card, "offer_card");
    offers->jobOfferAnim = card->AddComponent<engine::Animator>(scenes_detail::JobOfferSwitchController());
    offers->title = ui.Text(ui.Box("Title", card, {0.5f, 0.f}, {640.f, 110.f}, {0.f, 90.f}), "", 62,
                            Align::MiddleCenter, Color::Hex(0xff3b8f), true);
    offers->description = ui.Text(ui.Box("Club", card, {0.5f, 0.f}, {640.f, 90.f}, {0.f, 250.f}), "", 58,
                                  Align::MiddleCenter, ink, true);
    offers->txtTime = ui.Text(ui.Box("Time", card, {0.5f, 0.f}, {640.f, 70.f}, {0.f, 350.f}), "", 42,
                              Align::MiddleCenter, Color::Hex(0x6b6480));
    GameObject* pay = ui.Box("Payment", card, {0.5f, 0.f}, {660.f, 130.f}, {0.f, 560.f});
    // Starts in JobOffers' own resting colour, so the first offer looks the same as later ones at
    // rest.
    offers->payment = ui.Text(pay, "", 84, Align::MiddleCenter, JobOffers::kPaymentRest, true);
    offers->animPayment = pay->AddComponent<engine::Animator>(scenes_detail::PaymentPopController());
    ui.Label(ui.Box("PaymentCaption", card, {0.5f, 0.f}, {640.f, 60.f}, {0.f, 490.f}), "PAYMENT", 38,
             Align::MiddleCenter, Color::Hex(0x6b6480), true);
    offers->bestOfferBadge =
        ui.Image(ui.Box("Badge", card, {1.f, 0.f}, {190.f, 190.f}, {50.f, -70.f}, false), "offer_badge");

    GameObject* dots = ui.Box("Dots", phone, {0.5f, 0.f}, {200.f, 40.f}, {0.f, 1070.f});
    // Centres three dots on the middle one: i = 0, 1, 2 gives x = -56, 0, 56. They are added from
    // left to right, so an index in offersDots is also the position on screen.
    for (int i = 0; i < 3; ++i)
        offers->offersDots.push_back(ui.Image(ui.Box("Dot " + std::to_string(i), dots, {0.5f, 0.5f},
                                                     {30.f, 30.f}, {(static_cast<float>(i) - 1) * 56.f, 0.f}),
                                              "offer_dot", offers->inactiveDot));

    GameObject* arrows = ui.Stretch("Arrows", phone);
    // One parent for both arrows lets them be switched together, apart from each button's own
    // state.
    offers->arrowHolder = arrows;
    offers->btnPrevJob = ui.Button(
        ui.Box("BtnPrevJob", arrows, {0.f, 0.f}, {130.f, 130.f}, {60.f, 1120.f}, false), "arrow_prev");
    offers->btnPrevJob->onClick.AddListener([offers] { offers->PrevJob(); });
    GameObject* next = ui.Box("BtnNextJob", arrows, {1.f, 0.f}, {400.f, 120.f}, {-60.f, 1125.f});
    offers->btnNextJob = ui.Button(next, "button_small");
    // This label is kept because its text is set later; the previous arrow has only a picture.
    offers->nextJob = ui.Text(ui.Stretch("Label", next), "", 42, Align::MiddleCenter, Color::white(), true);
    offers->btnNextJob->onClick.AddListener([offers] { offers->NextJob(); });

    // This button and BtnBestOffer have the same place, size and words, so only one of them should
    // show at a time. They differ in picture and in action: this one calls Apply, the other
    // BestOffer.
    offers->btnApplyGreen =
        ui.LocalisedButton(ui.Box("BtnApplyGreen", phone, {0.5f, 1.f}, {600.f, 150.f}, {0.f, -90.f}, false),
                           "button_play", "TAKE JOB", 54);
    offers->btnApplyGreen->onClick.AddListener([offers] { offers->Apply(); });
    offers->btnBestOffer =
        ui.LocalisedButton(ui.Box("BtnBestOffer", phone, {0.5f, 1.f}, {600.f, 150.f}, {0.f, -90.f}, false),
                           "button_video", "TAKE JOB", 54);
    offers->btnBestOffer->onClick.AddListener([offers] { offers->BestOffer(); });

    // The offers know nothing of the screens; this listener is what turns a taken job into a
    // change of view.
    offers->takeJob.AddListener([uim] {
        if (uim) uim->ShowNightClubBouncer(false);
    });
    // The screen is handed over, not the holder: switching the holder off would stop the
    // components that must keep running.
    if (input) input->jobOffersWindow = root;
    if (uim) {
        uim->phoneView = view;
        uim->bouncerJobOffer = root;
    }
}
