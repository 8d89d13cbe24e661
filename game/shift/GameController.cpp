/*
 * Loads the client names and lends pooled client objects to a shift. The names text is checked as
 * a whole before any name is stored, so the lists end up either filled together or empty together.
 * Pool clients are built when a request exceeds the pool, and each one handed out passes through
 * `Hire`, which ties it to this object's names and to the goal for refused clients. The backdrop
 * is set independently, from the time of night.
 */
#include "game/shift/GameController.h"

#include "game/clients/People.h"
#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

/// The entries of the names file, as a list whether "partner" holds a list or an object.
std::vector<const json*> Entries(const json& doc, const std::string& source) {
    if (!doc.is_object()) throw engine::DataError(source, "top level", "must be an object with \"partner\"");
    auto it = doc.find("partner");
    if (it == doc.end()) throw engine::DataError(source, "field partner", "missing");
    if (!it->is_array() && !it->is_object())
        throw engine::DataError(source, "field partner", "must be a list or an object of name entries");
    std::vector<const json*> out;
    // The pointers lead into `doc`, so they hold only while the caller keeps that document alive.
    // Iterating an object yields its values, so the keys of "partner" play no part.
    for (const json& e : *it) out.push_back(&e);
    return out;
}

/// Counts the names of one list, refusing a list that is empty or holds a blank name: a client must
/// never be named " ".
size_t CheckNameList(const json& entry, const char* key, const std::string& source, size_t index) {
    auto it = entry.find(key);
    // An entry may carry just one of the two lists: a missing key counts as zero names, and
    // `CheckNames` judges the totals over all entries.
    if (it == entry.end()) return 0;
    std::string place = "partner[" + std::to_string(index) + "]." + key;
    if (!it->is_array()) throw engine::DataError(source, place, "must be a list of names");
    if (it->empty()) throw engine::DataError(source, place, "must list at least one name");
    for (size_t i = 0; i < it->size(); ++i) {
        const json& name = (*it)[i];
        if (!name.is_string())
            throw engine::DataError(source, place + "[" + std::to_string(i) + "]", "must be a name");
        // An empty string has no such character either, so it is refused together with names made
        // of spaces.
        if (name.get_ref<const std::string&>().find_first_not_of(" \t\r\n") == std::string::npos)
            throw engine::DataError(source, place + "[" + std::to_string(i) + "]", "must not be blank");
    }
    return it->size();
}

std::string Pick(const std::vector<std::string>& list) {
    // The lists are empty when no names could be read; without this check the draw would run from
    // 0 to -1 and index into nothing.
    if (list.empty()) return {};
    return list[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(list.size()) - 1))];
}

} // namespace

void GameController::Awake() {
    // Names are read as soon as the scene is set up, so a shift started on the very first frame (the
    // command line's level option) has names too.
    if (jsonFile.empty()) ReadNames();
}

void GameController::CheckNames(std::string_view text, const std::string& sourceName) {
    const json doc = engine::JsonFile::Parse(text, sourceName);
    auto entries = Entries(doc, sourceName);
    size_t male = 0, female = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]->is_object())
            throw engine::DataError(sourceName, "partner[" + std::to_string(i) + "]", "must be an object");
        male += CheckNameList(*entries[i], "maleNames", sourceName, i);
        female += CheckNameList(*entries[i], "femaleNames", sourceName, i);
    }
    // Male names are the last names too, so both lists are needed to name anyone.
    if (male == 0) throw engine::DataError(sourceName, "field partner", "lists no male names");
    if (female == 0) throw engine::DataError(sourceName, "field partner", "lists no female names");
}

void GameController::ReadNames() {
    maleNames.clear();
    femaleNames.clear();
    lastNames.clear();
    // The text is remembered even if it then fails the check, so `Awake` will not read it again.
    jsonFile = txtJson;
    if (jsonFile.empty()) return;
    try {
        // The check keeps its parsed document to itself, so the text is parsed a second time
        // below. By then every name is known to be a string, and the loops need no type checks of
        // their own.
        CheckNames(jsonFile, "names file");
        json doc = engine::JsonFile::Parse(jsonFile, "names file");
        for (const json* e : Entries(doc, "names file")) {
            if (auto m = e->find("maleNames"); m != e->end())
                for (const json& n : *m) {
                    maleNames.push_back(n.get<std::string>());
                    lastNames.push_back(n.get<std::string>());
                }
            if (auto f = e->find("femaleNames"); f != e->end())
                for (const json& n : *f) femaleNames.push_back(n.get<std::string>());
        }
    } catch (const std::exception& e) {
        // Drops whatever was gathered before the exception, so no half-filled list remains. The
        // error goes no further than the log, and the scene carries on without names.
        maleNames.clear();
        femaleNames.clear();
        lastNames.clear();
        engine::Log::Error(std::string("names: ") + e.what());
    }
}

std::string GameController::GetRandomMale() const {
    return Pick(maleNames);
}
std::string GameController::GetRandomFemale() const {
    return Pick(femaleNames);
}
std::string GameController::GetRandomLast() const {
    return Pick(lastNames);
}

void GameController::GrowPool(int count) {
    while (static_cast<int>(clientPool.size()) < count) {
        engine::GameObject* parent = nullptr;
        // A new client joins the first one's parent, so the whole pool shares one local space.
        // With an empty pool the builder gets a null parent.
        if (!clientPool.empty())
            if (engine::Transform* t = clientPool.front()->transform()->parent()) parent = t->gameObject();
        const std::string name = "Client (" + std::to_string(clientPool.size()) + ")";
        People* p = nullptr;
        if (clientPrefab) p = clientPrefab(parent, name);
        if (!p) {
            engine::Log::Error("client pool: could not add " + name);
            // Stopping here leaves the pool shorter than requested, which is why the callers
            // compare against its real size. Without the return, a builder that keeps failing
            // would loop forever.
            return;
        }
        clientPool.push_back(p);
    }
}

std::vector<People*> GameController::GetLevelClient(int number) {
    GrowPool(number);
    std::vector<People*> out;
    // Goes through the whole pool, not just the first `number`: with 12 clients and a shift of 10,
    // places 0 to 9 are switched on and hired, 10 and 11 are switched off.
    for (size_t i = 0; i < clientPool.size(); ++i) {
        bool inShift = static_cast<int>(i) < number;
        clientPool[i]->gameObject()->SetActive(inShift);
        if (inShift) out.push_back(Hire(clientPool[i]));
    }
    return out;
}

People* GameController::GetLastInLevel(int clientsLevel) {
    if (clientsLevel < 0) return nullptr;
    // A queue of 10 fills places 0 to 9, so place 10 is the one behind it and the pool must hold
    // 11. The client is hired but not switched on here.
    GrowPool(clientsLevel + 1);
    return clientsLevel < static_cast<int>(clientPool.size())
               ? Hire(clientPool[static_cast<size_t>(clientsLevel)])
               : nullptr;
}

People* GameController::GetNextFromLastInLevel(int clientsLevel) {
    if (clientsLevel < 0) return nullptr;
    // One place further back: for a queue of 10 this is place 11, so the pool must hold 12.
    GrowPool(clientsLevel + 2);
    size_t i = static_cast<size_t>(clientsLevel) + 1;
    return i < clientPool.size() ? Hire(clientPool[i]) : nullptr;
}

People* GameController::Hire(People* p) const {
    // The client keeps a plain pointer to this controller, which must therefore outlive the
    // client's use of it.
    p->names = this;
    p->rejectedGoal = rejectedGoal;
    return p;
}

void GameController::TurnOffAllClients() {
    for (People* p : clientPool) p->gameObject()->SetActive(false);
}

void GameController::SetLandscape(Level::LEVELTIME levelTime) {
    if (!lanscape) return;
    engine::GameObject* backdrop = lanscape->gameObject();
    if (!backdrop->activeSelf()) backdrop->SetActive(true);
    // A time of night with the value 1 takes sprite 0. A value outside the array leaves sprite,
    // material and animator as they were, though the backdrop has already been switched on.
    int index = static_cast<int>(levelTime) - 1;
    if (index < 0 || index >= static_cast<int>(lanscapes.size())) return;
    const bool inside = levelTime == Level::LEVELTIME::_INSIDE;
    lanscape->sharedMaterial = inside ? landscapeMatInside : landscapeMatDef;
    lanscape->sprite = lanscapes[static_cast<size_t>(index)];
    if (lanscapeAnimator) lanscapeAnimator->SetEnabled(inside);
}
