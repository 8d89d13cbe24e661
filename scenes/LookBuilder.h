#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

struct HomeScreenRefs;

/// Builds the bouncer's look: the bouncer sitting in the room (`home.bouncerSpot`), and under `canvas`
/// the look screen ("MainCanvas/LookScreen", inactive until the screen flow opens the home screen or the
/// first gender choice), which carries `BeardsAndGlassesManager` and holds:
///   LookWindow        the look window: Picture (the bouncer again), Genders (Gender 0, Gender 1), Tabs
///                     (Male, Female: the tab icons), Titles, Pages (Hairstyles, Beards, Glasses,
///                     HairColors, Shirts; each with Male and Female: Item 0 ... Item 5), BtnClose
///   GenderSelection   the first-start choice: BtnMale, BtnFemale
void BuildLook(engine::Scene& scene, engine::GameObject* canvas, const HomeScreenRefs& home);
