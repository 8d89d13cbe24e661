#include "engine/physics/Collider.h"

#include <unordered_map>

namespace engine {

namespace {
uint64_t gNextSerial = 1;

std::unordered_map<uint64_t, Collider*>& Live() {
    // Never destroyed: components of a scene torn down during exit still unregister safely.
    static auto* live = new std::unordered_map<uint64_t, Collider*>();
    return *live;
}
} // namespace

Collider::Collider() : serial_(gNextSerial++) {
    Live()[serial_] = this;
}

Collider::~Collider() {
    Live().erase(serial_);
}

Collider* Collider::FromSerial(uint64_t serial) {
    auto it = Live().find(serial);
    return it == Live().end() ? nullptr : it->second;
}

} // namespace engine
