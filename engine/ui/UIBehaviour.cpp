#include "engine/ui/UIBehaviour.h"

#include <unordered_map>

namespace engine {

namespace {
uint64_t gNextSerial = 1;

std::unordered_map<uint64_t, UIBehaviour*>& Live() {
    // Never destroyed: components of a scene torn down during exit still unregister safely.
    static auto* live = new std::unordered_map<uint64_t, UIBehaviour*>();
    return *live;
}
} // namespace

UIBehaviour::UIBehaviour() : serial_(gNextSerial++) {
    Live()[serial_] = this;
}

UIBehaviour::~UIBehaviour() {
    Live().erase(serial_);
}

UIBehaviour* UIBehaviour::FromSerial(uint64_t serial) {
    auto it = Live().find(serial);
    return it == Live().end() ? nullptr : it->second;
}

} // namespace engine
