#include "game/services/AdMediation.h"

namespace {
std::unique_ptr<AdMediation>& installed() {
    static std::unique_ptr<AdMediation> service = std::make_unique<NullAdMediation>();
    return service;
}
} // namespace

AdMediation& AdMediation::Current() {
    return *installed();
}

std::unique_ptr<AdMediation> AdMediation::Install(std::unique_ptr<AdMediation> service) {
    if (!service) service = std::make_unique<NullAdMediation>();
    std::swap(service, installed());
    return service;
}
