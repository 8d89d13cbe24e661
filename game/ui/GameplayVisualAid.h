#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

class GameManager;
class VisualAidItem;

/// The strip of rule icons shown during play: one icon per rule of the night that has one, and a sign
/// for whether the strip lists who may enter or who is refused. A wrong client points at the icon of the
/// rule it breaks, and the camera shake jolts that icon when such a client is let in.
class GameplayVisualAid : public engine::Component {
public:
    engine::Image* acceptImage = nullptr;
    std::array<std::string, 2> acceptReject{"strip_accept", "strip_reject"}; ///< 0 accept, 1 reject
    /// The icon template: a scene object carrying a `VisualAidItem`; `iconPrefab` copies it.
    engine::GameObject* visualAidTemplate = nullptr;
    /// Builds one icon under the holder (a copy of the template) and returns its item.
    std::function<VisualAidItem*(engine::GameObject* holder, int index)> iconPrefab;
    engine::Transform* itemHolder = nullptr;

    /// Rebuilds the strip from the manager's rules and registers each rule type's first icon in
    /// `GameManager::visualAids`.
    void SetFromRules(bool accept, GameManager* manager);
    /// Destroys every icon of the strip, from the last to the first.
    void DeleteRulePool();
    /// The icons of the strip, in order, without those being destroyed.
    std::vector<VisualAidItem*> Icons() const;

private:
    VisualAidItem* MakeIcon(int index);
};
