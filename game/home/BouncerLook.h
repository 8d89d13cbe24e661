#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
} // namespace engine

/// The bouncer's chosen look: gender, beard (male only), glasses, hairstyle, hair colour and shirt. Each
/// setter applies the choice to the bouncer models at once and saves it under the gender's keys (the
/// female keys carry "Fem"). The look is shared by every picture of the bouncer: the models' hair, face
/// and shirt images follow the shared materials, and the hands at the door read the shirt's colour.
class BouncerLook : public engine::Component {
public:
    enum class Gender { Male = 0, Female = 1 };

    static inline BouncerLook* instance = nullptr;

    static Gender GenderType() { return _gender; }
    static void GenderType(Gender value);
    static int BeardType() { return _beardType; }
    static void BeardType(int value);
    static int GlassesType() { return _glassType; }
    static void GlassesType(int value);
    static int HairstyleType() { return _hairstyleType; }
    static void HairstyleType(int value);
    static int ShirtType() { return _shirtType; }
    static void ShirtType(int value);
    static int HairColor() { return _hairColor; }
    static void HairColor(int value);

    /// The colour of the jacket's sleeves at the door for the chosen gender and shirt.
    static engine::Color SleeveColor();
    /// The sleeves of a gender's saved shirt; `fallback` before any shirt was chosen or for an unknown one.
    static engine::Color SleeveColorOf(Gender gender, engine::Color fallback);
    /// The sleeve colour of each shirt, shared by both genders (scene content).
    static inline std::vector<engine::Color> shirtSleeveColors;

    // Scene references.
    std::vector<engine::GameObject*> genderedBouncers;
    std::vector<engine::GameObject*> beardMeshes;
    std::shared_ptr<engine::Material> shirtMaterial, shirtMaterialFem; ///< the shirt meshes' materials
    std::shared_ptr<engine::Material> faceMaterial, faceMaterialFem;
    std::vector<std::string> texturesFace, texturesFaceFem;
    std::vector<std::string> shirtTextures, shirtTexturesFem;
    std::vector<engine::GameObject*> hairstyleMeshes, hairstyleMeshesFem;
    std::vector<engine::GameObject*> glassesMeshes, glassesMeshesFem;
    /// [0] the main hair, [1] the short hair (and beard).
    std::vector<std::shared_ptr<engine::Material>> hairMaterials;
    std::vector<engine::Color> hairColors, shortHairColors;

    /// Puts on the saved gender's look, when a gender was chosen.
    void Load();
    /// Every enabled model of the bouncer.
    static const std::vector<BouncerLook*>& Models() { return looks_; }
    void InitializeMale();
    void InitializeFemale();
    /// Resets the statics between tests and scenes.
    static void ResetStatics();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::string Suffix();
    void ApplyHairColor(int value);
    void ApplyShirt(int value);
    static void ShowOnly(const std::vector<engine::GameObject*>& meshes, int index);

    /// Every enabled model of the bouncer (the sofa and the look window's picture); the setters apply
    /// to all of them.
    static inline std::vector<BouncerLook*> looks_;
    static inline Gender _gender = Gender::Male;
    static inline int _beardType = 0, _glassType = 0, _hairstyleType = 0, _shirtType = 0, _hairColor = 0;
};
