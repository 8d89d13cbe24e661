#pragma once

#include "engine/scene/Component.h"

class GDPRWindow;

/// The consent steps of every launch: a player who declined analytics or advertising and may be in a
/// consent country (or whose country is not known yet) is asked again, then the consent window's load
/// routine starts. The splash's end takes these steps; until the game has a splash, this component takes
/// them when the main scene starts.
class ConsentAtLaunch : public engine::Component {
public:
    GDPRWindow* window = nullptr;

    static void Begin(GDPRWindow& window);

protected:
    void Start() override;
};
