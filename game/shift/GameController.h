#pragma once

#include "game/shift/Level.h"
#include "game/clients/ClientNames.h"
#include "game/util/SingleInstance.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Camera;
class GameObject;
class Material;
class SpriteRenderer;
class Transform;
} // namespace engine

class People;

/// The door's scene-wide pieces that every shift shares: the pool of client objects, the names clients
/// are given, where refused clients walk to, and the backdrop for the time of night.
class GameController : public SingleInstance<GameController>, public ClientNames {
public:
    /// The names file: one object whose "partner" holds a list (or object) of entries, each with the
    /// string arrays "maleNames" and "femaleNames". Male names serve as last names too.
    std::string txtJson;
    std::string jsonFile; ///< the names file's text once read
    std::vector<std::string> maleNames, femaleNames, lastNames;
    std::vector<People*> clientPool;           ///< every client object of the scene, in pool order
    engine::Transform* rejectedGoal = nullptr; ///< where refused clients walk to
    engine::Camera* gameCamera = nullptr;
    /// Builds one more pool client under `parent` with `name` (a copy of the client template).
    std::function<People*(engine::GameObject* parent, const std::string& name)> clientPrefab;

    // The backdrop.
    std::shared_ptr<engine::Material> landscapeMatDef, landscapeMatInside;
    std::array<std::string, 4> lanscapes;       ///< one sprite per time of night
    engine::SpriteRenderer* lanscape = nullptr; ///< the backdrop
    engine::Animator* lanscapeAnimator = nullptr;

    /// The first `number` pool clients, active; the pool grows when it holds fewer, and every later pool
    /// client is switched off.
    std::vector<People*> GetLevelClient(int number);
    /// The pool client right behind a queue of `clientsLevel` (a fighter's partner); the pool grows to
    /// hold it.
    People* GetLastInLevel(int clientsLevel);
    /// The pool client after that one (the bribing client).
    People* GetNextFromLastInLevel(int clientsLevel);
    void TurnOffAllClients();
    std::string GetRandomMale() const override;
    std::string GetRandomFemale() const override;
    std::string GetRandomLast() const override;
    /// Reads the names file into the three lists; a file that cannot be read leaves them empty (and logs).
    void ReadNames();
    /// The backdrop sprite, material and animation of a time of night.
    void SetLandscape(Level::LEVELTIME levelTime);

    /// Checks a names file; throws `engine::DataError` naming `sourceName` when it is not one.
    static void CheckNames(std::string_view text, const std::string& sourceName);

protected:
    void Awake() override;

private:
    /// Grows the pool to at least `count` clients.
    void GrowPool(int count);
    /// Gives a client of the shift its names and its way off.
    People* Hire(People* p) const;
};
