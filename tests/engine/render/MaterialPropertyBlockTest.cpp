/*
 * Checks a block of named material values by itself and then on renderers. The block tests cover
 * separate storage per kind, fallbacks and equality; the renderer tests show that a block is
 * copied on the way in and out, and that a lookup tries the renderer's own block, then the shared
 * material, then the caller's fallback.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MaterialPropertyBlock, EachKindKeepsItsOwnNamesAndMissingNamesReadAsFallbacks) {
    MaterialPropertyBlock b;
    EXPECT_TRUE(b.IsEmpty());
    b.SetColor("_SkinColor", Color(0.8f, 0.6f, 0.5f, 1));
    b.SetVector("_Offsets_A", Vector4(0.4f, 1, 0.1f, -0.2f));
    b.SetFloat("_Drunk", 1);
    b.SetColor("_Drunk", Color::white()); // same name, other kind: both stay
    b.SetTexture("_MainTex", "face3");

    EXPECT_EQ(b.GetColor("_SkinColor"), Color(0.8f, 0.6f, 0.5f, 1));
    EXPECT_EQ(b.GetVector("_Offsets_A"), Vector4(0.4f, 1, 0.1f, -0.2f));
    EXPECT_EQ(b.GetFloat("_Drunk"), 1.f);
    EXPECT_EQ(b.GetColor("_Drunk"), Color::white());
    EXPECT_EQ(b.GetTexture("_MainTex"), "face3");
    // Five entries from four names: _Drunk counts once as a float and once as a colour.
    EXPECT_EQ(b.size(), 5u);

    EXPECT_FALSE(b.HasFloat("_SkinColor"));
    EXPECT_FALSE(b.HasColor("_Missing"));
    EXPECT_EQ(b.GetColor("_Missing"), Color::clear());
    EXPECT_EQ(b.GetColor("_Missing", Color::black()), Color::black());
    EXPECT_EQ(b.GetFloat("_Missing", 7), 7.f);
    EXPECT_EQ(b.GetVector("_Missing"), Vector4());
    // Asks by name without a kind, where HasFloat and HasColor each look at their own kind.
    EXPECT_TRUE(b.HasProperty("_Drunk"));

    b.SetFloat("_Drunk", 0); // replaces, does not add
    EXPECT_EQ(b.GetFloat("_Drunk"), 0.f);
    EXPECT_EQ(b.size(), 5u);

    b.Clear();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_FALSE(b.HasColor("_SkinColor"));
}

TEST(MaterialPropertyBlock, EqualityIgnoresTheOrderValuesWereSetIn) {
    MaterialPropertyBlock a, b;
    a.SetColor("_MainColor", Color::white());
    a.SetVector("_SelectedChannel", {1, 0, 0, 0});
    b.SetVector("_SelectedChannel", {1, 0, 0, 0});
    b.SetColor("_MainColor", Color::white());
    // Both blocks hold the same two entries, set in opposite order; the changed colour below shows
    // that values count as well as names.
    EXPECT_EQ(a, b);
    b.SetColor("_MainColor", Color::black());
    EXPECT_FALSE(a == b);
}

TEST(Renderer, PropertyBlocksAreCopiedInAndOut) {
    Scene scene;
    Renderer* r = scene.CreateObject("Body")->AddComponent<Renderer>();
    EXPECT_FALSE(r->HasPropertyBlock());

    MaterialPropertyBlock block;
    block.SetColor("_SkinColor", Color::Hex(0xc08060));
    r->SetPropertyBlock(block);
    block.SetColor("_SkinColor", Color::black()); // the renderer kept its own copy
    EXPECT_EQ(r->propertyBlock().GetColor("_SkinColor"), Color::Hex(0xc08060));

    MaterialPropertyBlock out;
    out.SetFloat("_Stale", 3);
    r->GetPropertyBlock(out);
    EXPECT_FALSE(out.HasFloat("_Stale")) << "reading a block replaces what the destination held";
    EXPECT_EQ(out.GetColor("_SkinColor"), Color::Hex(0xc08060));
    // Writes to the block read out stay in it; the renderer sees them only after another
    // SetPropertyBlock.
    out.SetColor("_SkinColor", Color::white());
    EXPECT_EQ(r->propertyBlock().GetColor("_SkinColor"), Color::Hex(0xc08060));

    // Setting an empty block is how a renderer drops its block: HasPropertyBlock then reads false,
    // as before the first set.
    r->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST(Renderer, BlockValuesWinOverTheSharedMaterialWhichWinsOverTheFallback) {
    Scene scene;
    auto hair = Material::Create("Hair", "Toon");
    hair->SetColor("_MainColor", Color::black());
    hair->SetFloat("_Shine", 0.5f);
    Renderer* a = scene.CreateObject("A")->AddComponent<Renderer>();
    Renderer* b = scene.CreateObject("B")->AddComponent<Renderer>();
    a->sharedMaterial = b->sharedMaterial = hair;

    MaterialPropertyBlock red;
    red.SetColor("_MainColor", Color(1, 0, 0, 1));
    a->SetPropertyBlock(red);

    EXPECT_EQ(a->ResolveColor("_MainColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(b->ResolveColor("_MainColor"), Color::black());
    // The red block holds no _Shine, so the lookup falls through to the material's 0.5; _Missing
    // is in neither and gives the 2 passed in.
    EXPECT_EQ(a->ResolveFloat("_Shine"), 0.5f);
    EXPECT_EQ(a->ResolveFloat("_Missing", 2), 2.f);

    hair->SetColor("_MainColor", Color::white()); // a shared material: every user sees the change
    EXPECT_EQ(b->ResolveColor("_MainColor"), Color::white());
    EXPECT_EQ(a->ResolveColor("_MainColor"), Color(1, 0, 0, 1));
}
