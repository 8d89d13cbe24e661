// The lineup of a regular shift on the real scene: wrong places per rule, ages, offsets, the pool and the
// dress code.
#include "tests/scenes/SceneFixture.h"

#include "game/clients/Clothes_PropertyBlock.h"
#include "game/shift/GameController.h"
#include "game/ui/UIManager.h"

#include "engine/ui/Slider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <set>

namespace {

bool In(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Three small levels whose wrong clients can be counted by hand. Level 1 has ten clients and 2 + 1
// = 3 wrong ones. Level 2 asks for one wrong age and a fight with a count of 0, yet ends with two
// wrong places, as the fight adds its own. Level 3 has six clients and five rules of one each,
// which leaves a single correct client.
class Lineup : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        return {
            LevelJson(1, 10, true, {RuleJson("fakeID", 2), RuleJson("age", 1)}),
            LevelJson(2, 10, true, {RuleJson("age", 1), RuleJson("fight", 0)}),
            LevelJson(3, 6, true,
                      {RuleJson("age", 1), RuleJson("hobo", 1), RuleJson("drunk", 1), RuleJson("edgy", 1),
                       RuleJson("xrays", 1)}),
        };
    }
};

TEST_F(Lineup, EachRuleMakesItsOwnDistinctPlacesWrong) {
    // The places are drawn at random, so one round proves little; the level is started afresh each
    // time.
    for (int round = 0; round < 20; ++round) {
        GameManager* gm = StartLevel(1);
        const auto& wrong = GameManager::incorrectIndexes;
        EXPECT_EQ(wrong.size(), 3u);
        // A set drops duplicates, so an equal size shows that no place was drawn twice, even by
        // different rules.
        EXPECT_EQ(std::set<int>(wrong.begin(), wrong.end()).size(), 3u);
        EXPECT_EQ(gm->incorrectID.size(), 2u);
        EXPECT_EQ(gm->incorrectAge.size(), 1u);
        for (int i = 0; i < 10; ++i) {
            People* p = gm->people[size_t(i)];
            EXPECT_EQ(p->correct, !In(wrong, i));
            // This holds for the client of the wrong age too: that client is wrong as a whole but
            // carries a genuine photo ID.
            EXPECT_EQ(p->correctPhotoID, !In(gm->incorrectID, i)) << "only fake-ID places carry a fake";
            if (In(gm->incorrectAge, i)) {
                // A wrong age lies just under the limit, 18 to 20, while a correct client is at
                // least 21.
                EXPECT_GE(p->age, 18);
                EXPECT_LE(p->age, 20);
                EXPECT_EQ(p->visualAid, GameManager::visualAids.at(Rule::RuleType::age));
            }
            if (In(gm->incorrectID, i)) {
                EXPECT_EQ(p->visualAid, GameManager::visualAids.at(Rule::RuleType::fakeID));
            }
            if (p->correct) {
                EXPECT_GE(p->age, 21);
                EXPECT_EQ(p->visualAid, nullptr);
            }
        }
    }
}

TEST_F(Lineup, TheOtherRulesMarkTheirClients) {
    GameManager* gm = StartLevel(3);
    ASSERT_EQ(GameManager::incorrectIndexes.size(), 5u);
    // Takes the client at the first place a rule drew. Both lookups use at(), so a rule that drew
    // no place throws and fails the test instead of reading past the list.
    auto at = [gm](const std::vector<int>& list) { return gm->people.at(size_t(list.at(0))); };
    EXPECT_TRUE(at(gm->incorrectHomeless)->isHomeless);
    EXPECT_TRUE(at(gm->incorrectDrunk)->isDrunk);
    EXPECT_TRUE(at(gm->incorrectEdgy)->isEdgy);
    EXPECT_TRUE(at(gm->incorrectXRay)->isXRays);
    int correct = 0;
    for (People* p : gm->people) correct += p->correct;
    // Six clients less five distinct wrong places leave one.
    EXPECT_EQ(correct, 1);
}

TEST_F(Lineup, AFightTakesAPlaceFromTheSixthOnWithThePoolClientAfterTheQueue) {
    std::set<int> seen;
    for (int round = 0; round < 25; ++round) {
        GameManager* gm = StartLevel(2);
        const int f = GameManager::fightIndex;
        // Places count from 0, so 5 to 9 are the sixth to the tenth client. The limits are
        // asserted because the value indexes the lineup below.
        ASSERT_GE(f, 5);
        ASSERT_LE(f, 9);
        seen.insert(f);
        EXPECT_TRUE(In(GameManager::incorrectIndexes, f));
        EXPECT_EQ(GameManager::incorrectIndexes.size(), 2u);
        People* fighter = gm->people[size_t(f)];
        EXPECT_TRUE(fighter->isFighter);
        // The queue of ten uses pool entries 0 to 9, so the partner is the next one, entry 10.
        ASSERT_EQ(fighter->fightPartner, refs().gameController->clientPool[10]);
        EXPECT_TRUE(fighter->fightPartner->gameObject()->activeSelf());
        // The two fighters stand one unit apart, half a unit to each side of the middle.
        EXPECT_NEAR(fighter->transform()->position().x, -0.5f, 1e-4f);
        EXPECT_NEAR(fighter->fightPartner->transform()->position().x, 0.5f, 1e-4f);
    }
    // Guards against a place that hardly varies. If the five places are equally likely, 25 draws
    // hit only one or two of them about once in a billion runs.
    EXPECT_GT(seen.size(), 2u);
    // The progress limit counts the fighter among the wrong ones.
    EXPECT_FLOAT_EQ(refs().ui->progressBar->maxValue(), 16.f);
}

TEST_F(Lineup, TheFirstClientStandsAtTheDoorAndTheOthersTakeTheFiveOffsetsInTurn) {
    for (int round = 0; round < 5; ++round) {
        GameManager* gm = StartLevel(1);
        // The first client stands at 0 whatever its positionX holds, which is why the position
        // loop below starts at 1.
        EXPECT_NEAR(gm->people[0]->transform()->localPosition().x, 0.f, 1e-5f);
        // Each run of five clients uses every offset once, so its sorted offsets must equal the
        // whole list. The comparison needs xPositionRandom itself to be in ascending order.
        for (int group : {0, 5}) {
            std::vector<float> offsets;
            for (int i = group; i < group + 5; ++i) offsets.push_back(gm->people[size_t(i)]->positionX);
            std::sort(offsets.begin(), offsets.end());
            EXPECT_EQ(offsets, gm->xPositionRandom) << "clients " << group << " to " << group + 4;
        }
        for (int i = 1; i < 10; ++i) {
            engine::Vector3 at = gm->people[size_t(i)]->transform()->localPosition();
            EXPECT_FLOAT_EQ(at.x, gm->people[size_t(i)]->positionX);
            // Clients queue away from the door at 1.35 units each: client 2 stands at -2.7, client
            // 4 at -5.4.
            EXPECT_FLOAT_EQ(at.z, -1.35f * static_cast<float>(i));
        }
    }
}

TEST_F(Lineup, WrongDrawsBeyondTheFreePlacesAreDropped) {
    GameManager* gm = StartLevel(1);
    // Of the places 0 to 2, place 1 is already taken. Asking for five therefore yields just 0 and
    // 2, and the other three draws are dropped rather than repeated or retried without end. The
    // new places also join the shared list, which grows from one entry to three.
    std::vector<int> all{1}, list;
    gm->WrongWithoutRepeating(5, 3, all, list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{0, 2}));
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(Lineup, ALongerQueueGrowsThePoolWithNamedCopies) {
    GameController* gc = refs().gameController;
    ASSERT_EQ(gc->clientPool.size(), 12u) << "the longest queue and the two extra places";
    // A pool of eight, as a smaller scene would have.
    for (size_t i = 8; i < gc->clientPool.size(); ++i) scene().Destroy(gc->clientPool[i]->gameObject());
    // The entries of the destroyed clients are removed before the scene steps, so the pool keeps
    // no pointers to them.
    gc->clientPool.resize(8);
    Step();
    // Asking for twelve from a pool of eight makes four more, numbered on from the pool's size:
    // "Client (8)" to "Client (11)".
    std::vector<People*> twelve = gc->GetLevelClient(12);
    ASSERT_EQ(twelve.size(), 12u);
    ASSERT_EQ(gc->clientPool.size(), 12u);
    for (int i = 8; i < 12; ++i) {
        People* p = gc->clientPool[size_t(i)];
        EXPECT_EQ(p->gameObject()->name, "Client (" + std::to_string(i) + ")");
        // Copies hang under the same parent as the first client, so their local positions are
        // measured from the same origin as everyone else's.
        EXPECT_EQ(p->transform()->parent(), gc->clientPool[0]->transform()->parent());
        EXPECT_TRUE(p->gameObject()->activeSelf());
    }
    // A shorter queue switches off the clients from index 5 on but keeps them for later. Both ends
    // of the unused part are checked, 5 and 11.
    std::vector<People*> five = gc->GetLevelClient(5);
    EXPECT_EQ(five.size(), 5u);
    EXPECT_EQ(gc->clientPool.size(), 12u) << "the pool only grows";
    EXPECT_FALSE(gc->clientPool[5]->gameObject()->activeSelf());
    EXPECT_FALSE(gc->clientPool[11]->gameObject()->activeSelf());
}

// ----- the dress code ---------------------------------------------------------------------------------

/// What one garment rule asks: the board, the rule, and a check for each kind of client.
struct DressCase {
    // Shown in the trace when a check fails, since many rows share the same assertions.
    const char* name;
    // Written into the level as its board type, and also decides whether a wrong client gets a
    // visual aid.
    bool accept;
    // The garment and colour go into the rule as the text a level file would hold.
    const char* garment;
    const char* colour;
    // Must hold for each correct client; a row whose rule says nothing about them returns true.
    std::function<bool(const Clothes_PropertyBlock&)> correct;
    // Must hold for each wrong client, or is null when the row makes no claim about them.
    std::function<bool(const Clothes_PropertyBlock&)> wrong;
};

bool OneOf(int c, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}
// Leaves out 0 to 2, the indexes the black and white rows look for, as well as the -1 of an unset
// value.
bool Bright(int c) {
    return c >= 3 && c <= 12;
}

// The row's position is its level number, counted from 1, so a new row adds a level without
// further changes. The checks compare colour indexes: 3 for red, 4 for yellow, 1 for black, 5 and
// 7 for the green tones, 8 to 10 for the blue ones.
const DressCase kDressCases[] = {
    {"ACCEPT red shirts", true, "shirts", "red",
     [](const Clothes_PropertyBlock& c) { return c.m_color_topPost == 3 && c.m_style_topFront == -1; },
     [](const Clothes_PropertyBlock& c) { return c.m_color_topPost != 3 && c.m_color_topFront != 3; }},
    {"ACCEPT blue-tone shirts", true, "shirts", "anyBlue",
     [](const Clothes_PropertyBlock& c) {
         return OneOf(c.m_color_topPost, {8, 9, 10});
     },
     [](const Clothes_PropertyBlock& c) {
         // Both top layers must avoid the colour, or a client meant to be wrong could still show a
         // blue shirt.
         return !OneOf(c.m_color_topPost, {8, 9, 10}) && !OneOf(c.m_color_topFront, {8, 9, 10});
     }},
    {"ACCEPT green-tone pants", true, "pants", "anyGreen",
     [](const Clothes_PropertyBlock& c) {
         // The colour alone is not enough: the style must also be a valid index among the pants,
         // from 0 to PantsCount() - 1.
         return OneOf(c.m_color_bottom, {5, 7}) && c.m_style_bottom >= 0 && c.m_style_bottom < c.PantsCount();
     },
     [](const Clothes_PropertyBlock& c) {
         return !OneOf(c.m_color_bottom, {5, 7});
     }},
    {"ACCEPT black and white outfit", true, "All", "blackAndWhite",
     [](const Clothes_PropertyBlock& c) {
         int x = c.m_color_topPost;
         // One shade runs through the whole outfit. With a top of 1, shoes of 0 fail although both
         // indexes are in the set.
         return OneOf(x, {0, 1, 2}) && c.m_color_topFront == x && c.m_color_bottom == x &&
                c.m_color_shoes == x;
     },
     [](const Clothes_PropertyBlock& c) {
         for (int x : {c.m_color_topFront, c.m_color_dresses, c.m_color_bottom, c.m_color_topPost})
             if (OneOf(x, {0, 1, 2})) return false;
         return true;
     }},
    {"ACCEPT bright outfit", true, "All", "any",
     [](const Clothes_PropertyBlock& c) {
         return Bright(c.m_color_topFront) && Bright(c.m_color_bottom) && Bright(c.m_color_topPost) &&
                Bright(c.m_color_hat);
     },
     nullptr},
    {"ACCEPT yellow hats", true, "hats", "yellow",
     [](const Clothes_PropertyBlock& c) { return c.m_style_hat == 0 && c.m_color_hat == 4; },
     [](const Clothes_PropertyBlock& c) { return c.m_style_hat < 0; }},
    {"REJECT blue-tone pants", false, "pants", "anyBlue",
     [](const Clothes_PropertyBlock& c) {
         // Only the upper bound is checked here, so a style of -1 passes, unlike in the ACCEPT row
         // for pants.
         return !OneOf(c.m_color_bottom, {8, 9, 10}) && c.m_style_bottom < c.PantsCount();
     },
     [](const Clothes_PropertyBlock& c) {
         return OneOf(c.m_color_bottom, {8, 9, 10});
     }},
    {"REJECT black clothing", false, "any", "black",
     [](const Clothes_PropertyBlock& c) {
         for (int x :
              {c.m_color_shoes, c.m_color_bottom, c.m_color_dresses, c.m_color_topPost, c.m_color_topFront})
             if (x == 1) return false;
         return true;
     },
     [](const Clothes_PropertyBlock& c) {
         // One black garment is enough to be wrong, but black shoes alone do not count here, while
         // a correct client may not have them either.
         return c.m_color_topPost == 1 || c.m_color_topFront == 1 || c.m_color_bottom == 1 ||
                c.m_color_dresses == 1;
     }},
    {"REJECT green-tone shirts", false, "shirts", "anyGreen",
     [](const Clothes_PropertyBlock& c) {
         return !OneOf(c.m_color_topPost, {5, 7}) && c.m_style_topFront == -1;
     },
     [](const Clothes_PropertyBlock& c) {
         return OneOf(c.m_color_topPost, {5, 7});
     }},
    {"REJECT black and white shirts", false, "shirts", "blackAndWhite",
     [](const Clothes_PropertyBlock& c) {
         return !OneOf(c.m_color_topPost, {0, 1, 2});
     },
     [](const Clothes_PropertyBlock& c) {
         return OneOf(c.m_color_topPost, {0, 1, 2});
     }},
    {"REJECT bright dresses", false, "dresses", "any", [](const Clothes_PropertyBlock&) { return true; },
     [](const Clothes_PropertyBlock& c) { return Bright(c.m_color_dresses); }},
};

// Turns each table row into a level of fourteen clients with one rule, five of them wrong and nine
// correct.
class DressCode : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        std::vector<nlohmann::json> out;
        int no = 1;
        for (const DressCase& c : kDressCases)
            out.push_back(LevelJson(no++, 14, c.accept, {RuleJson("clothes", 5, c.garment, c.colour)}));
        return out;
    }
};

TEST_F(DressCode, EveryClientWearsWhatTheBoardSaysOfIt) {
    // Counts along with the rows exactly as Levels() does; the two must stay in step, or a level
    // would be judged by another row's checks.
    int no = 1;
    for (const DressCase& c : kDressCases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 4; ++round) {
            GameManager* gm = StartLevel(no);
            ASSERT_EQ(GameManager::incorrectIndexes.size(), 5u);
            for (int i = 0; i < 14; ++i) {
                People* p = gm->people[size_t(i)];
                // Asserted rather than expected, as the look is read through these pointers right
                // after.
                ASSERT_NE(p->current, nullptr);
                const Clothes_PropertyBlock* look = p->current->clothesProperty;
                ASSERT_NE(look, nullptr);
                if (p->correct) {
                    EXPECT_TRUE(c.correct(*look)) << "correct client " << i;
                } else {
                    if (c.wrong) {
                        EXPECT_TRUE(c.wrong(*look)) << "wrong client " << i;
                    }
                    // An ACCEPT board's wrong outfit points at the dress-code icon; a REJECT board's does
                    // not.
                    EXPECT_EQ(p->visualAid != nullptr, c.accept) << "wrong client " << i;
                }
            }
        }
        ++no;
    }
}

// The table has no REJECT row for whole outfits or for hats, so the recolouring methods are called
// directly on a dressed client.
TEST_F(DressCode, RejectRulesOnWholeOutfitsOrHatsLeaveWrongClientsInTheirColours) {
    GameManager* gm = StartLevel(1);
    People* p = gm->people[1];
    Clothes_PropertyBlock* look = p->current->clothesProperty;
    // The six colours are copied by value, since `look` points at the live clothes and would show
    // any change in both lists. Styles are not compared.
    const int before[] = {look->m_color_topPost, look->m_color_topFront, look->m_color_bottom,
                          look->m_color_dresses, look->m_color_hat,      look->m_color_shoes};
    gm->ClotheColor(p, 1, Rule::ClotheType::All);
    gm->ClotheColor(p, 1, Rule::ClotheType::hats);
    gm->ClotheWrongColor(p, {1}, Rule::ClotheType::hats);
    const int after[] = {look->m_color_topPost, look->m_color_topFront, look->m_color_bottom,
                         look->m_color_dresses, look->m_color_hat,      look->m_color_shoes};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
}

} // namespace
