/*
 * Clears the saved consent where it has to be asked for again, then starts the window's load
 * routine; Start is only a guarded way into Begin.
 */
#include "game/services/ConsentAtLaunch.h"

#include "game/services/ConsentQuestion.h"
#include "game/services/GDPRWindow.h"

#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void ConsentAtLaunch::Begin(GDPRWindow& window) {
    const bool mayNeedConsent = ConsentQuestion::ForDetectedCountry() != ConsentQuestion::Verdict::dontAsk;
    // A stored 1 means refused, and one refusal is enough.
    const bool declined =
        PlayerPrefs::GetInt(GDPRWindow::keyAnalytics) == 1 || PlayerPrefs::GetInt(GDPRWindow::keyAdv) == 1;
    if (mayNeedConsent && declined) PlayerPrefs::SetInt(GDPRWindow::keyConsent, 0);
    window.StartLoad();
}

void ConsentAtLaunch::Start() {
    if (window) Begin(*window);
}
