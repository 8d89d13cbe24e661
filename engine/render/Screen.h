#pragma once

namespace engine {

/// The game's logical screen: the portrait reference resolution in which UI, touches and cameras meet.
/// Origin top left, y grows down. A window of any size shows it letterboxed and scaled.
struct Screen {
    static constexpr float width = 1080.f;
    static constexpr float height = 1920.f;
};

} // namespace engine
