#pragma once

#include "app/CommandLine.h"
#include "app/FrameTimes.h"
#include "engine/time/FramePacer.h"

#include <memory>
#include <string>

namespace engine {
class OffscreenCanvas;
class SdlInputBackend;
class SdlRenderTargetPainters;
class SdlWindow;
class Scene;
} // namespace engine

/// What the player sees and touches: the window with its input, or nothing at all when headless. Draws
/// frames and writes screenshots (through the software renderer when headless).
class Presentation {
public:
    explicit Presentation(const CommandLine& commandLine);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    /// Opens the window unless headless. False when a window was asked for and none could be opened.
    bool Open();
    bool headless() const { return !window_; }

    struct Events {
        bool quit = false;
        bool focusLost = false;
        bool focusGained = false;
    };
    /// Takes the window's events, feeding input events to the input layer.
    Events Poll();
    /// Draws and shows a frame (window only), then sleeps to the next frame's deadline.
    void Present(const engine::Scene& scene);
    void ToggleFullscreen();
    /// Writes the current frame of `scene` as PNG: the window's picture, or a software picture of the
    /// size the command line gives (the reference 1080 x 1920 when none). Empty string, or the reason.
    std::string Screenshot(const engine::Scene& scene, const std::string& file);

    /// Writes the frame times asked for with --frame-stats; the reason when it cannot.
    std::string WriteFrameStats() const;

private:
    const CommandLine& cl_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::SdlInputBackend> input_;
    std::unique_ptr<engine::SdlRenderTargetPainters> targets_;
    engine::FramePacer pacer_{std::chrono::nanoseconds(16'666'667)};
    engine::FramePacer::Clock::time_point frameStart_{};
    FrameTimes frameTimes_;
};
