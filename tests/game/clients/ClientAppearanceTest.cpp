/*
 * Checks how a client's face and garment choices turn into shown and coloured renderers. The Look
 * fixture builds one body with the face and the clothes component on the same object, both reading
 * one shared Character_Settings. Cases write style and colour indices into plain fields, call
 * UpdatePropertyBlocks or a setter to apply them, and read back which renderers are enabled and
 * what their property blocks hold. Random choices are checked over many seeds, and the last case
 * checks the default colour tables themselves.
 */
#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Character_Settings.h"
#include "game/clients/Clothes_PropertyBlock.h"
#include "game/clients/People.h"

#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace engine;

namespace {
constexpr float kDt = 1.f / 60.f;

// A body look with a few pieces of every kind, small enough that each case can name the piece it checks.
struct Look : ::testing::Test {
    Scene scene;
    GameObject* model = nullptr;
    GameObject* look = nullptr;
    Character_PropertyBlock* face = nullptr;
    Clothes_PropertyBlock* clothes = nullptr;
    // Face and clothes point at this same object, so a case can look up an expected colour here by
    // index. Two cases set a component's pointer to null to see what happens without tables.
    std::shared_ptr<Character_Settings> settings = Character_Settings::CreateDefault();

    // Each piece is an object of its own under the look, so its renderer can be switched on and
    // off without touching the others. The position in the returned list is the style number.
    std::vector<Renderer*> Pieces(int n) {
        std::vector<Renderer*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(scene.CreateObject("Piece", look)->AddComponent<Renderer>());
        return out;
    }

    void SetUp() override {
        // The fixed seed makes the setup repeatable; cases that depend on chance seed again
        // themselves.
        testsupport::ResetGameGlobals(7);
        // The build object stays in scope until SetUp returns, so all the lists below are filled
        // while it is still alive.
        auto build = scene.Build();
        model = scene.CreateObject("Model");
        look = scene.CreateObject("Look", model);
        face = look->AddComponent<Character_PropertyBlock>();
        clothes = look->AddComponent<Clothes_PropertyBlock>();
        face->m_character_Settings = settings;
        face->m_renderer_body = Pieces(1)[0];
        face->m_renderer_nose = Pieces(4);
        face->m_renderer_hair = Pieces(3);
        clothes->m_character_Settings = settings;
        clothes->m_renderer_topsPost = Pieces(2);
        clothes->m_renderer_lssweater = Pieces(2);
        clothes->m_renderer_topsFront = Pieces(2);
        // The two trousers come before the shorts. OverridePantsColor is expected to pick from the
        // leading trousers, so styles 0 and 1 are trousers and 2 is the shorts.
        auto bottoms = Pieces(3);
        clothes->m_renderer_bottoms = {{Rule::ClotheType::pants, bottoms[0]},
                                       {Rule::ClotheType::pants, bottoms[1]},
                                       {Rule::ClotheType::shorts, bottoms[2]}};
        clothes->m_renderer_shoes = Pieces(2);
        clothes->m_renderer_accesories = Pieces(3);
        clothes->m_renderer_dresses = Pieces(2);
        clothes->m_renderer_hats = Pieces(2);
    }

    // Turns the enabled flags into a list of indices in ascending order, so one comparison checks
    // both what shows and what is hidden. An empty result means that nothing is worn.
    static std::vector<int> Shown(const std::vector<Renderer*>& list) {
        std::vector<int> out;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->enabled()) out.push_back(static_cast<int>(i));
        return out;
    }
    std::vector<int> ShownBottoms() const {
        std::vector<Renderer*> r;
        for (auto& c : clothes->m_renderer_bottoms) r.push_back(c.m_renderer_bottoms);
        return Shown(r);
    }
    Color Clothes(int index) const { return settings->m_clothesColors[index]; }
    // A piece counts as coloured once its block holds a main colour, whatever that colour is and
    // whether or not the piece is shown.
    static bool Colored(const Renderer* r) { return r->propertyBlock().HasColor("_MainColor"); }
    /// Forgets what waking up applied, so a case sees only what it applied itself.
    static void Blank(const std::vector<Renderer*>& list) {
        for (Renderer* r : list) {
            // Every piece is also switched on, so a piece found hidden later was hidden by the
            // call under check and not left over from before.
            r->SetPropertyBlock({});
            r->SetEnabled(true);
        }
    }
};

// Only stores the choices; the renderers keep their old state until the caller applies them. -1
// means the piece is not worn. Accessories and hat are always taken off, while shoes and all
// colours stay as they were.
void Dress(Clothes_PropertyBlock* c, int dress, int shirt, int sweater, int blazer, int bottom) {
    c->m_style_dresses = dress;
    c->m_style_topPost = shirt;
    c->m_style_lsSweater = sweater;
    c->m_style_topFront = blazer;
    c->m_style_bottom = bottom;
    c->m_style_accesories = -1;
    c->m_style_hat = -1;
}
} // namespace

TEST_F(Look, ADressReplacesTrousersShirtAndSweaterButAShirtIsStillWorn) {
    // Dress 1 is asked for together with shirt 1, sweater 0 and trousers 0, so each conflict has
    // something to remove.
    Dress(clothes, 1, 1, 0, -1, 0);
    clothes->m_color_dresses = 3;
    clothes->UpdatePropertyBlocks();
    EXPECT_EQ(Shown(clothes->m_renderer_dresses), std::vector<int>{1});
    EXPECT_EQ(clothes->m_renderer_dresses[1]->propertyBlock().GetColor("_MainColor"), Clothes(3));
    EXPECT_TRUE(ShownBottoms().empty());
    EXPECT_TRUE(Shown(clothes->m_renderer_lssweater).empty());
    EXPECT_EQ(Shown(clothes->m_renderer_topsPost), std::vector<int>{0})
        << "the dress clears the shirt to -1, "
           "and a client without sweater wears shirt 0";
    // The stored style is cleared as well, not just the renderer, so a later update does not bring
    // the trousers back.
    EXPECT_EQ(clothes->m_style_bottom, -1);
}

TEST_F(Look, ADressOfABodyWithoutDressesChangesNothing) {
    // With the list empty, dress style 0 has no piece to show, so it must not clear shirt 1 and
    // trousers 1.
    clothes->m_renderer_dresses.clear();
    Dress(clothes, 0, 1, -1, -1, 1);
    clothes->UpdatePropertyBlocks();
    EXPECT_EQ(Shown(clothes->m_renderer_topsPost), std::vector<int>{1});
    EXPECT_EQ(ShownBottoms(), std::vector<int>{1});
}

TEST_F(Look, ASweaterHidesShirtAndBlazerAndTakesTheShirtColour) {
    Dress(clothes, -1, 1, 1, 1, 0);
    // The sweater is coloured from the shirt's index; the expected colour 9 can only arrive
    // through m_color_topPost.
    clothes->m_color_topPost = 9;
    clothes->UpdatePropertyBlocks();
    EXPECT_TRUE(Shown(clothes->m_renderer_topsPost).empty());
    EXPECT_TRUE(Shown(clothes->m_renderer_topsFront).empty());
    EXPECT_EQ(Shown(clothes->m_renderer_lssweater), std::vector<int>{1});
    EXPECT_EQ(clothes->m_renderer_lssweater[1]->propertyBlock().GetColor("_MainColor"), Clothes(9));
    // The blazer's style is reset in the field too, so taking the sweater off later does not make
    // the blazer reappear.
    EXPECT_EQ(clothes->m_style_topFront, -1);
}

TEST_F(Look, EachGarmentGetsItsOwnColourAndChannel) {
    Dress(clothes, -1, 1, -1, 0, 2);
    clothes->m_style_shoes = 1;
    clothes->m_style_hat = 0;
    clothes->m_color_topPost = 3, clothes->m_color_topFront = 1, clothes->m_color_bottom = 10;
    clothes->m_color_shoes = 0, clothes->m_color_hat = 12;
    // Waking up may already have coloured shirt 0, which would defeat the last check of this case.
    Blank(clothes->m_renderer_topsPost);
    clothes->UpdatePropertyBlocks();
    // Every colour index here is different, so a garment painted with another garment's colour
    // fails. Shirt and blazer select the first channel; bottom, shoes and hat select the second.
    struct Case {
        Renderer* r;
        int color;
        Vector4 channel;
    } cases[] = {{clothes->m_renderer_topsPost[1], 3, {1, 0, 0, 0}},
                 {clothes->m_renderer_topsFront[0], 1, {1, 0, 0, 0}},
                 {clothes->m_renderer_bottoms[2].m_renderer_bottoms, 10, {0, 1, 0, 0}},
                 {clothes->m_renderer_shoes[1], 0, {0, 1, 0, 0}},
                 {clothes->m_renderer_hats[0], 12, {0, 1, 0, 0}}};
    for (const Case& c : cases) {
        EXPECT_TRUE(c.r->enabled());
        EXPECT_EQ(c.r->propertyBlock().GetColor("_MainColor"), Clothes(c.color));
        EXPECT_EQ(c.r->propertyBlock().GetVector("_SelectedChannel"), c.channel);
    }
    EXPECT_FALSE(Colored(clothes->m_renderer_topsPost[0])) << "a piece not worn gets no colour";
}

TEST_F(Look, AccessoryStylesShowAndColourTheFirstTwoTogether) {
    struct Case {
        int style;
        std::vector<int> shown;
        std::vector<bool> colored;
    } cases[] = {
        {-1, {}, {false, false, false}},
        {0, {0}, {true, false, false}},
        {1, {1}, {false, true, false}},
        // Style 2 is "both of the first two": every accessory shows, only the first two are coloured.
        {2, {0, 1, 2}, {true, true, false}},
        // A woman may draw the count itself: nothing shows and nothing is coloured.
        {3, {}, {false, false, false}}};
    for (const Case& c : cases) {
        // Each style starts from uncoloured, visible pieces, so nothing carries over from the
        // style before.
        Blank(clothes->m_renderer_accesories);
        clothes->SetAccesories(c.style);
        // The style is stored as given, even 3, which equals the number of pieces and shows none
        // of them.
        EXPECT_EQ(clothes->m_style_accesories, c.style);
        EXPECT_EQ(Shown(clothes->m_renderer_accesories), c.shown) << "style " << c.style;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Colored(clothes->m_renderer_accesories[i]), c.colored[i])
                << "style " << c.style << " #" << i;
    }
}

TEST_F(Look, StyleSettersRefuseAStyleBeyondTheirListButStillReapply) {
    clothes->SetTopFront(1);
    // Writing the field alone repaints nothing. The refused call that follows is what carries
    // colour 4 to blazer 1.
    clothes->m_color_topFront = 4;
    clothes->SetTopFront(2); // the list holds two blazers
    EXPECT_EQ(clothes->m_style_topFront, 1);
    EXPECT_EQ(clothes->m_renderer_topsFront[1]->propertyBlock().GetColor("_MainColor"), Clothes(4))
        << "the refused style still re-applied the new colour";
    clothes->SetAccesories(4);
    EXPECT_NE(clothes->m_style_accesories, 4) << "accessories take up to their count, not beyond";
    clothes->SetTopFront(-1);
    EXPECT_EQ(clothes->m_style_topFront, -1) << "a negative style is stored and takes the blazer off";
    EXPECT_TRUE(Shown(clothes->m_renderer_topsFront).empty());
}

TEST_F(Look, AHatReappliesTheFaceOnTheSameObject) {
    face->m_hairColor = 5;
    face->m_hairStyle = 2; // not yet applied
    // SetHat has to reach the face component on the same object: hair 2 was only written to its
    // field, yet it shows after this call.
    clothes->SetHat(1);
    EXPECT_EQ(Shown(face->m_renderer_hair), std::vector<int>{2});
}

TEST_F(Look, WithoutColourTablesTheGarmentsAreLeftAlone) {
    // Without tables the style is still stored, but the renderers are not touched at all: both
    // shirts stay on as Blank left them, instead of only shirt 1.
    clothes->m_character_Settings = nullptr;
    Blank(clothes->m_renderer_topsPost);
    clothes->SetTopPost(1);
    EXPECT_EQ(clothes->m_style_topPost, 1);
    for (Renderer* r : clothes->m_renderer_topsPost) EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(Shown(clothes->m_renderer_topsPost).size(), 2u) << "nothing was shown or hidden";
}

TEST_F(Look, RandomColorMatchesNeutralAndStrongPieces) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random::InitState(seed);
        // Odd seeds go without a blazer and even seeds wear blazer 0, because the colour rules
        // differ between the two.
        clothes->m_style_topFront = seed % 2 ? -1 : 0;
        clothes->RandomColor();
        const int shirt = clothes->m_color_topPost, bottom = clothes->m_color_bottom;
        const int shoes = clothes->m_color_shoes, blazer = clothes->m_color_topFront;
        // Indices 0 to 2 are the neutral colours in these rules, and 10 is the one further colour
        // a bottom may take beside a strong piece.
        const std::set<int> neutralOrNavy{0, 1, 2, 10};
        if (clothes->m_style_topFront == -1) {
            // Without a blazer the shirt leads. Shirt 2 goes with shoes 0 and a bottom from 3 to
            // 12; shirt 5 needs a bottom of 0, 1, 2 or 10 and shoes of 0 or 5.
            if (shirt <= 2) {
                EXPECT_EQ(shoes, 0);
                EXPECT_GE(bottom, 3);
                EXPECT_LE(bottom, 12);
            } else {
                EXPECT_TRUE(neutralOrNavy.count(bottom)) << bottom;
                EXPECT_TRUE(shoes == 0 || shoes == shirt);
            }
        } else if (blazer <= 2) {
            EXPECT_LE(shirt, 11);
            EXPECT_TRUE(neutralOrNavy.count(bottom)) << bottom;
            EXPECT_EQ(shoes, blazer);
        } else {
            EXPECT_LE(blazer, 11);
            EXPECT_EQ(bottom, 1);
            EXPECT_TRUE(shirt == 0 || shirt == 1);
            EXPECT_EQ(shoes, 0);
        }
    }
}

TEST_F(Look, OverridePantsColorPutsOnTrousersAndTellsTheClient) {
    auto* client = scene.CreateObject("Client")->AddComponent<People>();
    // The look hangs under the model, so this puts the client above the clothes in the hierarchy,
    // where OverridePantsColor can reach it.
    model->transform()->SetParent(client->transform());
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        // Dress, bottom and hasPants are reset for every seed, otherwise the result of the first
        // round would satisfy the later ones.
        clothes->m_style_dresses = -1;
        clothes->m_style_bottom = 2; // the shorts
        client->hasPants = false;
        clothes->OverridePantsColor(9);
        EXPECT_TRUE(clothes->m_style_bottom == 0 || clothes->m_style_bottom == 1)
            << "one of the leading trousers";
        EXPECT_TRUE(client->hasPants);
        EXPECT_EQ(clothes->m_color_bottom, 9);
    }
    clothes->m_style_dresses = 1;
    clothes->OverridePantsColor(3);
    EXPECT_EQ(clothes->m_style_dresses, -1) << "the trousers replace a dress";
    EXPECT_EQ(ShownBottoms().size(), 1u);
    // Dress 0 stays on, and the dress step takes the new trousers off again.
    clothes->m_style_dresses = 0;
    clothes->OverridePantsColor(3);
    EXPECT_EQ(clothes->m_style_dresses, 0);
    EXPECT_TRUE(ShownBottoms().empty());
}

TEST_F(Look, OnlyTheseColorsDrawsEveryGarmentFromThePalette) {
    // The palette holds colour indices, not colours. 4 and 8 are far enough from the usual
    // defaults that a garment left out of the draw is likely to be noticed.
    const std::vector<int> palette{4, 8};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        clothes->OnlyTheseColors(palette);
        for (int c : {clothes->m_color_shoes, clothes->m_color_bottom, clothes->m_color_topPost,
                      clothes->m_color_topFront})
            EXPECT_TRUE(c == 4 || c == 8) << c;
        EXPECT_EQ(clothes->m_color_dresses, clothes->m_color_bottom) << "one draw for bottom and dress";
    }
    clothes->m_color_shoes = 6;
    // There is nothing to draw from in an empty palette, so the call must leave the 6 written just
    // before.
    clothes->OnlyTheseColors({});
    EXPECT_EQ(clothes->m_color_shoes, 6) << "an empty palette keeps the colours";
}

TEST_F(Look, EdgyOutfitIsABlackBlazerOverShoesAndAccessoryZero) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        clothes->SetEdgy(true);
        // Which blazer is worn is left open, so only its presence is checked; its colour, the
        // shoes and the accessory are fixed for every seed.
        EXPECT_GE(clothes->m_style_topFront, 0);
        EXPECT_EQ(clothes->m_color_topFront, 1);
        EXPECT_EQ(clothes->m_style_shoes, 0);
        EXPECT_EQ(clothes->m_style_accesories, 0);
    }
}

// --- the face ---

TEST_F(Look, TheFaceReachesTheRenderersAsNamedValues) {
    // The indices differ between the colour tables, so a value looked up with the wrong field is
    // caught.
    face->m_skinColor = 5, face->m_eyeColor = 9, face->m_hairColor = 12, face->m_eyeShape = 4;
    face->m_blink = true, face->m_eyeDirection_horizontal = -0.6f, face->m_eyeDirection_vertical = 0.25f;
    face->m_isMale = false, face->m_mouthExpresion = 3, face->m_eyebrowType = 2,
    face->m_eyebrowExpression = 1;
    face->m_noseStyle = 2, face->m_hairStyle = 1;
    face->UpdatePropertyBlocks();
    const MaterialPropertyBlock& body = face->m_renderer_body->propertyBlock();
    // Blush follows the skin index, and the eyebrows take the hair colour, so neither has an index
    // of its own.
    EXPECT_EQ(body.GetColor("_SkinColor"), settings->m_skinColors[5]);
    EXPECT_EQ(body.GetColor("_BlushOverlayColor"), settings->m_blushColors[5]);
    EXPECT_EQ(body.GetColor("_IrisColor"), settings->m_eyesColors[9]);
    EXPECT_EQ(body.GetColor("_EyebrowsColor"), settings->m_hairColors[12]);
    // The shape values travel packed in two vectors. Eye shape 4 arrives as 0.8, mouth 3 as 0.6
    // and eyebrow type 2 as 0.4, which fits 0.2 per index. The blink is 1 in A.y, and the gaze
    // passes unchanged in A.z and A.w.
    Vector4 a = body.GetVector("_Offsets_A"), b = body.GetVector("_Offsets_B");
    EXPECT_FLOAT_EQ(a.x, 0.8f);
    EXPECT_EQ(a.y, 1.f);
    EXPECT_FLOAT_EQ(a.z, -0.6f);
    EXPECT_FLOAT_EQ(a.w, 0.25f);
    EXPECT_EQ(b.x, 0.f);
    EXPECT_FLOAT_EQ(b.y, 0.6f);
    EXPECT_FLOAT_EQ(b.z, 0.4f);
    EXPECT_FLOAT_EQ(b.w, 0.25f);
    // The fallback of -1 tells a written 0 from a value that was never set.
    EXPECT_EQ(body.GetFloat("_Drunk", -1), 0.f);
    EXPECT_EQ(Shown(face->m_renderer_nose), std::vector<int>{2});
    EXPECT_EQ(face->m_renderer_nose[2]->propertyBlock().GetColor("_MainColor"), settings->m_skinColors[5]);
    EXPECT_EQ(Shown(face->m_renderer_hair), std::vector<int>{1});
    EXPECT_EQ(face->m_renderer_hair[1]->propertyBlock().GetColor("_MainColor"), settings->m_hairColors[12]);

    face->m_isDrunk = true;
    face->m_hairStyle = -1;
    face->UpdatePropertyBlocks();
    EXPECT_EQ(face->m_renderer_body->propertyBlock().GetFloat("_Drunk"), 1.f);
    // The drunk nose is looked up with the same skin index, 5, but in its own table, so the two
    // tables must keep the same length and order.
    EXPECT_EQ(face->m_renderer_nose[2]->propertyBlock().GetColor("_MainColor"),
              settings->m_drunkNoseColors[5]);
    EXPECT_TRUE(Shown(face->m_renderer_hair).empty()) << "a negative hair style wears no hair";
}

TEST_F(Look, WithoutColourTablesTheFaceStillShowsItsShape) {
    // Only the colours depend on the tables. Blink and nose shape must still be applied, unlike
    // the clothes, which are left alone entirely.
    face->m_character_Settings = nullptr;
    face->m_noseStyle = 1;
    face->m_blink = true;
    face->UpdatePropertyBlocks();
    EXPECT_FALSE(face->m_renderer_body->propertyBlock().HasColor("_SkinColor"));
    EXPECT_EQ(face->m_renderer_body->propertyBlock().GetVector("_Offsets_A").y, 1.f);
    EXPECT_EQ(Shown(face->m_renderer_nose), std::vector<int>{1});
    EXPECT_FALSE(face->m_renderer_nose[1]->propertyBlock().HasColor("_MainColor"));
}

TEST_F(Look, RandomizeCharacterDrawsWithinTheTablesAndKeepsGazeBlinkAndDrunk) {
    face->m_eyeDirection_horizontal = 0.6f, face->m_blink = true, face->m_isDrunk = true;
    std::set<int> hair;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::InitState(seed);
        // Mouth and eyebrows are set to something other than 0 each round, so the checks below
        // prove that they are reset and not merely untouched.
        face->m_mouthExpresion = 4, face->m_eyebrowExpression = 1;
        face->RandomizeCharacter(nullptr);
        // The upper limits are the last index of each list: 7 of at least 8 skins, 9 of at least
        // 10 eye colours, 12 of at least 13 hair colours and 3 of the 4 noses built here.
        EXPECT_TRUE(face->m_skinColor >= 0 && face->m_skinColor <= 7);
        EXPECT_TRUE(face->m_eyeColor >= 0 && face->m_eyeColor <= 9);
        EXPECT_TRUE(face->m_hairColor >= 0 && face->m_hairColor <= 12);
        EXPECT_TRUE(face->m_eyeShape >= 0 && face->m_eyeShape <= 4);
        EXPECT_TRUE(face->m_eyebrowType >= 0 && face->m_eyebrowType <= 4);
        EXPECT_TRUE(face->m_noseStyle >= 0 && face->m_noseStyle <= 3);
        EXPECT_EQ(face->m_mouthExpresion, 0);
        EXPECT_EQ(face->m_eyebrowExpression, 0);
        hair.insert(face->m_hairStyle);
    }
    // Over 200 seeds every one of the three hair pieces turns up, and a bald -1 never does.
    EXPECT_EQ(hair, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(face->m_eyeDirection_horizontal, 0.6f);
    EXPECT_TRUE(face->m_blink);
    EXPECT_TRUE(face->m_isDrunk);
}

TEST_F(Look, ChangeExpressionBlinksThenChangesMouthAndEyebrows) {
    face->ChangeExpression(2, 2);
    EXPECT_TRUE(face->m_blink);
    EXPECT_EQ(face->m_mouthExpresion, 0) << "the mouth changes once the eyes are closed";
    // The limit of 60 frames ends the loop if the eyes never open. A blink of 0.1 s is 6 frames at
    // this step, and the tolerance of 1.5 frames accepts 5 to 7.
    int frames = 0;
    while (face->m_blink && frames < 60) scene.Step(kDt), ++frames;
    EXPECT_NEAR(frames * kDt, 0.1f, 1.5f * kDt);
    EXPECT_EQ(face->m_mouthExpresion, 2);
    EXPECT_EQ(face->m_eyebrowExpression, 2);

    // The mouth is already 2, so the call is dropped as a whole: no blink starts, and the request
    // for eyebrows 0 is lost with it.
    face->ChangeExpression(2, 0);
    EXPECT_FALSE(face->m_blink) << "the same mouth changes nothing";
    EXPECT_EQ(face->m_eyebrowExpression, 2) << "not even the eyebrows";
}

TEST_F(Look, HappyAndSadMouthsShowAtOnce) {
    face->MouthExpressionHappy();
    // No scene step runs in between, so the new mouth must already be in the block when the call
    // returns, without the blink that ChangeExpression puts first.
    EXPECT_FLOAT_EQ(face->m_renderer_body->propertyBlock().GetVector("_Offsets_B").y, 0.8f);
    face->MouthExpressionSad();
    EXPECT_FLOAT_EQ(face->m_renderer_body->propertyBlock().GetVector("_Offsets_B").y, 0.6f);
    EXPECT_FALSE(face->m_blink);
}

TEST(CharacterSettings, ClothesColoursFollowTheRuleColoursAndAreEasyToTellApart) {
    auto s = Character_Settings::CreateDefault();
    ASSERT_EQ(s->m_clothesColors.size(), 13u);
    EXPECT_GE(s->m_skinColors.size(), 8u);
    // Blush and drunk nose are read with the skin index, so a shorter table would be read past its
    // end for the last skins.
    EXPECT_EQ(s->m_blushColors.size(), s->m_skinColors.size());
    EXPECT_EQ(s->m_drunkNoseColors.size(), s->m_skinColors.size());
    EXPECT_GE(s->m_eyesColors.size(), 10u);
    EXPECT_GE(s->m_hairColors.size(), 13u);
    const auto& c = s->m_clothesColors;
    // The enum value is used directly as the table index. Reordering either the enum or the table
    // would give clients colours that no longer match the rules.
    auto is = [&](Rule::Colors name) { return c[static_cast<int>(name)]; };
    // Spot checks that the table is in the order of the rule colours.
    EXPECT_GT(is(Rule::Colors::white).r, 0.9f);
    EXPECT_LT(is(Rule::Colors::black).r + is(Rule::Colors::black).g + is(Rule::Colors::black).b, 0.4f);
    Color red = is(Rule::Colors::red), blue = is(Rule::Colors::blue), green = is(Rule::Colors::green);
    EXPECT_TRUE(red.r > red.g && red.r > red.b);
    EXPECT_TRUE(blue.b > blue.r && blue.b > blue.g);
    EXPECT_TRUE(green.g > green.r && green.g > green.b);
    Color grey = is(Rule::Colors::grey);
    // Only red and blue are compared, which is enough to rule out a warm or cold tint.
    EXPECT_NEAR(grey.r, grey.b, 0.05f);
    for (size_t i = 0; i < c.size(); ++i)
        for (size_t j = i + 1; j < c.size(); ++j) {
            // This is the straight-line distance in RGB. Black against a grey of 0.1 in each
            // channel gives about 0.17 and fails; 0.15 in each gives about 0.26 and passes.
            float d =
                std::sqrt((c[i].r - c[j].r) * (c[i].r - c[j].r) + (c[i].g - c[j].g) * (c[i].g - c[j].g) +
                          (c[i].b - c[j].b) * (c[i].b - c[j].b));
            EXPECT_GT(d, 0.2f) << "colours " << i << " and " << j << " look alike";
        }
}
