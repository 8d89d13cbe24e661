#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class GameplayVisualAid;
class Requirements;
class RulesWindowArt;

/// Writes the rules out on the rules window's card: adds "RuleRows" under `window` (the heading pill, the
/// rows and the line of strip icons) and returns the component that fills them from `board` and `strip`.
RulesWindowArt* BuildRulesWindowArt(engine::Scene& scene, engine::GameObject* window, Requirements* board,
                                    GameplayVisualAid* strip);
