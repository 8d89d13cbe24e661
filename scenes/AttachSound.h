#pragma once

namespace engine {
class Scene;
}

/// Gives a built main scene its sound: the club music (`ClubMusic`) on the main camera, playing through
/// the camera's music source and low-pass filter (made with them when the door rig did not), and a click
/// (`GameSounds::Effect::Click`) on every button the scene has now. Calling it again adds nothing twice.
void AttachSound(engine::Scene& scene);
