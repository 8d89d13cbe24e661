/*
 * Builds everything around the bouncer's appearance: the figure in the room, the look window with
 * its tabs and item pages, and the first-start gender choice. BuildLook creates the manager and
 * its prices first, and then the helpers fill the manager's lists with the buttons, pages and
 * icons they make. Those lists are matched by index, gender 0 being male and 1 female, and
 * sections running in the order of kCategories. Taps go to the manager's methods. Both figures are
 * built on one set of materials, which is how the room and the window stay alike.
 */
#include "scenes/LookBuilder.h"

#include "game/home/BeardsAndGlassesManager.h"
#include "game/home/BouncerLook.h"
#include "game/home/IconRow.h"
#include "game/home/MaterialImage.h"
#include "game/home/SavedCounterLabel.h"
#include "game/home/draw/BouncerArt.h"
#include "game/ui/SplashScreen.h"
#include "game/ui/UIManager.h"
#include "scenes/HomeScreens.h"
#include "scenes/RoomBuilder.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/SubscriptionHolder.h"

#include "engine/locale/Localization.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;

namespace {

constexpr int kItems = BouncerArt::kItems;

/// The materials every picture of the bouncer shares, so one change shows everywhere.
struct LookMaterials {
    std::shared_ptr<engine::Material> hair = engine::Material::Create("Hair", "Sprite");
    std::shared_ptr<engine::Material> shortHair = engine::Material::Create("ShortHair", "Sprite");
    std::shared_ptr<engine::Material> face = engine::Material::Create("Face", "Sprite");
    std::shared_ptr<engine::Material> faceFem = engine::Material::Create("FaceFem", "Sprite");
    std::shared_ptr<engine::Material> shirt = engine::Material::Create("Shirt", "Sprite");
    std::shared_ptr<engine::Material> shirtFem = engine::Material::Create("ShirtFem", "Sprite");
};

// Lists the sprite names of one item kind, so "face_m_" gives "face_m_0", "face_m_1" and so on up
// to kItems - 1. The position in the list is the item's index.
std::vector<std::string> Names(const std::string& prefix) {
    std::vector<std::string> out;
    for (int i = 0; i < kItems; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Adds one picture that fills its parent. With a material it also gets a MaterialImage tied to
// that material; with null it stays a plain picture, as the body and the glasses do.
GameObject* Layer(UiBuilder& ui, GameObject* parent, const std::string& name, const std::string& sprite,
                  const std::shared_ptr<engine::Material>& material = nullptr) {
    GameObject* o = ui.Stretch(name, parent);
    ui.Picture(o, sprite);
    if (material) o->AddComponent<MaterialImage>()->material = material;
    return o;
}

// Builds all variants of one item kind on top of each other under a common holder and returns them
// by item index. Only variant 0 starts switched on, so a figure is complete before any saved look
// is applied.
std::vector<GameObject*> Meshes(UiBuilder& ui, GameObject* parent, const std::string& name,
                                const std::string& sprite,
                                const std::shared_ptr<engine::Material>& material) {
    GameObject* holder = ui.Stretch(name, parent);
    std::vector<GameObject*> out;
    for (int i = 0; i < kItems; ++i) {
        GameObject* o =
            Layer(ui, holder, name + " " + std::to_string(i), sprite + std::to_string(i), material);
        o->SetActive(i == 0);
        out.push_back(o);
    }
    return out;
}

/// One picture of the bouncer: the male and the female model, each in its layers.
BouncerLook* BuildBouncerModel(UiBuilder& ui, GameObject* parent, const LookMaterials& m) {
    GameObject* model = ui.Stretch("Bouncer", parent);
    auto* look = model->AddComponent<BouncerLook>();
    // The loop index is the gender number, so genderedBouncers holds the male body at 0 and the
    // female one at 1. Only the male body starts switched on.
    for (int g = 0; g < 2; ++g) {
        const bool female = g == 1;
        const std::string sx = female ? "f" : "m";
        GameObject* body = ui.Stretch(female ? "Female" : "Male", model, !female);
        look->genderedBouncers.push_back(body);
        Layer(ui, body, "Body", "bouncer_body_" + sx);
        // Shirts and faces use a single layer whose texture can be exchanged through the shared
        // material, unlike hair, beards and glasses, which have one object per item.
        Layer(ui, body, "Shirt", "shirt_" + sx + "_0", female ? m.shirtFem : m.shirt);
        Layer(ui, body, "Face", "face_" + sx + "_0", female ? m.faceFem : m.face);
        // Beards exist on the male model only and use the short hair material, so their colour can
        // differ from that of the main hair.
        if (!female) look->beardMeshes = Meshes(ui, body, "Beards", "beard_", m.shortHair);
        (female ? look->hairstyleMeshesFem : look->hairstyleMeshes) =
            Meshes(ui, body, "Hairstyles", "hair_" + sx + "_", m.hair);
        (female ? look->glassesMeshesFem : look->glassesMeshes) =
            Meshes(ui, body, "Glasses", "glasses_", nullptr);
    }
    look->shirtMaterial = m.shirt;
    look->shirtMaterialFem = m.shirtFem;
    look->faceMaterial = m.face;
    look->faceMaterialFem = m.faceFem;
    // These lists belong to the single-layer parts: the item index picks a texture name here where
    // the other parts pick a mesh.
    look->texturesFace = Names("face_m_");
    look->texturesFaceFem = Names("face_f_");
    look->shirtTextures = Names("shirt_m_");
    look->shirtTexturesFem = Names("shirt_f_");
    // Hair comes first and short hair second; each has its own colour list below.
    look->hairMaterials = {m.hair, m.shortHair};
    look->hairColors = BouncerArt::HairColors();
    look->shortHairColors = BouncerArt::ShortHairColors();
    return look;
}

// Describes one section of the look window: its page name, title key, icon prefix and the genders
// that have items in it.
struct Category {
    const char* page;
    const char* title;
    const char* icon; ///< the item sprite prefix, "" for the colour swatches
    bool male, female;
};
// The order is fixed. The section index also selects the tab sprite, the price list, the equip
// method and the button list in BuildLookWindow, so a new or moved row needs the same change in
// each of them.
const Category kCategories[] = {{"Hairstyles", "HAIRSTYLES", "look_hair_", true, true},
                                {"Beards", "BEARDS", "look_beard_", true, false},
                                {"Glasses", "GLASSES", "look_glasses_", true, true},
                                {"HairColors", "HAIR COLOR", "", true, true},
                                {"Shirts", "SHIRTS", "look_shirt_", true, true}};

/// A row of item buttons: the picture, child 0 the equipped mark, child 1 the lock with the star price.
std::vector<GameObject*> ItemButtons(UiBuilder& ui, GameObject* variant, const Category& c, bool female,
                                     const std::vector<int>& prices, bool vip,
                                     const std::function<void(int)>& onTap) {
    std::vector<GameObject*> out;
    const std::string sx = female ? "f" : "m";
    const auto hair = BouncerArt::HairColors();
    for (int i = 0; i < kItems; ++i) {
        // Three items to a row: item 4 is in column 1 of row 1, which gives x = 60 + 330 + 10 =
        // 400 and y = 290.
        const float x = 60.f + static_cast<float>(i % 3) * 330.f, y = static_cast<float>(i / 3) * 290.f;
        GameObject* b = ui.Box("Item " + std::to_string(i), variant, {0.f, 0.f}, {210, 210}, {x + 10, y});
        const bool swatch = std::string(c.icon).empty();
        // Joins prefix, gender and index, for instance "look_hair_" with "m" and 3 into
        // "look_hair_m_3". Swatches share one sprite and are told apart by tint, so there must be
        // a hair colour for each item.
        engine::Button* button = ui.Button(b, swatch ? "look_swatch" : c.icon + sx + "_" + std::to_string(i));
        if (swatch) b->GetComponent<engine::Image>()->color = hair[static_cast<size_t>(i)];
        // The callback and the index are copied into the listener, because both are gone once this
        // function returns.
        button->onClick.AddListener([onTap, i] { onTap(i); });
        ui.Picture(ui.Box("Equipped", b, {1.f, 0.f}, {70, 70}, {6, -6}, false), "home_check");
        GameObject* lock = ui.Box("Lock", b, {0.5f, 1.f}, {170, 56}, {0, 20});
        ui.Picture(lock, "home_pill");
        // In a section with a VIP item, that item's label reads VIP in yellow and its entry in the
        // price list is not shown.
        const bool isVip = vip && i == BeardsAndGlassesManager::kVipItem;
        ui.Bold(ui.Stretch("Text", lock),
                isVip ? "VIP" : "★ " + std::to_string(prices[static_cast<size_t>(i)]), 34,
                engine::Text::Alignment::MiddleCenter,
                isVip ? engine::Color::Hex(0xffd23a) : engine::Color::white());
        out.push_back(b);
    }
    return out;
}

// Builds the look window, switched off, and registers its parts with the manager. The manager's
// prices must be set beforehand, since the labels are written from them here and only once.
void BuildLookWindow(UiBuilder& ui, GameObject* screen, BeardsAndGlassesManager* m, const LookMaterials& mats,
                     UIManager* uim) {
    GameObject* window = ui.Stretch("LookWindow", screen, false);
    ui.Image(window, "screen_scrim");
    GameObject* card = ui.Box("Card", window, {0.5f, 0.f}, {1020, 1780}, {0, 110});
    ui.Picture(card, "dialog_card");
    ui.Bold(ui.Box("Title", window, {0.5f, 0.f}, {700, 90}, {0, 150}), engine::Localization::Get("YOUR LOOK"),
            64);
    GameObject* stars = ui.Box("Stars", window, {0.f, 0.f}, {250, 80}, {70, 160});
    ui.Picture(stars, "home_counter_stars");
    auto* starLabel = stars->AddComponent<SavedCounterLabel>();
    // The label is tied to the saved star count by this key and shows it as a plain number, not as
    // money.
    starLabel->key = "StarCount";
    starLabel->asMoney = false;
    starLabel->text = ui.Bold(ui.Box("Text", stars, {0.f, 0.5f}, {150, 70}, {84, 0}), "", 40,
                              engine::Text::Alignment::MiddleLeft);
    ui.Button(ui.Box("BtnClose", window, {1.f, 0.f}, {100, 100}, {-60, 150}), "button_close")
        ->onClick.AddListener([uim] {
            // The manager pointer may be null in a scene built without a UIManager; closing then
            // does nothing.
            if (uim) uim->CloseLookView();
        });

    GameObject* picture = ui.Box("Picture", window, {0.5f, 0.f}, {560, 700}, {-120, 260});
    ui.Picture(picture, "look_stage");
    GameObject* figure = ui.Box("Figure", picture, {0.5f, 1.f}, {440, 600}, {0, -40});
    BuildBouncerModel(ui, figure, mats);

    GameObject* genders = ui.Box("Genders", window, {1.f, 0.f}, {220, 520}, {-70, 330});
    // Button g passes g on as the gender number, and the same number picks its price and its place
    // in genderButtons.
    for (int g = 0; g < 2; ++g) {
        GameObject* b =
            ui.Box("Gender " + std::to_string(g), genders, {0.5f, 0.f}, {200, 200}, {0, g * 250.f});
        ui.Button(b, g == 0 ? "look_gender_m" : "look_gender_f")->onClick.AddListener([m, g] {
            m->EquipPurchaseGender(g);
        });
        GameObject* lock = ui.Box("Lock", b, {0.5f, 1.f}, {170, 56}, {0, 20});
        ui.Picture(lock, "home_pill");
        ui.Bold(ui.Stretch("Text", lock), "★ " + std::to_string(m->pricesGender[static_cast<size_t>(g)]), 34);
        m->genderButtons.push_back(b);
    }

    GameObject* tabs = ui.Box("Tabs", window, {0.5f, 0.f}, {960, 140}, {0, 1000});
    // One tab holder per gender, the male one switched on. All five icons are created in the male
    // holder, and the female holder starts empty.
    for (int h = 0; h < 2; ++h) {
        GameObject* holder = ui.Box(h == 0 ? "Male" : "Female", tabs, {0.5f, 0.5f}, {960, 140}, {}, h == 0);
        holder->AddComponent<IconRow>();
        m->sectionIconHolders.push_back(holder->transform());
    }
    const char* kTabSprites[] = {"look_hair_m_3", "look_beard_m_3", "look_glasses_m_2", "look_swatch",
                                 "look_shirt_m_3"};
    for (int s = 0; s < 5; ++s) {
        // Tabs are 150 wide and 186 apart: the last one starts at 30 + 4 * 186 = 774 and ends at
        // 924, inside the 960 wide row.
        GameObject* icon = ui.Box("Tab " + std::to_string(s), m->sectionIconHolders[0]->gameObject(),
                                  {0.f, 0.5f}, {150, 130}, {30.f + s * 186.f, 0});
        ui.Button(icon, kTabSprites[s])->onClick.AddListener([m, s] { m->ChangeSwagSection(s); });
        m->sectionIcons.push_back(icon->GetComponent<engine::Image>());
    }
    GameObject* titles = ui.Box("Titles", window, {0.5f, 0.f}, {900, 70}, {0, 1150});
    GameObject* pages = ui.Box("Pages", window, {0.5f, 0.f}, {1040, 580}, {0, 1250});
    // Pointers to the manager's own price lists, in section order, so that the loop can pick one
    // by index.
    std::vector<int>* prices[] = {&m->pricesHairstyles, &m->pricesBeard, &m->pricesGlasses,
                                  &m->pricesHairColors, &m->pricesShirt};
    for (int s = 0; s < 5; ++s) {
        const Category& c = kCategories[s];
        GameObject* title = ui.Stretch(c.page, titles, false);
        ui.Bold(title, engine::Localization::Get(c.title), 50, engine::Text::Alignment::MiddleCenter,
                engine::Color::Hex(0xffd23a));
        m->titles.push_back(title);
        GameObject* page = ui.Stretch(c.page, pages, false);
        m->swagSections.push_back(page);
        // Sections 2 and 4, glasses and shirts, are the ones that contain a VIP item.
        const bool vip = s == 2 || s == 4;
        // Turns a tap on item i into the equip call of this section. The section number is
        // captured by value, so each page keeps its own after the loop has moved on.
        auto tap = [m, s](int i) {
            switch (s) {
            case 0:
                m->EquipPurchaseHairstyle(i);
                break;
            case 1:
                m->EquipPurchaseBeard(i);
                break;
            case 2:
                m->EquipPurchaseGlasses(i);
                break;
            case 3:
                m->EquipPurchaseHairColor(i);
                break;
            default:
                m->EquipPurchaseShirt(i);
                break;
            }
        };
        for (int g = 0; g < 2; ++g) {
            // Both variants are created even when a gender has no items, so Male stays child 0 and
            // Female child 1 on every page. The female Beards variant is left empty.
            GameObject* variant = ui.Stretch(g == 0 ? "Male" : "Female", page, false);
            if ((g == 0 && !c.male) || (g == 1 && !c.female)) continue;
            auto buttons = ItemButtons(ui, variant, c, g == 1, *prices[s], vip, tap);
            std::vector<GameObject*>* lists[2][5] = {{&m->hairstyleButtons, &m->beardsButtons,
                                                      &m->glassesButtons, &m->hairColorButtons,
                                                      &m->shirtButtons},
                                                     {&m->hairstyleButtonsFem, nullptr, &m->glassesButtonsFem,
                                                      &m->hairColorButtonsFem, &m->shirtButtonsFem}};
            // The table is indexed by gender and then by section. Its one null entry stands for
            // female beards, which the check above already skips.
            if (auto* list = lists[g][s]) *list = buttons;
        }
    }
    if (uim) uim->lookWindow = window;
}

// Builds the first-start choice as a switched-off layer over the look screen. The two buttons call
// SelectGender, not the EquipPurchaseGender used by the priced buttons in the look window.
void BuildGenderSelection(UiBuilder& ui, GameObject* screen, BeardsAndGlassesManager* m) {
    GameObject* choice = ui.Stretch("GenderSelection", screen, false);
    ui.Image(choice, "look_gender_backdrop");
    ui.Bold(ui.Box("Title", choice, {0.5f, 0.f}, {960, 120}, {0, 300}),
            engine::Localization::Get("CHOOSE YOUR BOUNCER"), 70);
    const char* names[] = {"BtnMale", "BtnFemale"};
    const char* labels[] = {"HIM", "HER"};
    for (int g = 0; g < 2; ++g) {
        // Offsets of -240 and 240 with a width of 440 leave a gap of 40 between the two buttons.
        GameObject* b =
            ui.Box(names[g], choice, {0.5f, 0.f}, {440, 600}, {(g == 0 ? -1.f : 1.f) * 240.f, 560});
        ui.Button(b, g == 0 ? "look_choice_m" : "look_choice_f")->onClick.AddListener([m, g] {
            m->SelectGender(g);
        });
        ui.Bold(ui.Box("Label", b, {0.5f, 1.f}, {400, 90}, {0, 110}), engine::Localization::Get(labels[g]),
                64);
    }
    m->genderSelection = choice;
}

/// The first launch's hand-offs: the splash's end shows the choice, and the choice goes on with the launch
/// as the splash does for a player whose gender is known. The splash finds the object by its tag.
void WireFirstLaunch(engine::Scene& scene) {
    GameObject* wiring = scene.CreateObject("GenderChoice");
    wiring->tag = "GenderChoice";
    auto* holder = wiring->AddComponent<SubscriptionHolder>();
    // The listener outlives this function and uses the scene later, so the scene must still exist
    // when the splash raises its signal.
    engine::Scene* s = &scene;
    // The connections are stored in the holder on the wiring object instead of in local variables,
    // which would end with this function.
    holder->subscriptions.push_back(
        SplashScreen::genderChoiceNeeded.Connect([s] { HomeScreens::OpenGenderChoice(*s); }));
    holder->subscriptions.push_back(
        BeardsAndGlassesManager::genderChosen.Connect([] { SplashScreen::ContinueLaunch(); }));
}

} // namespace

void BuildLook(engine::Scene& scene, GameObject* canvas, const HomeScreenRefs& home) {
    UiBuilder ui(scene);
    LookMaterials mats;
    UIManager* uim = UIManager::Instance();
    // A static list shared by all figures, set before the first one is built.
    BouncerLook::shirtSleeveColors = BouncerArt::SleeveColors();

    // The bouncer sits in the room.
    if (home.bouncerSpot) {
        // Without a spot in the room this figure is skipped, and the look window still gets its
        // own.
        BuildBouncerModel(ui, home.bouncerSpot, mats);
        if (uim) uim->bouncerOnSofa = home.bouncerSpot;
    }

    GameObject* screen = ui.Stretch("LookScreen", canvas, false);
    auto* m = screen->AddComponent<BeardsAndGlassesManager>();
    // Prices in stars by item index, set before BuildLookWindow because it prints them on the
    // labels: hairstyle 3 reads "★ 14". Item 0 costs nothing in each section. Each list needs an
    // entry for every item, as it is indexed without a check.
    m->pricesHairstyles = {0, 6, 10, 14, 18, 24};
    m->pricesBeard = {0, 5, 8, 12, 16, 22};
    m->pricesGlasses = {0, 5, 8, 12, 16, 0};
    m->pricesHairColors = {0, 4, 6, 8, 10, 12};
    m->pricesShirt = {0, 6, 9, 13, 18, 0};
    m->pricesGender = {25, 25};
    m->matPhone = engine::Material::Create("Phone", "Sprite");
    m->txtGenderPhone = {"phone_male", "phone_female"};
    m->swagGender = {"home_look_m", "home_look_f"};
    // The window is built before the gender choice, which makes the choice the later child of the
    // look screen.
    BuildLookWindow(ui, screen, m, mats, uim);
    BuildGenderSelection(ui, screen, m);
    WireFirstLaunch(scene);
    // The look screen's manager keeps the LOOK button and its badge; it is up whenever the home screen is.
    if (uim) uim->lookScreen = screen;

    if (home.rightButtons) {
        // Relies on the LOOK button being the third of the right-hand buttons and on its glyph
        // being that button's first child. Changing the order in the room's builder would attach
        // this wiring to another button.
        GameObject* swag = home.rightButtons->transform()->GetChild(2)->gameObject();
        m->swagButton = swag->GetComponent<engine::Button>();
        // The button shows the chosen bouncer's face instead of a glyph.
        swag->transform()->GetChild(0)->gameObject()->SetActive(false);
        m->swagButton->onClick.AddListener([uim] {
            if (uim) uim->OpenLookView();
        });
        // The badge starts hidden and is handed to the manager, which can switch it on when there
        // is something to announce.
        m->badgeNotification = ui.Box("Badge", swag, {1.f, 0.f}, {52, 52}, {6, -6}, false);
        ui.Picture(m->badgeNotification, "home_badge");
    }
}
