#include "game/services/AdMediation.h"

#include "game/services/Services.h"

#include <utility>

AdMediation& AdMediation::Current() {
    if (const auto& ads = Services::Current().ads) return *ads;
    // Never destroyed: the ad layer may still ask from a static object's destructor.
    static NullAdMediation* none = new NullAdMediation();
    return *none;
}

std::shared_ptr<AdMediation> AdMediation::Install(std::shared_ptr<AdMediation> service) {
    Services set = Services::Current();
    std::swap(set.ads, service);
    Services::Install(std::move(set));
    return service;
}
