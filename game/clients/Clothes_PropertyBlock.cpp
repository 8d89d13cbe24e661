/*
 * Dresses one client body from a style index and a colour index per kind of garment. The setters
 * store an index and run `UpdatePropertyBlocks`, which shows the chosen renderer of each list,
 * hides the others and colours what is worn. That pass also settles conflicts between garments and
 * writes the result back into the style fields, so its order matters: dress, then sweater and
 * shirt, then blazer and the rest. The random and palette methods only choose indices and rely on
 * the same pass to show them.
 */
#include "game/clients/Clothes_PropertyBlock.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Character_Settings.h"
#include "game/clients/People.h"

#include "engine/random/Random.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
// Signed on purpose: styles use -1 for "none", and comparing that with an unsigned size would turn
// it into a huge number.
int Size(const auto& list) {
    return static_cast<int>(list.size());
}
int RandomIndex(const auto& list) {
    return Random::Int(0, Size(list) - 1);
}
// Guards every use of a style as an index, since a stored style may be negative.
bool Within(int style, const auto& list) {
    return style >= 0 && style < Size(list);
}
void Show(Renderer* r, bool on) {
    if (r) r->SetEnabled(on);
}
void Apply(Renderer* r, const MaterialPropertyBlock& b) {
    if (r) r->SetPropertyBlock(b);
}
// Tops and dresses are coloured through the first channel of their mask, everything below the waist
// and the small pieces through the second.
constexpr Vector4 kUpperChannel{1, 0, 0, 0};
constexpr Vector4 kLowerChannel{0, 1, 0, 0};
} // namespace

Clothes_PropertyBlock::Clothes_PropertyBlock() : m_properties(std::make_unique<MaterialPropertyBlock>()) {}
Clothes_PropertyBlock::~Clothes_PropertyBlock() = default;

// Shirts and bottoms stand for a wired body; until both lists are filled there is nothing to
// dress.
void Clothes_PropertyBlock::OnEnable() {
    if (!m_renderer_topsPost.empty() && !m_renderer_bottoms.empty()) UpdatePropertyBlocks();
}

// `OverridePantsColor` uses this count as the range of a style index, which works only while the
// trousers stand before the shorts in the list. With 5 trousers followed by 3 shorts, styles 0 to
// 4 are trousers and 5 to 7 are shorts.
int Clothes_PropertyBlock::PantsCount() const {
    int k = 0;
    for (const Clothes& c : m_renderer_bottoms)
        if (c.clotheType == Rule::ClotheType::pants) ++k;
    return k;
}

void Clothes_PropertyBlock::UpdatePropertyBlocks() {
    // Without colour tables nothing is touched, so visibility and the conflict rules wait as well.
    if (!m_character_Settings) return;
    const std::vector<Color>& colors = m_character_Settings->m_clothesColors;
    // Refills the shared block for one garment kind. A colour outside the table leaves
    // "_MainColor" unset, but the channel is still sent. Call it before the `Apply` calls of its
    // group, as they use whatever the block holds then.
    auto group = [&](int color, Vector4 channel) {
        m_properties->Clear();
        if (color >= 0 && color < Size(colors)) m_properties->SetColor("_MainColor", colors[color]);
        m_properties->SetVector("_SelectedChannel", channel);
    };

    // 1. A dress replaces trousers, shirt and sweater.
    group(m_color_dresses, kUpperChannel);
    for (int i = 0; i < Size(m_renderer_dresses); ++i) Show(m_renderer_dresses[i], i == m_style_dresses);
    if (m_style_dresses >= 0) {
        if (Within(m_style_dresses, m_renderer_dresses))
            Apply(m_renderer_dresses[m_style_dresses], *m_properties);
        // The styles are overwritten, not just hidden, so taking the dress off later does not
        // bring the old outfit back. Dress 2 over shirt 3 and sweater 1 sets all three styles to
        // -1, and the next step then raises the shirt to 0. A body with no dresses in its list
        // keeps its clothes whatever the dress style says.
        if (!m_renderer_dresses.empty()) m_style_bottom = m_style_topPost = m_style_lsSweater = -1;
    }

    // 2. A sweater hides shirt and blazer; without one, a shirt is always worn (under a dress too).
    group(m_color_topPost, kUpperChannel);
    // Must run before shirts and blazers are shown, because it changes both styles. Taking a
    // sweater off leaves the shirt at -1, which becomes shirt 0 and not the one worn before.
    if (m_style_lsSweater >= 0) {
        m_style_topPost = -1;
        m_style_topFront = -1;
    } else if (m_style_topPost == -1) {
        m_style_topPost = 0;
    }
    for (int i = 0; i < Size(m_renderer_topsPost); ++i) Show(m_renderer_topsPost[i], i == m_style_topPost);
    if (Within(m_style_topPost, m_renderer_topsPost))
        Apply(m_renderer_topsPost[m_style_topPost], *m_properties);
    // Sweaters share the shirt's colour block, so `m_color_topPost` colours whichever of the two
    // is worn.
    for (int i = 0; i < Size(m_renderer_lssweater); ++i)
        Show(m_renderer_lssweater[i], i == m_style_lsSweater);
    if (Within(m_style_lsSweater, m_renderer_lssweater))
        Apply(m_renderer_lssweater[m_style_lsSweater], *m_properties);

    // 3. Blazers.
    group(m_color_topFront, kUpperChannel);
    for (int i = 0; i < Size(m_renderer_topsFront); ++i) Show(m_renderer_topsFront[i], i == m_style_topFront);
    if (Within(m_style_topFront, m_renderer_topsFront))
        Apply(m_renderer_topsFront[m_style_topFront], *m_properties);

    // 4. Trousers and shorts.
    group(m_color_bottom, kLowerChannel);
    for (int i = 0; i < Size(m_renderer_bottoms); ++i)
        Show(m_renderer_bottoms[i].m_renderer_bottoms, i == m_style_bottom);
    if (Within(m_style_bottom, m_renderer_bottoms))
        Apply(m_renderer_bottoms[m_style_bottom].m_renderer_bottoms, *m_properties);

    // 5. Shoes.
    group(m_color_shoes, kLowerChannel);
    for (int i = 0; i < Size(m_renderer_shoes); ++i) Show(m_renderer_shoes[i], i == m_style_shoes);
    if (Within(m_style_shoes, m_renderer_shoes)) Apply(m_renderer_shoes[m_style_shoes], *m_properties);

    // 6. Accessories: style 2 wears all of them and colours the first two.
    group(m_color_accesories, kLowerChannel);
    const int n = Size(m_renderer_accesories);
    // With three accessories, style 0 or 1 shows that one, 2 shows all three, and -1 or 3 shows
    // none.
    for (int i = 0; i < n; ++i)
        Show(m_renderer_accesories[i], i == m_style_accesories || m_style_accesories == 2);
    if (m_style_accesories >= 0 && m_style_accesories <= n) {
        if (m_style_accesories == 2) {
            // The third accessory is shown without receiving this block, so the drawn colour does
            // not reach it.
            for (int i = 0; i < 2 && i < n; ++i) Apply(m_renderer_accesories[i], *m_properties);
        } else if (m_style_accesories < 2 && m_style_accesories < n) {
            Apply(m_renderer_accesories[m_style_accesories], *m_properties);
        }
    }

    // 7. Hats; hair and face are drawn again over a hat.
    group(m_color_hat, kLowerChannel);
    for (int i = 0; i < Size(m_renderer_hats); ++i) Show(m_renderer_hats[i], i == m_style_hat);
    if (Within(m_style_hat, m_renderer_hats)) {
        Apply(m_renderer_hats[m_style_hat], *m_properties);
        // The face block sits on the same object and its update does not call back here, so the
        // two cannot loop.
        if (auto* face = gameObject()->GetComponent<Character_PropertyBlock>()) face->UpdatePropertyBlocks();
    }
}

// Draws blazer, shirt, bottom, shoes and accessories anew. Dress, sweater and hat keep their
// styles, so a dress or sweater still worn overrides the new draw in the update.
void Clothes_PropertyBlock::RandomizeCharacter() {
    const int colors = m_character_Settings ? Size(m_character_Settings->m_clothesColors) : 0;
    m_color_topFront = Random::Int(0, colors - 1);
    m_color_topPost = Random::Int(0, colors - 1);
    m_color_bottom = Random::Int(0, colors - 1);
    m_color_shoes = Random::Int(0, colors - 1);
    m_color_accesories = Random::Int(0, colors - 1);
    // The draw starts at -1 so that some outfits come without a blazer; the shirt, bottom and
    // shoes start at 0.
    m_style_topFront = Random::Int(-1, Size(m_renderer_topsFront) - 1);
    m_style_topPost = RandomIndex(m_renderer_topsPost);
    m_style_bottom = RandomIndex(m_renderer_bottoms);
    m_style_shoes = RandomIndex(m_renderer_shoes);
    // The upper bound is the list size itself, one past the last index, which gives a second way
    // to wear none.
    m_style_accesories = Random::Int(-1, Size(m_renderer_accesories));
    UpdatePropertyBlocks();
}

void Clothes_PropertyBlock::RandomColor() {
    // Neutral colours are 0..2 (white, black, grey); a strong piece is balanced by neutral ones.
    auto neutralOrNavy = [] {
        // Gives white, black, grey or marine blue: 3 is not used as red but mapped to colour 10.
        int c = Random::Int(0, 3);
        return c == 3 ? 10 : c;
    };
    // With no blazer the shirt leads. Shirt 1 (black) gets a bottom from 3 to 12 and white shoes;
    // shirt 5 (limeGreen) gets a neutral or marine blue bottom, and shoes in white or in the
    // shirt's colour.
    if (m_style_topFront == -1) {
        int a = Random::Int(0, 12);
        m_color_topPost = a;
        if (a <= 2) {
            m_color_bottom = Random::Int(3, 12);
            m_color_shoes = 0;
        } else {
            m_color_bottom = neutralOrNavy();
            m_color_shoes = Random::Int(0, 9) < 5 ? 0 : a;
        }
    } else {
        // The blazer leads, drawn from 0 to 11, so never pink. Blazer 3 (red) gets black bottoms,
        // a black or white shirt and white shoes; a neutral blazer leaves the shirt free and
        // passes its colour to the shoes.
        int a = Random::Int(0, 11);
        m_color_topFront = a;
        if (a <= 2) {
            m_color_topPost = Random::Int(0, 11);
            m_color_bottom = neutralOrNavy();
            m_color_shoes = a;
        } else {
            m_color_bottom = 1;
            m_color_topPost = Random::Int(0, 9) > 4 ? 1 : 0;
            m_color_shoes = 0;
        }
    }
    UpdatePropertyBlocks();
}

void Clothes_PropertyBlock::SetEdgy(bool isOn) {
    // Runs for both values of `isOn`, so switching the look off also gives a fresh random outfit.
    RandomizeCharacter();
    if (isOn) {
        m_style_shoes = 0;
        m_style_accesories = 0;
        // Drawn again from 0, because the first draw may have left the blazer out. It has to come
        // before `RandomColor`, which picks its branch by whether there is a blazer.
        m_style_topFront = RandomIndex(m_renderer_topsFront);
        RandomColor();
        // Set after `RandomColor`, which would overwrite it. The other pieces still match the
        // colour drawn there, and the push below is needed to show the black.
        m_color_topFront = 1;
    }
    UpdatePropertyBlocks();
}

// A style beyond its list is refused; a negative one is stored and wears nothing of that kind.
void Clothes_PropertyBlock::SetTopFront(int style) {
    if (style < Size(m_renderer_topsFront)) m_style_topFront = style;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::SetTopPost(int style) {
    if (style < Size(m_renderer_topsPost)) m_style_topPost = style;
    UpdatePropertyBlocks();
}
// Choosing a sweater drops shirt and blazer in the same call, by the rule in
// `UpdatePropertyBlocks`.
void Clothes_PropertyBlock::SetLongSleeveSwater(int style) {
    if (style < Size(m_renderer_lssweater)) m_style_lsSweater = style;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::SetBottoms(int style) {
    if (style < Size(m_renderer_bottoms)) m_style_bottom = style;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::SetShoes(int style) {
    if (style < Size(m_renderer_shoes)) m_style_shoes = style;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::SetAccesories(int style) {
    // One past the last index is accepted to match the random draw; with three accessories style 3
    // wears none.
    if (style < Size(m_renderer_accesories) + 1) m_style_accesories = style;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::SetHat(int style) {
    if (style < Size(m_renderer_hats)) m_style_hat = style;
    UpdatePropertyBlocks();
}

// Also recolours a sweater, which takes its colour from the same field.
void Clothes_PropertyBlock::OverrideShirtColor(int color) {
    m_color_topPost = color;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::OverrideBlazerColor(int color) {
    m_color_topFront = color;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::OverridePantsColor(int color) {
    if (m_style_dresses > 0) m_style_dresses = -1;
    // Limits the draw to the trousers at the front of the list, so shorts are not picked.
    m_style_bottom = Random::Int(0, PantsCount() - 1);
    if (GameObject* parent = gameObject()->parent())
        if (auto* p = parent->GetComponentInParent<People>()) p->hasPants = true;
    m_color_bottom = color;
    UpdatePropertyBlocks();
}
// Recolours the bottom already chosen, be it shorts or trousers. The style does not change, so
// shorts have to be selected separately.
void Clothes_PropertyBlock::OverrideShortsColor(int color) {
    m_color_bottom = color;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::OverrideDressColor(int color) {
    m_color_dresses = color;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::OverrideShoeColor(int color) {
    m_color_shoes = color;
    UpdatePropertyBlocks();
}
void Clothes_PropertyBlock::OverrideHatColor(int color) {
    m_color_hat = color;
    UpdatePropertyBlocks();
}

void Clothes_PropertyBlock::OnlyTheseColors(const std::vector<int>& col) {
    // An empty palette has nothing to draw from; the outfit keeps its colours.
    if (col.empty()) return;
    // The entries of `col` are clothes colour indices. Each draw is independent, so two pieces may
    // match; bottom and dress share one draw. Accessories and hat keep their colours.
    m_color_shoes = col[RandomIndex(col)];
    m_color_bottom = m_color_dresses = col[RandomIndex(col)];
    m_color_topPost = col[RandomIndex(col)];
    m_color_topFront = col[RandomIndex(col)];
    UpdatePropertyBlocks();
}
