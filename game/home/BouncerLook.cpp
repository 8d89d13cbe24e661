/*
 * Holds the worn look once, in statics, and copies it to the models that are registered while
 * enabled. A model that comes on reads the saved look for itself alone, whereas a setter stores
 * the value, saves it and then redraws the registered models in turn. The gender has to be right
 * before the other setters run, because it picks the save key, the mesh list and the material they
 * use.
 */
#include "game/home/BouncerLook.h"

#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/util/zentaHelper.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {
// Gives null for an index outside the list, so callers can skip it: with 3 entries, both -1 and 3
// give null. The pointer leads into the list itself and must not be kept across a change to it.
template <class T> const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}
} // namespace

void BouncerLook::ResetStatics() {
    instance = nullptr;
    looks_.clear();
    _gender = Gender::Male;
    _beardType = _glassType = _hairstyleType = _shirtType = _hairColor = 0;
}

std::string BouncerLook::Suffix() {
    return zentaHelper::GenderSaveText(static_cast<int>(_gender));
}

// Hides the whole list before showing one entry, so an index without a mesh leaves them all
// hidden. Null entries are skipped but still hold their place in the numbering.
void BouncerLook::ShowOnly(const std::vector<engine::GameObject*>& meshes, int index) {
    for (engine::GameObject* m : meshes)
        if (m) m->SetActive(false);
    if (auto* m = At(meshes, index); m && *m) (*m)->SetActive(true);
}

void BouncerLook::OnEnable() {
    instance = this;
    // A model is listed once however often it is enabled, so a setter does not redraw it twice.
    if (std::find(looks_.begin(), looks_.end(), this) == looks_.end()) looks_.push_back(this);
    Load();
}

void BouncerLook::Load() {
    // The saved gender counts only if its unlock key exists too. When neither pair matches, the
    // statics and the model stay as they are.
    if (SaveManager::HasKey(SaveKeys::UnlockedGender(0)) && SaveManager::LoadKey(SaveKeys::gender) == 0) {
        _gender = Gender::Male;
        InitializeMale();
    } else if (SaveManager::HasKey(SaveKeys::UnlockedGender(1)) &&
               SaveManager::LoadKey(SaveKeys::gender) == 1) {
        _gender = Gender::Female;
        InitializeFemale();
    }
}

void BouncerLook::OnDisable() {
    looks_.erase(std::remove(looks_.begin(), looks_.end(), this), looks_.end());
    // The current instance passes to the last model still listed: after A, B and C come on in that
    // order, disabling C hands it to B.
    if (instance == this) instance = looks_.empty() ? nullptr : looks_.back();
}

void BouncerLook::GenderType(Gender value) {
    // Set first, since the suffix and the setters called below depend on it.
    _gender = value;
    SaveManager::SaveKey(SaveKeys::gender, static_cast<int>(value));
    for (BouncerLook* look : looks_)
        for (size_t g = 0; g < look->genderedBouncers.size(); ++g)
            if (engine::GameObject* b = look->genderedBouncers[g])
                b->SetActive(static_cast<int>(g) == static_cast<int>(value));
    const std::string s = Suffix();
    // Replays the new gender's saved items through the setters, which also write the same values
    // back. The beard is replayed for the male only, so its static keeps the male's value while
    // the female is chosen.
    GlassesType(SaveManager::LoadKey(SaveKeys::glasses + s));
    if (value == Gender::Male) BeardType(SaveManager::LoadKey(SaveKeys::beard));
    HairstyleType(SaveManager::LoadKey(SaveKeys::hairStyle + s));
    HairColor(SaveManager::LoadKey(SaveKeys::hairColor + s));
    ShirtType(SaveManager::LoadKey(SaveKeys::shirt + s));
}

void BouncerLook::BeardType(int value) {
    _beardType = value;
    SaveManager::SaveKey(SaveKeys::beard, value);
    for (BouncerLook* look : looks_) ShowOnly(look->beardMeshes, value);
}

void BouncerLook::GlassesType(int value) {
    _glassType = value;
    SaveManager::SaveKey(SaveKeys::glasses + Suffix(), value);
    for (BouncerLook* look : looks_)
        ShowOnly(_gender == Gender::Female ? look->glassesMeshesFem : look->glassesMeshes, value);
}

void BouncerLook::HairstyleType(int value) {
    _hairstyleType = value;
    SaveManager::SaveKey(SaveKeys::hairStyle + Suffix(), value);
    for (BouncerLook* look : looks_)
        ShowOnly(_gender == Gender::Female ? look->hairstyleMeshesFem : look->hairstyleMeshes, value);
}

void BouncerLook::ShirtType(int value) {
    _shirtType = value;
    SaveManager::SaveKey(SaveKeys::shirt + Suffix(), value);
    for (BouncerLook* look : looks_) look->ApplyShirt(value);
}

void BouncerLook::HairColor(int value) {
    _hairColor = value;
    SaveManager::SaveKey(SaveKeys::hairColor + Suffix(), value);
    for (BouncerLook* look : looks_) look->ApplyHairColor(value);
}

// A shirt without a texture, or a missing material, leaves the previous picture in place.
void BouncerLook::ApplyShirt(int value) {
    const bool female = _gender == Gender::Female;
    const auto& material = female ? shirtMaterialFem : shirtMaterial;
    if (const std::string* tex = At(female ? shirtTexturesFem : shirtTextures, value); tex && material)
        material->SetTexture("_MainTex", *tex);
}

// Main hair, short hair and face are handled separately, each with its own bounds check. With 6
// main colours and 5 short ones, value 5 recolours the main hair and leaves the short hair as it
// was.
void BouncerLook::ApplyHairColor(int value) {
    if (const auto* c = At(hairColors, value); c && hairMaterials.size() > 0 && hairMaterials[0])
        hairMaterials[0]->SetColor("_MainColor", *c);
    if (const auto* c = At(shortHairColors, value); c && hairMaterials.size() > 1 && hairMaterials[1])
        hairMaterials[1]->SetColor("_MainColor", *c);
    // The face picture is picked by the hair colour's index too, so the face lists must follow the
    // same order as the colours.
    const bool female = _gender == Gender::Female;
    const auto& face = female ? faceMaterialFem : faceMaterial;
    if (const std::string* tex = At(female ? texturesFaceFem : texturesFace, value); tex && face)
        face->SetTexture("_MainTex", *tex);
}

engine::Color BouncerLook::SleeveColor() {
    if (const auto* c = At(shirtSleeveColors, _shirtType)) return *c;
    return engine::Color::Hex(0x1c1c24);
}

// Reads the save store instead of the current shirt, so it also answers for the gender that is not
// chosen now.
engine::Color BouncerLook::SleeveColorOf(Gender gender, engine::Color fallback) {
    const std::string key = SaveKeys::shirt + zentaHelper::GenderSaveText(static_cast<int>(gender));
    if (!SaveManager::HasKey(key)) return fallback;
    if (const auto* c = At(shirtSleeveColors, SaveManager::LoadKey(key))) return *c;
    return fallback;
}

void BouncerLook::InitializeMale() {
    // Checked apart from the branch below, so a save that already has other items still receives
    // the free beard.
    if (!SaveManager::HasKey(SaveKeys::UnlockedBeard(0))) SaveManager::SaveKey(SaveKeys::UnlockedBeard(0), 1);
    // Any one of these keys marks the look as already saved, and then all five values are loaded.
    if (SaveManager::HasKey(SaveKeys::beard) || SaveManager::HasKey(SaveKeys::glasses) ||
        SaveManager::HasKey(SaveKeys::hairColor) || SaveManager::HasKey(SaveKeys::shirt)) {
        _beardType = SaveManager::LoadKey(SaveKeys::beard);
        _glassType = SaveManager::LoadKey(SaveKeys::glasses);
        _hairstyleType = SaveManager::LoadKey(SaveKeys::hairStyle);
        _hairColor = SaveManager::LoadKey(SaveKeys::hairColor);
        _shirtType = SaveManager::LoadKey(SaveKeys::shirt);
    } else {
        // Nothing saved yet: item 0 of each category is put on, recorded as unlocked and saved as
        // worn.
        _beardType = _glassType = _hairstyleType = _hairColor = _shirtType = 0;
        for (const char* k :
             {"UnlockedGlasses0", "UnlockedShirt0", "UnlockedHairstyle0", "UnlockedHairColor0"})
            SaveManager::SaveKey(k, 1);
        for (const char* k : {"Beard", "Glasses", "HairStyle", "HairColor", "Shirt"})
            SaveManager::SaveKey(k, 0);
    }
    // Slot 0 holds the male body and slot 1 the female, matching the values of the gender enum.
    for (size_t g = 0; g < genderedBouncers.size(); ++g)
        if (genderedBouncers[g]) genderedBouncers[g]->SetActive(g == 0);
    ApplyHairColor(_hairColor);
    ShowOnly(hairstyleMeshes, _hairstyleType);
    ShowOnly(beardMeshes, _beardType);
    ShowOnly(glassesMeshes, _glassType);
    ApplyShirt(_shirtType);
}

// Works like the male version on the female keys and lists, but leaves the beard value and the
// beard meshes untouched.
void BouncerLook::InitializeFemale() {
    if (!SaveManager::HasKey(SaveKeys::UnlockedHairstyleFem(0)))
        SaveManager::SaveKey(SaveKeys::UnlockedHairstyleFem(0), 1);
    if (SaveManager::HasKey(SaveKeys::glassesFem) || SaveManager::HasKey(SaveKeys::hairColorFem) ||
        SaveManager::HasKey(SaveKeys::shirtFem)) {
        _glassType = SaveManager::LoadKey(SaveKeys::glassesFem);
        _hairstyleType = SaveManager::LoadKey(SaveKeys::hairStyleFem);
        _hairColor = SaveManager::LoadKey(SaveKeys::hairColorFem);
        _shirtType = SaveManager::LoadKey(SaveKeys::shirtFem);
    } else {
        _glassType = _hairstyleType = _hairColor = _shirtType = 0;
        for (const char* k :
             {"UnlockedGlassesFem0", "UnlockedShirtFem0", "UnlockedHairstyleFem0", "UnlockedHairColorFem0"})
            SaveManager::SaveKey(k, 1);
        for (const char* k : {"GlassesFem", "HairStyleFem", "HairColorFem", "ShirtFem"})
            SaveManager::SaveKey(k, 0);
    }
    for (size_t g = 0; g < genderedBouncers.size(); ++g)
        if (genderedBouncers[g]) genderedBouncers[g]->SetActive(g == 1);
    ApplyHairColor(_hairColor);
    ShowOnly(hairstyleMeshesFem, _hairstyleType);
    ShowOnly(glassesMeshesFem, _glassType);
    ApplyShirt(_shirtType);
}
