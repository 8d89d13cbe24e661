/*
 * Turns the small face indices and flags of one client body into material values for its body,
 * nose and hair renderers. Callers change the fields through the methods here, which end in
 * `UpdatePropertyBlocks`, either at once or inside the expression routine. That method fills the
 * single working block three times, for body, nose and hair, and clears it before each so that no
 * value leaks from one group into the next. Only the body's block needs the colour tables for its
 * colours alone; shapes, gaze and blink are sent without them.
 */
#include "game/clients/Character_PropertyBlock.h"

#include "game/clients/Character_Settings.h"

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
// Indices come from draws sized to the tables; a table shorter than the art expects leaves the value
// unset rather than reading past its end.
const Color* At(const std::vector<Color>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? &table[index] : nullptr;
}
// A null from `At` leaves the name out of the block, so a bad index costs one colour and not the
// whole face.
void SetColorAt(MaterialPropertyBlock& b, const char* name, const std::vector<Color>& table, int index) {
    if (const Color* c = At(table, index)) b.SetColor(name, *c);
}
} // namespace

Character_PropertyBlock::Character_PropertyBlock()
    : m_properties(std::make_unique<MaterialPropertyBlock>()) {}
// Defined here because the header only forward-declares `MaterialPropertyBlock`, and `unique_ptr`
// needs the complete type to delete it.
Character_PropertyBlock::~Character_PropertyBlock() = default;

// Without a body renderer the component is not wired yet, so the push is left to a later call.
void Character_PropertyBlock::OnEnable() {
    if (m_renderer_body) UpdatePropertyBlocks();
}

void Character_PropertyBlock::UpdatePropertyBlocks() {
    // Without colour tables the face still shows its shape (eyes, mouth, the shown nose and hair); every
    // colour, the nose's and the hair's included, is left to the material's defaults.
    const Character_Settings* s = m_character_Settings.get();

    m_properties->Clear();
    if (s) {
        SetColorAt(*m_properties, "_SkinColor", s->m_skinColors, m_skinColor);
        // Blush has no index of its own: tone 6 takes blush entry 6, so both tables must keep the
        // same order.
        SetColorAt(*m_properties, "_BlushOverlayColor", s->m_blushColors, m_skinColor);
        SetColorAt(*m_properties, "_IrisColor", s->m_eyesColors, m_eyeColor);
        SetColorAt(*m_properties, "_EyebrowsColor", s->m_hairColors, m_hairColor);
    }
    // Indices are packed as fractions: eye shape 3 becomes 0.6, mouth 4 becomes 0.8 and eyebrow
    // expression 2 becomes 0.5. The order of the components is a contract with the material.
    m_properties->SetVector("_Offsets_A", {m_eyeShape * 0.2f, m_blink ? 1.f : 0.f, m_eyeDirection_horizontal,
                                           m_eyeDirection_vertical});
    m_properties->SetVector("_Offsets_B", {m_isMale ? 1.f : 0.f, m_mouthExpresion * 0.2f,
                                           m_eyebrowType * 0.2f, m_eyebrowExpression * 0.25f});
    m_properties->SetFloat("_Drunk", m_isDrunk ? 1.f : 0.f);
    if (m_renderer_body) m_renderer_body->SetPropertyBlock(*m_properties);

    m_properties->Clear();
    // Comparing every index with the style also hides the variant shown before; a style outside
    // the list hides them all.
    for (size_t i = 0; i < m_renderer_nose.size(); ++i)
        if (m_renderer_nose[i]) m_renderer_nose[i]->SetEnabled(static_cast<int>(i) == m_noseStyle);
    if (s)
        SetColorAt(*m_properties, "_MainColor", m_isDrunk ? s->m_drunkNoseColors : s->m_skinColors,
                   m_skinColor);
    if (m_noseStyle >= 0 && m_noseStyle < static_cast<int>(m_renderer_nose.size()) &&
        m_renderer_nose[m_noseStyle])
        m_renderer_nose[m_noseStyle]->SetPropertyBlock(*m_properties);

    m_properties->Clear();
    if (s) SetColorAt(*m_properties, "_MainColor", s->m_hairColors, m_hairColor);
    for (size_t i = 0; i < m_renderer_hair.size(); ++i)
        if (m_renderer_hair[i]) m_renderer_hair[i]->SetEnabled(static_cast<int>(i) == m_hairStyle);
    // A negative style has already hidden all hair in the loop, and this check keeps it from being
    // used as an index.
    if (m_hairStyle >= 0 && m_hairStyle < static_cast<int>(m_renderer_hair.size()) &&
        m_renderer_hair[m_hairStyle])
        m_renderer_hair[m_hairStyle]->SetPropertyBlock(*m_properties);
}

void Character_PropertyBlock::RandomizeCharacter(People*) {
    // Both ends of a draw are included, so 0 to 7 covers the eight default skin tones, 0 to 9 the
    // ten iris colours and 0 to 12 the thirteen hair colours. Change these bounds together with
    // the tables.
    m_skinColor = Random::Int(0, 7);
    m_eyeColor = Random::Int(0, 9);
    m_hairColor = Random::Int(0, 12);
    m_eyeShape = Random::Int(0, 4);
    // Mouth and eyebrow expression go back to neutral, so a new face doesn't inherit the mood of
    // the last one.
    m_mouthExpresion = 0;
    m_eyebrowType = Random::Int(0, 4);
    m_eyebrowExpression = 0;
    m_noseStyle = Random::Int(0, 3);
    m_hairStyle = Random::Int(0, static_cast<int>(m_renderer_hair.size()) - 1);
    UpdatePropertyBlocks();
}

void Character_PropertyBlock::CreateCharacterFrom(const Character_PropertyBlock* p) {
    if (!p) return;
    m_skinColor = p->m_skinColor;
    m_eyeColor = p->m_eyeColor;
    m_hairColor = p->m_hairColor;
    m_eyeShape = p->m_eyeShape;
    m_mouthExpresion = p->m_mouthExpresion;
    m_eyebrowType = p->m_eyebrowType;
    m_eyebrowExpression = p->m_eyebrowExpression;
    m_noseStyle = p->m_noseStyle;
    // A source without hair gives hair style 0 here, so the copy does not carry over a negative
    // style.
    m_hairStyle = p->m_hairStyle < 0 ? 0 : p->m_hairStyle;
    UpdatePropertyBlocks();
}

void Character_PropertyBlock::ChangeExpression(int mouthExpression, int eyebrowExpression) {
    // The eyebrows follow the mouth; an unchanged mouth changes nothing.
    if (mouthExpression == m_mouthExpresion) return;
    if (!gameObject()->activeInHierarchy()) {
        // No routine can run on a hidden body; the new expression still has to be there when it shows.
        m_mouthExpresion = mouthExpression;
        m_eyebrowExpression = eyebrowExpression;
        UpdatePropertyBlocks();
        return;
    }
    StartRoutine(ChangeExpressionRoutine(mouthExpression, eyebrowExpression),
                 "Character_PropertyBlock.ChangeExpression");
}

Routine Character_PropertyBlock::ChangeExpressionRoutine(int mouthExpression, int eyebrowExpression) {
    // The animator sits on the body, one level above the object with the face. Without a parent or
    // animator the bounce is skipped and the blink still plays.
    if (GameObject* parent = gameObject()->parent())
        if (auto* a = parent->GetComponent<Animator>()) a->SetTrigger("Bounce");
    m_blink = true;
    UpdatePropertyBlocks();
    co_await WaitSeconds(0.1);
    // The new expression is stored only after the wait, so the face changes in the same push that
    // opens the eyes again.
    m_blink = false;
    m_mouthExpresion = mouthExpression;
    m_eyebrowExpression = eyebrowExpression;
    UpdatePropertyBlocks();
}

// Sets the mouth at once, with no bounce or blink, and leaves the eyebrows as they are.
void Character_PropertyBlock::MouthExpressionHappy() {
    m_mouthExpresion = 4;
    UpdatePropertyBlocks();
}

void Character_PropertyBlock::MouthExpressionSad() {
    m_mouthExpresion = 3;
    UpdatePropertyBlocks();
}
