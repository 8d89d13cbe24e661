/*
 * Checks that the walks over a scene (objects found by type, update order, a camera's renderers,
 * UI graphics in draw order) answer correctly in the same frame as a change. The fixture builds a
 * small world and UI, and its Walk gathers the lists into one value that can be compared whole.
 * The table test walks once to fill the caches, applies a single mutation and walks again. The
 * other tests cover a change made in the middle of an update, and the version number that tells
 * one scene's structure from another's.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// A renderer that notes each update, so that one object shows in every walk the frame makes: the
// components of a type, the update order and a camera's renderers.
class Probe : public Renderer {
public:
    // Must be set before the first update, which writes through it unchecked. That is why a test
    // adding a Probe by hand sets it in the same statement.
    Names* log = nullptr;

protected:
    void Update() override { log->push_back(gameObject()->name); }
};

// A small world and a small UI, every walk asked once before the change, so that a cache that misses
// the change answers with the old lists.
//
//   World            Probe           UI      Canvas 0
//     A              Probe             G1    Image
//       A1           Probe             Pop   Canvas 5 (not overriding)
//     B              Probe               G2  Image
//   Off (inactive)   Probe             G3    Image
//   Cam              Camera
struct Fixture {
    Scene scene;
    Names updates;
    Camera* cam = nullptr;
    GameObject* a1 = nullptr; ///< kept: some changes move it away from its path

    // Creation order matters: the expected lists run depth first, with siblings in the order they
    // were created here.
    Fixture() {
        Probe* world = AddProbe("World", nullptr);
        AddProbe("A", world->gameObject());
        a1 = AddProbe("A1", Find("World/A"))->gameObject();
        AddProbe("B", world->gameObject());
        // Switched off at once, so it is absent from the lists until a case wakes it or moves
        // something beneath it.
        AddProbe("Off", nullptr)->gameObject()->SetActive(false);
        cam = scene.CreateObject("Cam")->AddComponent<Camera>();
        // The probes keep their default position, so the camera is moved back along z to have them
        // in view; otherwise the rendered lists would not match.
        cam->transform()->SetPosition({0, 0, -10});

        GameObject* ui = scene.CreateObject("UI");
        ui->AddComponent<RectTransform>();
        ui->AddComponent<Canvas>();
        AddImage("G1", ui);
        GameObject* pop = scene.CreateObject("Pop", ui);
        pop->AddComponent<RectTransform>();
        // The order of 5 has no effect until the canvas overrides sorting. Until then G2 is drawn
        // by its place in the tree, between G1 and G3.
        pop->AddComponent<Canvas>()->sortingOrder = 5;
        AddImage("G2", pop);
        AddImage("G3", ui);
    }

    // The probes made here all log into the fixture's one list, so its order is the update order
    // across the whole scene.
    Probe* AddProbe(const std::string& name, GameObject* parent) {
        Probe* p = scene.CreateObject(name, parent)->AddComponent<Probe>();
        p->log = &updates;
        return p;
    }
    void AddImage(const std::string& name, GameObject* parent) {
        GameObject* o = scene.CreateObject(name, parent);
        o->AddComponent<RectTransform>();
        o->AddComponent<Image>();
    }
    GameObject* Find(const std::string& path) { return scene.Find(path); }
    // The path must lead to an existing object, because the result of Find is used unchecked.
    template <class T> T* Get(const std::string& path) { return Find(path)->GetComponent<T>(); }

    // The defaulted comparison covers every member, so one stale list is enough to fail a case.
    struct Walks {
        Names found, updated, rendered, graphics;
        bool a1Active = false;
        bool operator==(const Walks&) const = default;
    };
    Walks Walk() {
        Walks w;
        for (Probe* p : scene.FindObjectsOfType<Probe>()) w.found.push_back(p->gameObject()->name);
        // Emptied right before the update so that the list holds this walk's names only, then
        // copied, because the next walk empties it again.
        updates.clear();
        scene.Update();
        w.updated = updates;
        for (Renderer* r : SceneRenderer::VisibleRenderers(scene, *cam))
            w.rendered.push_back(r->gameObject()->name);
        for (Graphic* g : Canvas::GraphicsInDrawOrder(scene)) w.graphics.push_back(g->gameObject()->name);
        // In the destroy case A1's parent has already been destroyed and the scene updated once
        // since, so this relies on A1 still being readable at this point.
        w.a1Active = a1->activeInHierarchy();
        return w;
    }
};

// GoogleTest finds this by argument-dependent lookup and calls it when a comparison fails; without
// it the message would show the raw bytes of the struct.
void PrintTo(const Fixture::Walks& w, std::ostream* os) {
    auto list = [os](const char* label, const Names& n) {
        *os << label << ":";
        for (const auto& s : n) *os << " " << s;
        *os << "; ";
    };
    list("found", w.found);
    list("updated", w.updated);
    list("rendered", w.rendered);
    list("graphics", w.graphics);
    *os << "A1 " << (w.a1Active ? "active" : "inactive");
}

// The change is applied to a fixture that has been walked once. The expected value is the complete
// result, including the lists the change must leave alone.
struct Mutation {
    const char* what;
    std::function<void(Fixture&)> change;
    Fixture::Walks expected;
};

} // namespace

TEST(SceneWalkCache, EveryWalkSeesEachKindOfChangeInTheSameFrame) {
    const Names all{"World", "A", "A1", "B"};
    const Names drawn{"G1", "G2", "G3"};
    // The expected values in each row stand in the order found, updated, rendered, graphics, and
    // last whether A1 is active.
    const std::vector<Mutation> cases{
        {"nothing changes", [](Fixture&) {}, {all, all, all, drawn, true}},
        {"an object switched off",
         [](Fixture& f) { f.Find("World/A")->SetActive(false); },
         {{"World", "B"}, {"World", "B"}, {"World", "B"}, drawn, false}},
        {"an object switched on",
         [](Fixture& f) { f.Find("Off")->SetActive(true); },
         {{"World", "A", "A1", "B", "Off"},
          {"World", "A", "A1", "B", "Off"},
          {"World", "A", "A1", "B", "Off"},
          drawn,
          true}},
        {"moved under an inactive parent",
         [](Fixture& f) { f.Find("World/A")->transform()->SetParent(f.Find("Off")->transform()); },
         {{"World", "B"}, {"World", "B"}, {"World", "B"}, drawn, false}},
        {"moved to the root",
         [](Fixture& f) { f.Find("World/A")->transform()->SetParent(nullptr); },
         {{"World", "B", "A", "A1"}, {"World", "B", "A", "A1"}, {"World", "B", "A", "A1"}, drawn, true}},
        {"sibling order changed",
         [](Fixture& f) {
             // World's children A, B become B, A, and A1 follows its parent. In the UI, G3 moves
             // ahead of G1, which leaves Pop, and G2 with it, at the end.
             f.Find("World/B")->transform()->SetSiblingIndex(0);
             f.Find("UI/G3")->transform()->SetSiblingIndex(0);
         },
         {{"World", "B", "A", "A1"},
          {"World", "B", "A", "A1"},
          {"World", "B", "A", "A1"},
          {"G3", "G1", "G2"},
          true}},
        {"a component added",
         [](Fixture& f) { f.Find("World/B")->AddComponent<Probe>()->log = &f.updates; },
         {{"World", "A", "A1", "B", "B"},
          {"World", "A", "A1", "B", "B"},
          {"World", "A", "A1", "B", "B"},
          drawn,
          true}},
        {"a component disabled (still found, no longer updated or drawn)",
         [](Fixture& f) { f.Get<Probe>("World/A")->SetEnabled(false); },
         {all, {"World", "A1", "B"}, {"World", "A1", "B"}, drawn, true}},
        {"an object created",
         [](Fixture& f) {
             // New becomes A's last child, so it is listed after A1 but before B; G4 becomes the
             // last child of UI and is drawn last.
             f.AddProbe("New", f.Find("World/A"));
             f.AddImage("G4", f.Find("UI"));
         },
         {{"World", "A", "A1", "New", "B"},
          {"World", "A", "A1", "New", "B"},
          {"World", "A", "A1", "New", "B"},
          {"G1", "G2", "G3", "G4"},
          true}},
        {"an object destroyed (inactive at once)",
         [](Fixture& f) {
             // A1 leaves the lists along with its parent, though only A is destroyed by name.
             f.scene.Destroy(f.Find("World/A"));
             f.scene.Destroy(f.Find("UI/G1"));
         },
         {{"World", "B"}, {"World", "B"}, {"World", "B"}, {"G2", "G3"}, false}},
        {"a renderer's sorting order raised",
         [](Fixture& f) { f.Get<Probe>("World")->sortingOrder = 1; },
         {all, all, {"A", "A1", "B", "World"}, drawn, true}},
        {"a graphic disabled",
         [](Fixture& f) { f.Get<Image>("UI/G3")->SetEnabled(false); },
         {all, all, all, {"G1", "G2"}, true}},
        {"a nested canvas disabled",
         [](Fixture& f) { f.Get<Canvas>("UI/Pop")->SetEnabled(false); },
         {all, all, all, {"G1", "G3"}, true}},
        {"a nested canvas overrides its order",
         [](Fixture& f) { f.Get<Canvas>("UI/Pop")->overrideSorting = true; },
         {all, all, all, {"G1", "G3", "G2"}, true}},
        {"a nested canvas overrides its order below its parent",
         [](Fixture& f) {
             // -1 lies below the root canvas's 0, so G2 is drawn first. In the case above, the
             // override alone brings the fixture's order of 5 into force and puts it last.
             auto* pop = f.Get<Canvas>("UI/Pop");
             pop->overrideSorting = true;
             pop->sortingOrder = -1;
         },
         {all, all, all, {"G2", "G1", "G3"}, true}},
    };
    for (const Mutation& m : cases) {
        SCOPED_TRACE(m.what);
        // A new fixture for each case keeps one change from showing in the next.
        Fixture f;
        // The nested canvas shares its parent's order until it overrides it.
        ASSERT_EQ(f.Walk(), (Fixture::Walks{all, all, all, drawn, true}));
        m.change(f);
        EXPECT_EQ(f.Walk(), m.expected);
    }
}

TEST(SceneWalkCache, ABehaviourThatChangesTheSceneInItsUpdateIsSeenByTheRestOfTheFrame) {
    // World's update switches B off and wakes Off; the same frame's walk must not update B, and the
    // lists asked right after must know both changes.
    Fixture f;
    // Fills the caches with the old state; without this the later lists would be built for the
    // first time and could not show a missed change.
    f.Walk();
    struct Switcher : Component {
        Scene* s = nullptr;
        void Update() override {
            s->Find("World/B")->SetActive(false);
            s->Find("Off")->SetActive(true);
        }
    };
    // World comes ahead of A, A1 and B in the update order, so B's turn is still to come when the
    // switch happens.
    f.Find("World")->AddComponent<Switcher>()->s = &f.scene;
    // The walk above left its own names in the list.
    f.updates.clear();
    f.scene.Update();
    EXPECT_EQ(f.updates, (Names{"World", "A", "A1"}))
        << "B went off before its turn; Off woke after the list was made";
    Names found;
    for (Probe* p : f.scene.FindObjectsOfType<Probe>()) found.push_back(p->gameObject()->name);
    EXPECT_EQ(found, (Names{"World", "A", "A1", "Off"}));
    EXPECT_FALSE(f.Find("World/B")->activeInHierarchy());
    EXPECT_EQ(f.scene.FindObjectOfType<Switcher>(), f.Find("World")->GetComponent<Switcher>());
}

TEST(SceneWalkCache, TheStructureVersionIsNeverSharedBetweenScenes) {
    // A cache stamped by one scene's number must not be taken for another's, even one made later at the
    // same address.
    std::vector<std::uint64_t> seen;
    for (int i = 0; i < 3; ++i) {
        Scene s;
        seen.push_back(s.structureVersion());
        s.CreateObject("x");
        // Creating an object must change the number, or a cache stamped before it would still look
        // current.
        EXPECT_NE(s.structureVersion(), seen.back());
        seen.push_back(s.structureVersion());
    }
    // Three scenes give six numbers. Sorting puts equal ones side by side, so finding no adjacent
    // pair means that all six differ.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}
