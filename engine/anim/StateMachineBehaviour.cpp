#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Registry() {
    // Function-local so that behaviours registered from other files' static initialisers find it built.
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> registry;
    return registry;
}
} // namespace

void StateMachineBehaviour::Register(std::string name, Factory factory) {
    Registry()[std::move(name)] = std::move(factory);
}

StateMachineBehaviour::Factory StateMachineBehaviour::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? Factory{} : it->second;
}

} // namespace engine
