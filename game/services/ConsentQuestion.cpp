#include "game/services/ConsentQuestion.h"

#include "game/services/CountryDetection.h"
#include "game/services/GDPRWindow.h"

#include <utility>

namespace {
ConsentQuestion::Source& Installed() {
    static ConsentQuestion::Source source;
    return source;
}
} // namespace

ConsentQuestion::Verdict ConsentQuestion::ForDetectedCountry() {
    const Source& source = Installed();
    if (source) return source();
    // A scene without the detection never learns a country, so nobody would ever answer: do not hold the
    // door for it. A failed detection names the country "Unknown", which is outside the list.
    const CountryDetection* detection = CountryDetection::instance;
    if (!detection) return Verdict::dontAsk;
    if (detection->countryName.empty()) return Verdict::pending;
    return GDPRWindow::IsConsentCountry(detection->countryName) ? Verdict::ask : Verdict::dontAsk;
}

ConsentQuestion::Source ConsentQuestion::SetSource(Source source) {
    std::swap(source, Installed());
    return source;
}
