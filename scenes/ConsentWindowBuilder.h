#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class GDPRWindow;

/// Builds the consent window over everything else on `canvas` (the fade included, which covers the screen
/// while the question is open); the splash's end puts the question. Layout, kept stable for
/// automation ("MainCanvas/Consent/..."):
///   LimitData                      the limited-data marker; opens the menu's privacy page
///   Background                     the dimmed screen behind the pages
///   StayFree                       BtnAccept (allow both and close), BtnMore (to DataUse)
///   DataUse                        Analytics, Advertising (what each is for), BtnNext (to Privacy), BtnBack
///   Privacy                        Analytics/Toggle, Advertising/Toggle, BtnAcceptAll, BtnConfirm, BtnBack
///   PrivacyFromMenu                Analytics/Toggle, Advertising/Toggle, BtnSave, BtnClose
///   Warning                        BtnBack (to the switches), BtnContinue (close with the answer as it is)
GDPRWindow* BuildConsentWindow(engine::Scene& scene, engine::GameObject* canvas);
