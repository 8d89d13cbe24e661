#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Renderer;
class MaterialPropertyBlock;
} // namespace engine

class Character_Settings;
class People;

/// The face and skin of one client body: skin tone, blush, nose, eyes, eyebrows, hair and mouth, and the
/// drunk look. Every value is a small index or flag; `UpdatePropertyBlocks` turns them into the named
/// material values ("_SkinColor", "_Offsets_A", ...) of the body, nose and hair renderers, so all clients
/// share one material and differ only in their property blocks.
class Character_PropertyBlock : public engine::Component {
public:
    Character_PropertyBlock();
    ~Character_PropertyBlock() override;

    std::shared_ptr<Character_Settings> m_character_Settings; ///< the shared colour tables
    engine::Renderer* m_renderer_body = nullptr;              ///< skin, blush, eyes, eyebrows, mouth
    std::vector<engine::Renderer*> m_renderer_nose;           ///< nose variants; exactly one shows
    std::vector<engine::Renderer*> m_renderer_hair;           ///< hair variants; at most one shows

    bool m_isMale = true; ///< first component of "_Offsets_B"; the game never changes it
    int m_skinColor = 0;
    int m_noseStyle = 0;
    /// 0 neutral, 2 leaning to a refusal, 3 sad, 4 happy (also while leaning to an admission).
    int m_mouthExpresion = 0;
    bool m_blink = false; ///< eyes closed
    int m_eyeColor = 0;
    int m_eyeShape = 0;
    float m_eyeDirection_horizontal = 0;
    float m_eyeDirection_vertical = 0;
    int m_hairColor = 0; ///< also the eyebrow colour
    int m_hairStyle = 0; ///< negative: no hair
    int m_eyebrowType = 0;
    int m_eyebrowExpression = 0;
    bool m_isDrunk = false;

    /// Pushes the face to the renderers.
    void UpdatePropertyBlocks();
    /// A random face and hair; gaze, blink and the drunk flag stay as they are.
    void RandomizeCharacter(People* p);
    /// Copies the face of `p` (the ID photo's look-alike).
    void CreateCharacterFrom(const Character_PropertyBlock* p);
    /// Changes the mouth (and the eyebrows with it) with a bounce and a blink; nothing when the mouth is
    /// already `mouthExpression`.
    void ChangeExpression(int mouthExpression, int eyebrowExpression);
    void MouthExpressionHappy();
    void MouthExpressionSad();

protected:
    void OnEnable() override;

private:
    engine::Routine ChangeExpressionRoutine(int mouthExpression, int eyebrowExpression);

    std::unique_ptr<engine::MaterialPropertyBlock> m_properties; ///< the working block
};
