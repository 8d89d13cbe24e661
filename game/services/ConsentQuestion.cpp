#include "game/services/ConsentQuestion.h"

#include <utility>

namespace {
ConsentQuestion::Source& Installed() {
    static ConsentQuestion::Source source;
    return source;
}
} // namespace

ConsentQuestion::Verdict ConsentQuestion::ForDetectedCountry() {
    const Source& source = Installed();
    return source ? source() : Verdict::dontAsk;
}

ConsentQuestion::Source ConsentQuestion::SetSource(Source source) {
    std::swap(source, Installed());
    return source;
}
