/*
 * Logs that nothing was opened and reports failure to the caller.
 */
#include "game/services/NullBrowser.h"

#include "engine/platform/Log.h"

bool NullBrowser::OpenURL(const std::string&) {
    engine::Log::Info("No browser in this run: the page was not opened");
    return false;
}
