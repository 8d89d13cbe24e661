/*
 * Puts a figure renderer on the scene's clients, and wraps the client builder of each game
 * controller so that clients built later are dressed as well.
 */
#include "scenes/ClientArt.h"

#include "scenes/ClientPrefab.h"
#include "game/clients/People.h"
#include "game/clients/draw/ClientFigureRenderer.h"
#include "game/shift/GameController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

ClientFigureRenderer* AttachClientFigure(engine::GameObject& client) {
    if (auto* existing = client.GetComponent<ClientFigureRenderer>()) return existing;
    return client.AddComponent<ClientFigureRenderer>();
}

void AttachClientArt(engine::Scene& scene) {
    for (People* p : scene.FindObjectsOfType<People>(true)) AttachClientFigure(*p->gameObject());

    for (GameController* gc : scene.FindObjectsOfType<GameController>(true)) {
        // The earlier builder is copied into the wrapper. Attaching twice nests the wrappers,
        // which does no harm because AttachClientFigure returns the renderer already there.
        auto inner = gc->clientPrefab;
        // The wrapper keeps this pointer, so the scene must outlive the builder.
        engine::Scene* s = &scene;
        gc->clientPrefab = [inner, s](engine::GameObject* parent, const std::string& name) -> People* {
            People* p = inner ? inner(parent, name) : nullptr;
            if (!p)
                if (engine::GameObject* o = BuildClient(*s, parent, name)) p = o->GetComponent<People>();
            if (p) AttachClientFigure(*p->gameObject());
            return p;
        };
    }
}
