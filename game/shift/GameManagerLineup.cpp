// The lineup of a regular shift and its dress code: which queue places break which rule, and how every
// client of the queue is made up. Part of `GameManager`.
#include "game/shift/GameManager.h"

#include "game/clients/Clothes_PropertyBlock.h"
#include "game/clients/People.h"
#include "game/shift/GameController.h"
#include "game/shift/XRayBonusLevel.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

using Colors = Rule::Colors;
using ClotheType = Rule::ClotheType;

constexpr int kLastPlainColor = 12; ///< `pink`: colours 0..12 are real clothes colours

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

/// The colours a rule colour stands for: itself for a plain colour, the tones of a group for a group.
std::vector<int> Group(Colors c) {
    // `any` gives an empty list, so PaletteWithout keeps all 13 colours for it, and ColorOfRule
    // has to handle it before drawing from a group.
    switch (c) {
    case Colors::anyBlue:
        return {8, 9, 10};
    case Colors::anyGreen:
        return {5, 7};
    case Colors::blackAndWhite:
        return {0, 1, 2};
    case Colors::any:
        return {};
    default:
        return {static_cast<int>(c)};
    }
}

/// The colours 0..12 without those of `c` (nothing removed for `any`).
std::vector<int> PaletteWithout(Colors c) {
    std::vector<int> removed = Group(c), out;
    for (int i = 0; i <= kLastPlainColor; ++i)
        if (!Contains(removed, i)) out.push_back(i);
    return out;
}

// Both ends of Random::Int are included, hence size - 1. An empty list gives 0 without using a
// draw; 0 is also a real colour and a real queue place, so callers that must tell the difference
// check for emptiness first.
int DrawFrom(const std::vector<int>& v) {
    if (v.empty()) return 0;
    return v[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(v.size()) - 1))];
}

// Starts at 3 because 0 to 2 are the tones of blackAndWhite.
int DrawBright() {
    return engine::Random::Int(3, kLastPlainColor);
}

/// The colour a client that matches the rule colour wears: the colour itself, or a tone of its group
/// (a bright colour for `any`).
int ColorOfRule(Colors c) {
    if (c == Colors::any) return DrawBright();
    // A plain colour uses no random draw, while a group uses one, so changing a rule's colour kind
    // also shifts the later draws of a seed.
    if (static_cast<int>(c) <= kLastPlainColor) return static_cast<int>(c);
    return DrawFrom(Group(c));
}

// Null when the person, their current look or its clothes are missing; callers check before
// dressing.
Clothes_PropertyBlock* Clothes(People* p) {
    return p && p->current ? p->current->clothesProperty : nullptr;
}

} // namespace

// Draws places that no rule has taken yet. incorrectIndex is shared by all rules while
// incorrectList belongs to one kind, so writing to both keeps a client from breaking two rules.
// With 6 people and places 5 and 2 taken, the free list is 0, 1, 3, 4, and drawing slot 2 gives
// place 3. When no place is free it stops early, with fewer than wrongNumber.
void GameManager::WrongWithoutRepeating(int wrongNumber, int peopleNumber, std::vector<int>& incorrectIndex,
                                        std::vector<int>& incorrectList) {
    for (int n = 0; n < wrongNumber; ++n) {
        std::vector<int> free;
        for (int i = 0; i < peopleNumber; ++i)
            if (!Contains(incorrectIndex, i)) free.push_back(i);
        if (free.empty()) return;
        int pick = DrawFrom(free);
        incorrectList.push_back(pick);
        incorrectIndex.push_back(pick);
    }
}

// Decides who breaks which rule before anyone is dressed. The lists are emptied first because the
// draws only append to them. Earlier rule kinds get their places first, so when the queue is too
// short the later ones, X-rays last of all, go without.
void GameManager::CalculateWrongOnes() {
    fightIndex = -1;
    incorrectID = {};
    incorrectRule = {};
    incorrectXRay = {};
    incorrectAge = {};
    incorrectHomeless.clear();
    incorrectDrunk.clear();
    incorrectEdgy.clear();
    incorrectIndexes = {};

    // The fight goes first because SetFight draws from its own range without looking at taken
    // places; recording its index keeps the later rules away from the fighter.
    if (FindRule(Rule::RuleType::fight) && peopleNumber > 5) {
        fightIndex = SetFight();
        incorrectIndexes.push_back(fightIndex);
    }
    // Uses a random draw on bribe levels, so moving this call would change the lineup a seed
    // gives.
    SetBribe();

    auto first = [this](Rule::RuleType t, std::vector<int>& list) {
        if (const Rule* r = FindRule(t))
            WrongWithoutRepeating(r->characterNumber, peopleNumber, incorrectIndexes, list);
    };
    first(Rule::RuleType::fakeID, incorrectID);
    first(Rule::RuleType::age, incorrectAge);
    // There can be several clothes rules, so all are walked here instead of taking a single one
    // from FindRule. Their places share one list, and DressWrongOutfits later deals them out to
    // the rules.
    for (const Rule& r : rules)
        if (r.ruleType == Rule::RuleType::clothes)
            WrongWithoutRepeating(r.characterNumber, peopleNumber, incorrectIndexes, incorrectRule);
    first(Rule::RuleType::hobo, incorrectHomeless);
    first(Rule::RuleType::drunk, incorrectDrunk);
    first(Rule::RuleType::edgy, incorrectEdgy);
    first(Rule::RuleType::xrays, incorrectXRay);
}

// Builds the whole queue: mistakes are drawn first, then each client is initialised, placed and
// given either their mistake or a correct look. Wrong outfits come in a second pass, and the first
// ID is shown last, once ages and clothes are settled. The order of the random draws is part of
// what a seed means.
void GameManager::AssignClients() {
    GameController* gc = GameController::Instance();
    onLineupStarting.Invoke();
    peopleAttended = 0;
    SetScore(0);
    CalculateWrongOnes();

    // Hides the dancers by switching off their shared parent; AssignClientsInside switches it on
    // again.
    if (engine::Scene* s = scene())
        if (auto* xray = s->FindObjectOfType<XRayBonusLevel>(true); xray && !xray->dancingClients.empty())
            if (engine::Transform* parent = xray->dancingClients.front()->transform()->parent())
                parent->gameObject()->SetActive(false);

    auto icon = [](Rule::RuleType t) -> engine::Transform* {
        // find is used because operator[] would add an empty entry for a rule without an icon.
        auto it = visualAids.find(t);
        return it == visualAids.end() ? nullptr : it->second;
    };

    std::vector<float> bag;
    for (int i = 0; i < peopleNumber; ++i) {
        People* p = people[static_cast<size_t>(i)];
        p->gameObject()->SetActive(true);
        p->visualAid = nullptr;
        // Age before gender: the order in which every seed's queue has been drawn so far.
        const int age = engine::Random::Int(18, 39);
        const People::Gender gender =
            engine::Random::Int(0, 1) == 0 ? People::Gender::male : People::Gender::female;
        p->Init(gender, age, false);

        // Side positions are drawn without putting them back, so each is used once before any
        // repeats: with 3 positions and 7 clients there are two full rounds and one extra draw.
        // xPositionRandom must therefore hold at least one value.
        if (bag.empty()) bag = xPositionRandom;
        size_t pick = static_cast<size_t>(engine::Random::Int(0, static_cast<int>(bag.size()) - 1));
        latestPosition = bag[pick];
        bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(pick));
        p->positionX = latestPosition;

        // The first client stands right at the door; the others wait a little to the side.
        p->transform()->SetLocalPosition(
            {i == 0 ? 0.f : p->positionX, 0.f, distancePeople * static_cast<float>(i)});
        p->ResetPositions();

        // The lists tested below do not overlap, since WrongWithoutRepeating hands out each place
        // once. Clients with a wrong outfit only get random colours here; DressWrongOutfits does
        // the rest.
        if (Contains(incorrectIndexes, i)) {
            if (Clothes_PropertyBlock* clothes = Clothes(p)) clothes->RandomColor();
            if (Contains(incorrectID, i)) {
                p->visualAid = icon(Rule::RuleType::fakeID);
                p->correctPhotoID = false;
            } else {
                p->correctPhotoID = true;
            }
            if (Contains(incorrectAge, i)) {
                p->visualAid = icon(Rule::RuleType::age);
                // 18 to 20 lies just below the 21 where SetCorrectAge begins, so the two ranges
                // have to change together.
                p->age = engine::Random::Int(18, 20);
            }
            if (Contains(incorrectHomeless, i)) p->SetHomeless();
            if (Contains(incorrectDrunk, i)) p->SetDrunk();
            if (i == fightIndex) {
                engine::Vector3 at = p->transform()->localPosition();
                p->transform()->SetLocalPosition({-0.5f, at.y, at.z});
                if (gc) p->SetAsFighter(gc->GetLastInLevel(clientsInLevel));
            }
            if (Contains(incorrectEdgy, i)) p->SetEdgy();
            if (Contains(incorrectXRay, i)) p->isXRays = true;
        } else {
            DressCorrectly(p);
            SetCorrectAge(p);
        }
        p->FinishDressing();
    }

    // Has to follow the loop, because RandomColor inside it would overwrite the colours set here.
    DressWrongOutfits();

    if (!peopleCopy.empty()) {
        peopleCopy[0]->ShowID();
        LoadId(0);
    }
}

// Deals the places in incorrectRule out to the clothes rules at random. Each place is erased once
// used, so it is dressed for one rule only. With rules for 2 and 1 clients and places 4, 1 and 6,
// the first rule takes two of them and the second gets the one left. An empty list ends the work
// early, which happens when the queue had too few free places.
void GameManager::DressWrongOutfits() {
    auto icon = visualAids.find(Rule::RuleType::clothes);
    for (const Rule& r : rules) {
        if (r.ruleType != Rule::RuleType::clothes) continue;
        for (int n = 0; n < r.characterNumber; ++n) {
            if (incorrectRule.empty()) return;
            size_t pick =
                static_cast<size_t>(engine::Random::Int(0, static_cast<int>(incorrectRule.size()) - 1));
            int index = incorrectRule[pick];
            if (index >= 0 && index < static_cast<int>(people.size())) {
                People* p = people[static_cast<size_t>(index)];
                // accept turns the rule round. When set, the colour is demanded and a wrong client
                // wears something else; when not, the colour is banned and a wrong client wears
                // it. For anyGreen that means any colour but 5 and 7 in the first case, and 5 or 7
                // in the second.
                if (accept) {
                    p->visualAid = icon == visualAids.end() ? nullptr : icon->second;
                    ClotheWrongColor(p, PaletteWithout(r.color()), r.clotheType);
                } else {
                    ClotheColor(p, ColorOfRule(r.color()), r.clotheType);
                }
            }
            incorrectRule.erase(incorrectRule.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
}

// The counterpart of DressWrongOutfits: starts from random colours, then applies the clothes rules
// in list order, so a later rule wins when two set the same garment. The correct flags are set
// even if there are no clothes to colour.
void GameManager::DressCorrectly(People* person) {
    person->correct = true;
    person->correctPhotoID = true;
    Clothes_PropertyBlock* clothes = Clothes(person);
    if (clothes) clothes->RandomColor();
    if (!clothes) return;

    for (const Rule& r : rules) {
        if (r.ruleType != Rule::RuleType::clothes) continue;
        const Colors c = r.color();
        const ClotheType g = r.clotheType;
        if (c == Colors::any) {
            // Only a demand for colour needs work here; it is met with a bright tone, never 0 to
            // 2.
            if (!accept) continue;
            switch (g) {
            case ClotheType::shirts:
                clothes->OverrideShirtColor(DrawBright());
                break;
            case ClotheType::blazers:
                clothes->OverrideBlazerColor(DrawBright());
                break;
            case ClotheType::pants:
                clothes->OverridePantsColor(DrawBright());
                break;
            case ClotheType::shorts:
                clothes->OverrideShortsColor(DrawBright());
                break;
            case ClotheType::dresses:
                clothes->OverrideDressColor(DrawBright());
                break;
            case ClotheType::hats:
                clothes->OverrideHatColor(DrawBright());
                break;
            case ClotheType::All:
                // Each garment draws its own bright colour, so they may differ, unlike the shared
                // colour further down.
                clothes->OverrideBlazerColor(DrawBright());
                clothes->OverridePantsColor(DrawBright());
                clothes->OverrideShirtColor(DrawBright());
                clothes->OverrideShortsColor(DrawBright());
                clothes->OverrideHatColor(DrawBright());
                break;
            case ClotheType::any:
                break;
            }
            continue;
        }
        if (g == ClotheType::any) {
            // A ban on any garment has to limit the whole outfit, since recolouring one piece
            // could leave the banned colour on another.
            if (!accept) clothes->OnlyTheseColors(PaletteWithout(c));
            continue;
        }
        // Drawn once, so with `All` every garment set below matches. For anyBlue it is 8, 9 or 10
        // when accepted, otherwise one of the ten remaining colours.
        const int color = accept ? ColorOfRule(c) : DrawFrom(PaletteWithout(c));
        switch (g) {
        case ClotheType::shirts:
            clothes->SetTopFront(-1);
            clothes->OverrideShirtColor(color);
            break;
        case ClotheType::blazers:
            clothes->OverrideBlazerColor(color);
            break;
        case ClotheType::pants:
            clothes->OverridePantsColor(color);
            break;
        case ClotheType::shorts:
            clothes->OverrideShortsColor(color);
            break;
        case ClotheType::dresses:
            clothes->OverrideDressColor(color);
            break;
        case ClotheType::All:
            clothes->OverrideBlazerColor(color);
            clothes->OverridePantsColor(color);
            clothes->OverrideShirtColor(color);
            clothes->OverrideShortsColor(color);
            clothes->OverrideShoeColor(color);
            break;
        case ClotheType::hats:
            clothes->SetHat(0);
            clothes->OverrideHatColor(color);
            break;
        case ClotheType::any:
            break;
        }
    }
}

// Colours the garment a rule names with something from `colors`, the palette that breaks the rule.
// An empty palette is refused, because DrawFrom would return 0 and so put on a real colour nobody
// chose.
void GameManager::ClotheWrongColor(People* p, const std::vector<int>& colors, Rule::ClotheType clothType) {
    Clothes_PropertyBlock* clothes = Clothes(p);
    if (!clothes || colors.empty()) return;
    switch (clothType) {
    case ClotheType::shirts:
    case ClotheType::blazers:
        // Shirt and blazer are both recoloured for either rule, so the mistake holds whichever of
        // them is on top.
        clothes->OverrideShirtColor(DrawFrom(colors));
        clothes->OverrideBlazerColor(DrawFrom(colors));
        break;
    case ClotheType::pants:
        clothes->OverridePantsColor(DrawFrom(colors));
        break;
    case ClotheType::shorts:
        clothes->OverrideShortsColor(DrawFrom(colors));
        break;
    case ClotheType::dresses:
        clothes->OverrideDressColor(DrawFrom(colors));
        break;
    case ClotheType::any:
    case ClotheType::All:
        // The rule names no single garment, so all five are recoloured; each draw is separate and
        // the colours may differ.
        clothes->OverrideBlazerColor(DrawFrom(colors));
        clothes->OverrideDressColor(DrawFrom(colors));
        clothes->OverridePantsColor(DrawFrom(colors));
        clothes->OverrideShirtColor(DrawFrom(colors));
        clothes->OverrideShortsColor(DrawFrom(colors));
        break;
    case ClotheType::hats:
        break;
    }
}

// Puts the banned colour on a client who is to be turned away. One garment is enough to break the
// rule, so the `any` case picks a part of the outfit instead of colouring everything.
void GameManager::ClotheColor(People* p, int color, Rule::ClotheType clothType) {
    Clothes_PropertyBlock* clothes = Clothes(p);
    if (!clothes) return;
    switch (clothType) {
    case ClotheType::any:
        // Draws 0, 1 or 2: two times in three the top is coloured, otherwise the lower part or the
        // dress.
        if (engine::Random::Int(0, 2) < 2) {
            // The style numbers tell which garment to colour, so the banned colour lands on the
            // blazer or dress only when its style is above 0.
            if (clothes->m_style_topFront <= 0)
                clothes->OverrideShirtColor(color);
            else
                clothes->OverrideBlazerColor(color);
        } else if (clothes->m_style_dresses <= 0) {
            clothes->OverridePantsColor(color);
            clothes->OverrideShortsColor(color);
        } else {
            clothes->OverrideDressColor(color);
        }
        break;
    case ClotheType::shirts:
        clothes->OverrideShirtColor(color);
        break;
    case ClotheType::blazers:
        clothes->OverrideBlazerColor(color);
        break;
    case ClotheType::pants:
        clothes->OverridePantsColor(color);
        break;
    case ClotheType::shorts:
        clothes->OverrideShortsColor(color);
        break;
    case ClotheType::dresses:
        clothes->OverrideDressColor(color);
        break;
    case ClotheType::All:
    case ClotheType::hats:
        break;
    }
}

// Replaces the age from Init, which starts at 18 and could make a correct client too young.
void GameManager::SetCorrectAge(People* person) {
    person->age = engine::Random::Int(21, 39);
}

// Sets up the X-ray bonus level, where no dress code applies: dancers and queue get random looks
// and every queued client is marked for X-rays. Clearing fightIndex and isBribe makes BeginFight
// and OnBeginBribe return at once, so neither event can start here. Without an XRayBonusLevel in
// the scene, the queue is still dressed but not moved.
void GameManager::AssignClientsInside() {
    onLineupStarting.Invoke();
    peopleAttended = 0;
    SetScore(0);
    incorrectIndexes.clear();
    fightIndex = -1;
    isBribe = false;
    XRayBonusLevel* floor = nullptr;
    if (engine::Scene* s = scene()) floor = s->FindObjectOfType<XRayBonusLevel>(true);

    // Draws in a fixed order, one per statement, so a seed gives the same night everywhere.
    auto dress = [](People* p, bool dancing) {
        p->gameObject()->SetActive(true);
        // Gender comes before age here, the reverse of AssignClients; swapping the two would
        // change what existing seeds produce.
        const People::Gender gender =
            engine::Random::Int(0, 1) == 0 ? People::Gender::male : People::Gender::female;
        const int age = engine::Random::Int(18, 39);
        p->Init(gender, age, dancing);
        p->CreateRandom(dancing);
        p->FinishDressing();
        if (Clothes_PropertyBlock* clothes = Clothes(p)) clothes->RandomColor();
    };

    if (floor && !floor->dancingClients.empty()) {
        if (engine::Transform* parent = floor->dancingClients.front()->transform()->parent())
            parent->gameObject()->SetActive(true);
        // Dancers are dressed before the queue, so their number shifts the draws that the queue
        // gets.
        for (People* dancer : floor->dancingClients)
            if (dancer) dress(dancer, true);
    }
    for (int i = 0; i < peopleNumber; ++i) {
        People* p = people[static_cast<size_t>(i)];
        dress(p, false);
        p->visualAid = nullptr;
        p->correct = false;
        p->correctPhotoID = true;
        // A client without a spawn point stays where they were: with 8 clients and 6 points,
        // clients 6 and 7 are not moved.
        if (floor && i < static_cast<int>(floor->bonusLvlSpawnPoints.size()) &&
            floor->bonusLvlSpawnPoints[static_cast<size_t>(i)]) {
            p->transform()->SetPosition(floor->bonusLvlSpawnPoints[static_cast<size_t>(i)]->position());
            p->ResetPositions();
        }
        p->isXRays = true;
    }
}
