/*
 * Runs the page where the player unlocks, buys and puts on the bouncer's looks and gender. What is
 * owned lives in SaveManager, as a key made of a category's prefix and the item's index; what is
 * worn goes through BouncerLook. ItemsOf turns a category and gender into the matching buttons,
 * prices and key prefix, and the drawing, buying and badge code all work from that. Initialize
 * must settle the default unlocks before the CheckFor methods draw the buttons, because they read
 * the same keys. Buying takes the stars, saves the key, puts the item on, and then refreshes the
 * badge.
 */
#include "game/home/BeardsAndGlassesManager.h"

#include "game/home/BouncerLook.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/util/zentaHelper.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {
// Gives null for a null parent or an index it does not have, which SetActive accepts, so the two
// can be nested without checks.
engine::GameObject* Child(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// With `keepColor` only the alpha changes. The hair colour buttons need this, as resetting them to
// white would wipe the colour they carry; other buttons are set to white at the given alpha.
void SetAlpha(engine::GameObject* button, float alpha, bool keepColor) {
    if (!button) return;
    auto* image = button->GetComponent<engine::Image>();
    if (!image) return;
    if (keepColor)
        image->color.a = alpha;
    else
        image->color = {1.f, 1.f, 1.f, alpha};
}

// Only a saved 1 means female; any other value is treated as male.
bool Female() {
    return SaveManager::LoadKey(SaveKeys::gender) == 1;
}

// An index without a price costs 0. EquipPurchase therefore checks the range itself before it
// asks, or a missing price would make an item free.
int PriceAt(const std::vector<int>& prices, int index) {
    return index >= 0 && index < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(index)] : 0;
}

// Item 0 of each category, for both genders, is owned from the start. There is no female beard
// entry because beards have a single, male set of keys.
constexpr const char* kDefaultUnlocks[] = {
    "UnlockedBeard0",        "UnlockedGlasses0",      "UnlockedHairstyle0",
    "UnlockedHairColor0",    "UnlockedShirt0",        "UnlockedGlassesFem0",
    "UnlockedHairstyleFem0", "UnlockedHairColorFem0", "UnlockedShirtFem0"};
} // namespace

// Prices are shared by both genders; only the buttons and the keys differ. Female glasses number
// 3, for example, are stored as "UnlockedGlassesFem3" but cost the same as male number 3. The
// result points into this object's own lists, so it must not outlive the manager. The two flags
// say whether the category has a VIP item and whether its buttons keep their own colour.
BeardsAndGlassesManager::Items BeardsAndGlassesManager::ItemsOf(Category c, bool female) const {
    const std::string fem = female ? "Fem" : "";
    switch (c) {
    case Category::Beard:
        return {&beardsButtons, &pricesBeard, "UnlockedBeard", false, false};
    case Category::Glasses:
        return {female ? &glassesButtonsFem : &glassesButtons, &pricesGlasses, "UnlockedGlasses" + fem, true,
                false};
    case Category::Hairstyle:
        return {female ? &hairstyleButtonsFem : &hairstyleButtons, &pricesHairstyles,
                "UnlockedHairstyle" + fem, false, false};
    case Category::Shirt:
        return {female ? &shirtButtonsFem : &shirtButtons, &pricesShirt, "UnlockedShirt" + fem, true, false};
    case Category::HairColor:
        return {female ? &hairColorButtonsFem : &hairColorButtons, &pricesHairColors,
                "UnlockedHairColor" + fem, false, true};
    }
    // Reached only by a value outside the enum; beards stand in so that the pointers are never
    // null.
    return {&beardsButtons, &pricesBeard, "UnlockedBeard", false, false};
}

int BeardsAndGlassesManager::Equipped(Category c) {
    switch (c) {
    case Category::Beard:
        return BouncerLook::BeardType();
    case Category::Glasses:
        return BouncerLook::GlassesType();
    case Category::Hairstyle:
        return BouncerLook::HairstyleType();
    case Category::Shirt:
        return BouncerLook::ShirtType();
    case Category::HairColor:
        return BouncerLook::HairColor();
    }
    return 0;
}

void BeardsAndGlassesManager::Wear(Category c, int index) {
    switch (c) {
    case Category::Beard:
        BouncerLook::BeardType(index);
        return;
    case Category::Glasses:
        BouncerLook::GlassesType(index);
        return;
    case Category::Hairstyle:
        BouncerLook::HairstyleType(index);
        return;
    case Category::Shirt:
        BouncerLook::ShirtType(index);
        return;
    case Category::HairColor:
        BouncerLook::HairColor(index);
        return;
    }
}

void BeardsAndGlassesManager::Start() {
    Initialize();
}

// The page comes up on its first section, with the badge counted afresh from the stars now saved.
void BeardsAndGlassesManager::OnEnable() {
    ChangeSwagSection(0);
    AvailableUnlockables();
}

// There are three cases. If a gender is owned, the default items are granted. If none is owned and
// the tutorial has not been played, the gender choice opens and nothing is granted yet. Otherwise
// the save is given the male gender together with the defaults. Then all buttons are redrawn. It
// may run again at any time, since saving a default that is already 1 changes nothing.
void BeardsAndGlassesManager::Initialize() {
    if (SaveManager::HasKey(SaveKeys::UnlockedGender(0)) ||
        SaveManager::HasKey(SaveKeys::UnlockedGender(1))) {
        for (const char* key : kDefaultUnlocks) SaveManager::SaveKey(key, 1);
    } else if (!SaveManager::WasTutorialPlayed()) {
        SetActive(genderSelection, true);
    } else {
        // A save from before genders existed: its bouncer was a man.
        SaveManager::SaveKey(SaveKeys::UnlockedGender(0), 1);
        BouncerLook::GenderType(BouncerLook::Gender::Male);
        for (const char* key : kDefaultUnlocks) SaveManager::SaveKey(key, 1);
    }
    CheckForGender();
    CheckForBeards();
    CheckForGlasses();
    CheckForHairstyle();
    CheckForShirts();
    CheckForHairColor();
}

// The button picture and the phone texture are guarded separately: a gender missing from one list
// leaves that picture as it was and still updates the other.
void BeardsAndGlassesManager::ShowGenderLook(int gender) {
    if (swagButton)
        if (auto* img = swagButton->gameObject()->GetComponent<engine::Image>();
            img && gender >= 0 && gender < static_cast<int>(swagGender.size()))
            img->sprite = swagGender[static_cast<size_t>(gender)];
    if (matPhone && gender >= 0 && gender < static_cast<int>(txtGenderPhone.size()))
        matPhone->SetTexture("_MainTex", txtGenderPhone[static_cast<size_t>(gender)]);
}

// The first choice of gender, which costs no stars. A value other than 0 or 1 is ignored before
// anything is saved.
void BeardsAndGlassesManager::SelectGender(int _gender) {
    if (_gender != 0 && _gender != 1) return;
    SetActive(genderSelection, false);
    // Ownership is saved before Initialize runs below, because Initialize opens the gender choice
    // again when it finds no owned gender and an unplayed tutorial.
    SaveManager::SaveKey(SaveKeys::unlockedGender + std::to_string(_gender), 1);
    SaveManager::SaveKey(SaveKeys::gender, _gender);
    if (AdManager::AnalyticsAllowed())
        Analytics::LogEvent("SelectedGender", {{"Gender", std::string(_gender == 1 ? "female" : "male")}});
    ShowGenderLook(_gender);
    // A bouncer already on screen puts on the chosen gender's look at once.
    for (BouncerLook* look : BouncerLook::Models()) look->Load();
    Initialize();
    ChangeSwagSection(0);
    // Listeners are told last, when the save, the models on screen and this page already show the
    // new gender.
    genderChosen.Invoke();
}

// Everything is switched off first and then a single section on, so the result does not depend on
// which section was open. In each page child 0 holds the male items and child 1 the female ones.
void BeardsAndGlassesManager::ChangeSwagSection(int _section) {
    const bool female = Female();
    for (engine::GameObject* page : swagSections) {
        SetActive(page, false);
        if (page)
            for (engine::Transform* child : page->transform()->children())
                child->gameObject()->SetActive(false);
    }
    for (engine::GameObject* t : titles) SetActive(t, false);
    for (engine::Image* icon : sectionIcons)
        if (icon) icon->color = noSelectionColor;
    // The beard tab (icon 1) is the male bouncer's only; the female row is laid out without it.
    if (sectionIcons.size() > 1 && sectionIcons[1]) sectionIcons[1]->gameObject()->SetActive(!female);
    // Both rows share the same icons, which are moved into the row of the current gender in list
    // order. Only that row is then left active.
    const size_t holder = female ? 1 : 0;
    if (holder < sectionIconHolders.size() && sectionIconHolders[holder])
        for (engine::Image* icon : sectionIcons)
            if (icon) icon->transform()->SetParent(sectionIconHolders[holder], false);
    for (size_t h = 0; h < sectionIconHolders.size(); ++h)
        if (sectionIconHolders[h]) sectionIconHolders[h]->gameObject()->SetActive(h == holder);
    // An unknown section stops here, with the icon row laid out but no page, title or highlight
    // showing.
    if (_section < 0 || _section >= static_cast<int>(swagSections.size())) return;
    engine::GameObject* page = swagSections[static_cast<size_t>(_section)];
    SetActive(page, true);
    SetActive(Child(page, female ? 1 : 0), true);
    if (_section < static_cast<int>(sectionIcons.size()) && sectionIcons[static_cast<size_t>(_section)])
        sectionIcons[static_cast<size_t>(_section)]->color = selectionColor;
    if (_section < static_cast<int>(titles.size())) SetActive(titles[static_cast<size_t>(_section)], true);
}

// A button's position in the list is also its item index and the end of its key, so entries must
// not be reordered; an empty slot is skipped but still counts. Child 0 marks the item being worn,
// child 1 the locked state, and a locked button is dimmed to 0.3.
void BeardsAndGlassesManager::DrawButtons(const Items& items, int equipped) {
    for (size_t i = 0; i < items.buttons->size(); ++i) {
        engine::GameObject* button = (*items.buttons)[i];
        if (!button) continue;
        const bool unlocked = SaveManager::HasKey(items.unlockPrefix + std::to_string(i));
        SetAlpha(button, unlocked ? 1.f : 0.3f, items.keepsColor);
        SetActive(Child(button, 0), unlocked && static_cast<int>(i) == equipped);
        SetActive(Child(button, 1), !unlocked);
    }
}

void BeardsAndGlassesManager::CheckFor(Category c) {
    const bool female = Female();
    // While the bouncer is female, the marked beard is read straight from the save instead of
    // being asked of BouncerLook.
    if (c == Category::Beard && female) {
        DrawButtons(ItemsOf(c, false), SaveManager::LoadKey(SaveKeys::beard));
        return;
    }
    DrawButtons(ItemsOf(c, female), Equipped(c));
}

void BeardsAndGlassesManager::CheckForBeards() {
    CheckFor(Category::Beard);
}
void BeardsAndGlassesManager::CheckForGlasses() {
    CheckFor(Category::Glasses);
}
void BeardsAndGlassesManager::CheckForHairstyle() {
    CheckFor(Category::Hairstyle);
}
void BeardsAndGlassesManager::CheckForShirts() {
    CheckFor(Category::Shirt);
}
void BeardsAndGlassesManager::CheckForHairColor() {
    CheckFor(Category::HairColor);
}

// Child 0 means locked here, unlike on the item buttons, where it marks the worn item. A gender
// that is owned but not current is as dim as a locked one, so only this child tells them apart.
void BeardsAndGlassesManager::CheckForGender() {
    const int saved = SaveManager::LoadKey(SaveKeys::gender);
    for (size_t g = 0; g < genderButtons.size(); ++g) {
        engine::GameObject* button = genderButtons[g];
        if (!button) continue;
        const bool unlocked = SaveManager::HasKey(SaveKeys::unlockedGender + std::to_string(g));
        SetActive(Child(button, 0), !unlocked);
        SetAlpha(button, unlocked && static_cast<int>(g) == saved ? 1.f : 0.3f, false);
    }
    ShowGenderLook(saved);
}

// A tap either wears an owned item or tries to buy it. The index is not checked up front because
// an unknown one has no key and is turned away further down.
void BeardsAndGlassesManager::EquipPurchase(Category c, int index) {
    const bool female = Female() && c != Category::Beard;
    const Items items = ItemsOf(c, female);
    const std::string key = items.unlockPrefix + std::to_string(index);
    if (SaveManager::HasKey(key)) {
        Wear(c, index);
        DrawButtons(items, index);
        return;
    }
    // This comes after the ownership test: an owned VIP item can be worn, but stars cannot buy
    // one.
    if (items.hasVip && index == kVipItem) return;
    if (index < 0 || index >= static_cast<int>(items.prices->size())) return;
    const int price = PriceAt(*items.prices, index);
    const int stars = SaveManager::LoadKey(SaveKeys::starCount);
    // Having exactly the price is enough: 30 stars buy an item costing 30 and leave 0. With fewer,
    // nothing is saved or redrawn.
    if (stars < price) return;
    SaveManager::SaveKey(SaveKeys::starCount, stars - price);
    SaveManager::SaveKey(key, 1);
    Wear(c, index);
    DrawButtons(items, index);
    // There are fewer stars and one more owned item now, so the set of affordable items has to be
    // counted again.
    AvailableUnlockables();
}

void BeardsAndGlassesManager::EquipPurchaseBeard(int beard) {
    // The female bouncer wears no beard.
    if (Female()) return;
    EquipPurchase(Category::Beard, beard);
}
void BeardsAndGlassesManager::EquipPurchaseGlasses(int glasses) {
    EquipPurchase(Category::Glasses, glasses);
}
void BeardsAndGlassesManager::EquipPurchaseHairstyle(int hairstyle) {
    EquipPurchase(Category::Hairstyle, hairstyle);
}
void BeardsAndGlassesManager::EquipPurchaseShirt(int shirt) {
    EquipPurchase(Category::Shirt, shirt);
}
void BeardsAndGlassesManager::EquipPurchaseHairColor(int hairColor) {
    EquipPurchase(Category::HairColor, hairColor);
}

// Switches to an owned gender or buys it. Without enough stars neither branch changes anything,
// and the closing redraw simply shows the present state.
void BeardsAndGlassesManager::EquipPurchaseGender(int gender) {
    if (gender != 0 && gender != 1) return;
    const auto chosen = static_cast<BouncerLook::Gender>(gender);
    // Draws from the `gender` argument and not from the save, so it can be used before the new
    // gender has been stored.
    auto drawChosen = [&] {
        for (size_t g = 0; g < genderButtons.size(); ++g)
            SetAlpha(genderButtons[g], static_cast<int>(g) == gender ? 1.f : 0.3f, false);
        ShowGenderLook(gender);
    };
    const std::string key = SaveKeys::UnlockedGender(gender);
    if (SaveManager::HasKey(key)) {
        BouncerLook::GenderType(chosen);
        drawChosen();
    } else {
        const int price = PriceAt(pricesGender, gender);
        const int stars = SaveManager::LoadKey(SaveKeys::starCount);
        if (stars >= price) {
            SaveManager::SaveKey(SaveKeys::starCount, stars - price);
            SaveManager::SaveKey(key, 1);
            if (AdManager::AnalyticsAllowed())
                Analytics::LogEvent("GenderPurchased",
                                    {{"Gender", std::string(gender == 1 ? "Female" : "Male")}});
            // Initialize redraws the gender buttons from the gender that is still saved, so
            // drawChosen has to follow it to show the new one.
            Initialize();
            drawChosen();
            for (engine::GameObject* b : genderButtons) SetActive(Child(b, 0), false);
            BouncerLook::GenderType(chosen);
            AvailableUnlockables();
        }
    }
    // The other gender's items and buttons come with it.
    CheckForBeards();
    CheckForGlasses();
    CheckForHairstyle();
    CheckForShirts();
    CheckForHairColor();
    // This reads the saved gender to pick the icon row and page half, so it must stay after the
    // gender has been switched.
    ChangeSwagSection(0);
}

// Adds the buttons of items that are still locked and within reach, leaving out the VIP item,
// which stars cannot buy. A price equal to `stars` counts, matching EquipPurchase: with 40 stars
// an item at 40 is added and one at 41 is not.
void BeardsAndGlassesManager::AddAffordable(const Items& items, int stars) {
    for (size_t i = 0; i < items.buttons->size(); ++i) {
        if (items.hasVip && static_cast<int>(i) == kVipItem) continue;
        if (SaveManager::HasKey(items.unlockPrefix + std::to_string(i))) continue;
        if (PriceAt(*items.prices, static_cast<int>(i)) > stars) continue;
        if ((*items.buttons)[i]) unlockables.push_back((*items.buttons)[i]);
    }
}

void BeardsAndGlassesManager::AvailableUnlockables() {
    // AddAffordable only appends, so without this old entries would pile up and keep the badge
    // lit.
    unlockables.clear();
    const int stars = SaveManager::LoadKey(SaveKeys::starCount);
    if (SaveManager::LoadKey(SaveKeys::UnlockedGender(0)) == 1) {
        for (Category c :
             {Category::Beard, Category::Glasses, Category::Shirt, Category::Hairstyle, Category::HairColor})
            AddAffordable(ItemsOf(c, false), stars);
    } else if (SaveManager::LoadKey(SaveKeys::UnlockedGender(1)) == 1) {
        // Beards are left out of the female list, since EquipPurchaseBeard refuses them for her.
        for (Category c : {Category::Glasses, Category::Shirt, Category::Hairstyle, Category::HairColor})
            AddAffordable(ItemsOf(c, true), stars);
    }
    SetActive(badgeNotification, !unlockables.empty());
}

bool BeardsAndGlassesManager::HasUnlockedAny(Category c) const {
    const Items items = ItemsOf(c, false);
    // Counting starts at 1 because item 0 is a default that Initialize grants; owning it says
    // nothing about the player having unlocked something.
    for (size_t i = 1; i < items.buttons->size(); ++i)
        if (SaveManager::HasKey(items.unlockPrefix + std::to_string(i))) return true;
    return false;
}

bool BeardsAndGlassesManager::HasUnlockedAnyBeard() const {
    return HasUnlockedAny(Category::Beard);
}
bool BeardsAndGlassesManager::HasUnlockedAnyGlasses() const {
    return HasUnlockedAny(Category::Glasses);
}
bool BeardsAndGlassesManager::HasUnlockedAnyHairstyle() const {
    return HasUnlockedAny(Category::Hairstyle);
}
bool BeardsAndGlassesManager::HasUnlockedAnyHairColor() const {
    return HasUnlockedAny(Category::HairColor);
}
bool BeardsAndGlassesManager::HasUnlockedAnyShirt() const {
    return HasUnlockedAny(Category::Shirt);
}
