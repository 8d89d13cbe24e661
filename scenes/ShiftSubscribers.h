#pragma once

namespace engine {
class Scene;
}

/// Connects everything that answers to the shift: the screens, the bouncer's hands and the camera, the
/// sounds, progression and money, the results, the ads' hints and footer, the rating prompt, analytics
/// and the daily challenges. The shift itself only publishes (see `GameManager`'s signals).
///
/// The connection order is the order they act in, and it is what the player and the save rely on: at the
/// end of a shift the hint goes first, then the used-up job offer is deleted, the rating prompt counts,
/// the milestone is logged (before the level's stars are first saved), the level is recorded and saved,
/// and only then does the results window open and fill. Call once per scene, after every screen is
/// built; the subscriptions go with the scene. The shift's signals are shared, so only one scene at a time
/// may be connected: a second one alive beside it would answer every event twice.
void ConnectShiftSubscribers(engine::Scene& scene);
