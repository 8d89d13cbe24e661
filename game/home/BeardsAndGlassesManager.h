#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Transform;
} // namespace engine

/// The look screen: the first-start gender choice, the category tabs, the item buttons bought with stars
/// ("StarCount") and the badge telling that some item is affordable. Index 0 of every category is free;
/// index 5 of glasses and shirts is won only as a VIP gift. Each gender keeps its own items.
class BeardsAndGlassesManager : public engine::Component {
public:
    static constexpr int kVipItem = 5;

    /// Raised when the first-start choice is made; the screen flow starts the consent question and opens
    /// the home screen.
    static inline engine::Signal<> genderChosen;

    // Scene references.
    engine::GameObject* genderSelection = nullptr;
    engine::Button* swagButton = nullptr;
    std::vector<std::string> swagGender;
    std::shared_ptr<engine::Material> matPhone;
    std::vector<std::string> txtGenderPhone;
    std::vector<engine::GameObject*> swagSections;
    std::vector<engine::GameObject*> titles;
    std::vector<engine::Image*> sectionIcons;
    std::vector<engine::Transform*> sectionIconHolders;
    engine::Color selectionColor = engine::Color::white();
    engine::Color noSelectionColor{0.55f, 0.5f, 0.65f, 1.f};
    std::vector<engine::GameObject*> genderButtons, beardsButtons, glassesButtons, hairstyleButtons,
        shirtButtons, hairColorButtons;
    std::vector<engine::GameObject*> glassesButtonsFem, hairstyleButtonsFem, shirtButtonsFem,
        hairColorButtonsFem;
    std::vector<int> pricesBeard, pricesGlasses, pricesHairstyles, pricesShirt, pricesHairColors,
        pricesGender;
    engine::GameObject* badgeNotification = nullptr;
    std::vector<engine::GameObject*> unlockables;

    void Initialize();
    void SelectGender(int _gender);
    void ChangeSwagSection(int _section);
    void EquipPurchaseGender(int gender);
    void EquipPurchaseBeard(int beard);
    void EquipPurchaseGlasses(int glasses);
    void EquipPurchaseHairstyle(int hairstyle);
    void EquipPurchaseShirt(int shirt);
    void EquipPurchaseHairColor(int hairColor);
    void AvailableUnlockables();
    void CheckForGender();
    void CheckForBeards();
    void CheckForGlasses();
    void CheckForHairstyle();
    void CheckForShirts();
    void CheckForHairColor();
    bool HasUnlockedAnyBeard() const;
    bool HasUnlockedAnyGlasses() const;
    bool HasUnlockedAnyHairstyle() const;
    bool HasUnlockedAnyHairColor() const;
    bool HasUnlockedAnyShirt() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    enum class Category { Beard, Glasses, Hairstyle, Shirt, HairColor };
    struct Items {
        const std::vector<engine::GameObject*>* buttons;
        const std::vector<int>* prices;
        std::string unlockPrefix; ///< "UnlockedGlasses" or "UnlockedGlassesFem"
        bool hasVip;
        bool keepsColor; ///< hair colour buttons show their colour; only the alpha changes
    };
    Items ItemsOf(Category c, bool female) const;
    static int Equipped(Category c);
    static void Wear(Category c, int index);
    void EquipPurchase(Category c, int index);
    void CheckFor(Category c);
    void DrawButtons(const Items& items, int equipped);
    void ShowGenderLook(int gender);
    void AddAffordable(const Items& items, int stars);
    bool HasUnlockedAny(Category c) const;
};
