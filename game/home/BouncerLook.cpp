#include "game/home/BouncerLook.h"

#include "game/save/SaveManager.h"
#include "game/util/zentaHelper.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {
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

void BouncerLook::ShowOnly(const std::vector<engine::GameObject*>& meshes, int index) {
    for (engine::GameObject* m : meshes)
        if (m) m->SetActive(false);
    if (auto* m = At(meshes, index); m && *m) (*m)->SetActive(true);
}

void BouncerLook::OnEnable() {
    instance = this;
    if (std::find(looks_.begin(), looks_.end(), this) == looks_.end()) looks_.push_back(this);
    Load();
}

void BouncerLook::Load() {
    if (SaveManager::HasKey("UnlockedGender0") && SaveManager::LoadKey("Gender") == 0) {
        _gender = Gender::Male;
        InitializeMale();
    } else if (SaveManager::HasKey("UnlockedGender1") && SaveManager::LoadKey("Gender") == 1) {
        _gender = Gender::Female;
        InitializeFemale();
    }
}

void BouncerLook::OnDisable() {
    looks_.erase(std::remove(looks_.begin(), looks_.end(), this), looks_.end());
    if (instance == this) instance = looks_.empty() ? nullptr : looks_.back();
}

void BouncerLook::GenderType(Gender value) {
    _gender = value;
    SaveManager::SaveKey("Gender", static_cast<int>(value));
    for (BouncerLook* look : looks_)
        for (size_t g = 0; g < look->genderedBouncers.size(); ++g)
            if (engine::GameObject* b = look->genderedBouncers[g])
                b->SetActive(static_cast<int>(g) == static_cast<int>(value));
    const std::string s = Suffix();
    GlassesType(SaveManager::LoadKey("Glasses" + s));
    if (value == Gender::Male) BeardType(SaveManager::LoadKey("Beard"));
    HairstyleType(SaveManager::LoadKey("HairStyle" + s));
    HairColor(SaveManager::LoadKey("HairColor" + s));
    ShirtType(SaveManager::LoadKey("Shirt" + s));
}

void BouncerLook::BeardType(int value) {
    _beardType = value;
    SaveManager::SaveKey("Beard", value);
    for (BouncerLook* look : looks_) ShowOnly(look->beardMeshes, value);
}

void BouncerLook::GlassesType(int value) {
    _glassType = value;
    SaveManager::SaveKey("Glasses" + Suffix(), value);
    for (BouncerLook* look : looks_)
        ShowOnly(_gender == Gender::Female ? look->glassesMeshesFem : look->glassesMeshes, value);
}

void BouncerLook::HairstyleType(int value) {
    _hairstyleType = value;
    SaveManager::SaveKey("HairStyle" + Suffix(), value);
    for (BouncerLook* look : looks_)
        ShowOnly(_gender == Gender::Female ? look->hairstyleMeshesFem : look->hairstyleMeshes, value);
}

void BouncerLook::ShirtType(int value) {
    _shirtType = value;
    SaveManager::SaveKey("Shirt" + Suffix(), value);
    for (BouncerLook* look : looks_) look->ApplyShirt(value);
}

void BouncerLook::HairColor(int value) {
    _hairColor = value;
    SaveManager::SaveKey("HairColor" + Suffix(), value);
    for (BouncerLook* look : looks_) look->ApplyHairColor(value);
}

void BouncerLook::ApplyShirt(int value) {
    const bool female = _gender == Gender::Female;
    const auto& material = female ? shirtMaterialFem : shirtMaterial;
    if (const std::string* tex = At(female ? shirtTexturesFem : shirtTextures, value); tex && material)
        material->SetTexture("_MainTex", *tex);
}

void BouncerLook::ApplyHairColor(int value) {
    if (const auto* c = At(hairColors, value); c && hairMaterials.size() > 0 && hairMaterials[0])
        hairMaterials[0]->SetColor("_MainColor", *c);
    if (const auto* c = At(shortHairColors, value); c && hairMaterials.size() > 1 && hairMaterials[1])
        hairMaterials[1]->SetColor("_MainColor", *c);
    const bool female = _gender == Gender::Female;
    const auto& face = female ? faceMaterialFem : faceMaterial;
    if (const std::string* tex = At(female ? texturesFaceFem : texturesFace, value); tex && face)
        face->SetTexture("_MainTex", *tex);
}

engine::Color BouncerLook::SleeveColor() {
    if (const auto* c = At(shirtSleeveColors, _shirtType)) return *c;
    return engine::Color::Hex(0x1c1c24);
}

engine::Color BouncerLook::SleeveColorOf(Gender gender, engine::Color fallback) {
    const std::string key = "Shirt" + zentaHelper::GenderSaveText(static_cast<int>(gender));
    if (!SaveManager::HasKey(key)) return fallback;
    if (const auto* c = At(shirtSleeveColors, SaveManager::LoadKey(key))) return *c;
    return fallback;
}

void BouncerLook::InitializeMale() {
    if (!SaveManager::HasKey("UnlockedBeard0")) SaveManager::SaveKey("UnlockedBeard0", 1);
    if (SaveManager::HasKey("Beard") || SaveManager::HasKey("Glasses") || SaveManager::HasKey("HairColor") ||
        SaveManager::HasKey("Shirt")) {
        _beardType = SaveManager::LoadKey("Beard");
        _glassType = SaveManager::LoadKey("Glasses");
        _hairstyleType = SaveManager::LoadKey("HairStyle");
        _hairColor = SaveManager::LoadKey("HairColor");
        _shirtType = SaveManager::LoadKey("Shirt");
    } else {
        _beardType = _glassType = _hairstyleType = _hairColor = _shirtType = 0;
        for (const char* k :
             {"UnlockedGlasses0", "UnlockedShirt0", "UnlockedHairstyle0", "UnlockedHairColor0"})
            SaveManager::SaveKey(k, 1);
        for (const char* k : {"Beard", "Glasses", "HairStyle", "HairColor", "Shirt"})
            SaveManager::SaveKey(k, 0);
    }
    for (size_t g = 0; g < genderedBouncers.size(); ++g)
        if (genderedBouncers[g]) genderedBouncers[g]->SetActive(g == 0);
    ApplyHairColor(_hairColor);
    ShowOnly(hairstyleMeshes, _hairstyleType);
    ShowOnly(beardMeshes, _beardType);
    ShowOnly(glassesMeshes, _glassType);
    ApplyShirt(_shirtType);
}

void BouncerLook::InitializeFemale() {
    if (!SaveManager::HasKey("UnlockedHairstyleFem0")) SaveManager::SaveKey("UnlockedHairstyleFem0", 1);
    if (SaveManager::HasKey("GlassesFem") || SaveManager::HasKey("HairColorFem") ||
        SaveManager::HasKey("ShirtFem")) {
        _glassType = SaveManager::LoadKey("GlassesFem");
        _hairstyleType = SaveManager::LoadKey("HairStyleFem");
        _hairColor = SaveManager::LoadKey("HairColorFem");
        _shirtType = SaveManager::LoadKey("ShirtFem");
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
