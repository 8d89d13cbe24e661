/*
 * Builds the overlay that teaches the home screen: a speech bubble with two text pages and a
 * pointing hand, driven by an Animator and TutorialHome. The object is created switched off and
 * handed to UIManager, through which HomeScreens::OpenHome shows it. The home screen must be built
 * first, because its room transform and right-hand buttons are taken from the refs.
 */
#include "scenes/HomeTutorialBuilder.h"

#include "game/home/TutorialHome.h"
#include "game/ui/UIManager.h"
#include "scenes/RoomBuilder.h"
#include "scenes/detail/UiControllers.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

using engine::GameObject;
using scenes_detail::UiBuilder;

void BuildHomeTutorial(engine::Scene& scene, const HomeScreenRefs& home) {
    if (!home.home) return;
    UiBuilder ui(scene);
    GameObject* tutorialObject = ui.Stretch("TutorialHome", home.home, false);
    tutorialObject->transform()->SetSiblingIndex(4);
    GameObject* bubble = ui.Box("Bubble", tutorialObject, {0.5f, 0.5f}, {720, 300}, {-60, -430});
    ui.Picture(bubble, "speech_bubble");
    const char* pages[] = {"HOME_TUTORIAL_1", "HOME_TUTORIAL_2"};
    // Only the first page starts switched on. The text is looked up once, here, in the language
    // set at build time.
    for (int i = 0; i < 2; ++i)
        ui.Bold(ui.Box("Page " + std::to_string(i + 1), bubble, {0.5f, 0.f}, {620, 220}, {0, 30}, i == 0),
                engine::Localization::Get(pages[i]), 42, engine::Text::Alignment::MiddleCenter,
                engine::Color::Hex(0x1d1d1d));
    GameObject* hand = ui.Box("Hand", tutorialObject, {1.f, 0.f}, {170, 170}, {-150, 440});
    ui.Picture(hand, "hint_hand");
    tutorialObject->AddComponent<engine::Animator>(scenes_detail::TutorialHomeController());
    auto* tutorial = tutorialObject->AddComponent<TutorialHome>();
    tutorial->roomTranslate = home.translate;
    // The splash, when the scene has one, is given to it by the splash's builder.
    if (UIManager* uim = UIManager::Instance()) uim->tutorialHomeCanvas = tutorialObject;
    // The hand points at the shop button: using it ends the tutorial.
    if (home.rightButtons)
        home.rightButtons->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->onClick.AddListener([tutorial] {
                // The listener stays on the shop button for good, so the flag is tested at each
                // tap and later visits to the shop do not end the tutorial again.
                if (!TutorialHome::wasTutorialPlayed) tutorial->EndTutorial();
            });
}
