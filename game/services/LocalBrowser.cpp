/*
 * Hands the address to the engine's browser call and returns its result.
 */
#include "game/services/LocalBrowser.h"

#include "engine/platform/SystemBrowser.h"

bool LocalBrowser::OpenURL(const std::string& url) {
    return engine::SystemBrowser::OpenURL(url);
}
