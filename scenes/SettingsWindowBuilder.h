#pragma once

#include <filesystem>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class SettingsWindow;
class UIManager;

/// Builds the settings window on `canvas`, closed: music, sound and vibration switches, the language,
/// the credits, the privacy settings and the publisher's pages (from `dataDir/build_config.json`). The
/// window's component sits on its own object "SettingsWindow", so the saved settings apply at start-up.
///
/// Layout: "Settings" (0 Scrim, 1 Panel (0 Title, 1 BtnClose, 2 SettingsHolder (Music, Sound, Vibration
/// rows each with Icon, Label and Toggle; LanguageTitle; BtnEnglish, BtnSpanish; BtnCredits, BtnPrivacy;
/// FollowUs; Social (BtnFacebook, BtnTwitter, BtnWebsite, BtnYoutube, BtnInstagram)), 3 CreditsHolder
/// (Scroll (Content))).
SettingsWindow* BuildSettingsWindow(engine::Scene& scene, engine::GameObject* canvas, UIManager* ui,
                                    const std::filesystem::path& dataDir);
