#pragma once

namespace engine {
class Scene;
}

/// Gives the door its pictures, once the main scene is built: the bouncer's hands with the ID card and the
/// clipboard (both bouncers), the finger trail, a shake big enough to see, and the backdrop of the ID
/// photo studio. The hands' placeholder sprites are silenced, since the hands renderer paints all they hold.
/// Calling it again changes nothing.
void AttachDoorArt(engine::Scene& scene);
