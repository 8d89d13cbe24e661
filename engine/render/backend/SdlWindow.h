#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/backend/SdlPainter.h"
#include "engine/render/backend/TtfTextRasterizer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

/// What the window tells the app (input events go to the input backend through the raw handler).
struct WindowEvent {
    enum class Type { Quit, FocusGained, FocusLost, Resized, Minimized, Restored };
    Type type = Type::Quit;
    int width = 0, height = 0; ///< Resized: the new size in window coordinates
};

/// The game's window: portrait, resizable, high-DPI aware, vsynced; the reference screen (1080 x 1920) is
/// shown letterboxed in it, so the painter always draws in reference pixels. Through SDL's OpenGL renderer
/// the painter draws on the GPU; in software frames are drawn by a retained `SoftwarePainter` (sub-pixel
/// precision, smooth edges, only changed tiles repainted) and only the parts that changed are copied into
/// the window's own surface and sent to the display (through SDL's software renderer where the window has
/// no surface to draw in). A frame that changed nothing is not presented again.
class SdlWindow {
public:
    /// Which of SDL's renderers shows the frames.
    enum class RenderPath {
        Auto,     ///< OpenGL on a real GPU; software where OpenGL itself is drawn by the CPU
        Software, ///< our software painter, shown through SDL's software renderer
        OpenGL    ///< SDL's OpenGL renderer, our painter's triangles drawn by it
    };
    /// "auto", "software" or "opengl"; nullopt for anything else.
    static std::optional<RenderPath> ParseRenderPath(std::string_view name);
    static const char* ToString(RenderPath path);

    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Velvet Rope";
        bool vsync = true;
        bool fullscreen = false;
        RenderPath renderPath = RenderPath::Auto;
    };

    /// Opens a window (starting SDL's video), or returns null with a log line when there is no display.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    static std::unique_ptr<SdlWindow> Open() { return Open(Options{}); }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    /// Takes every pending event. Each raw event goes to `raw` first (the input backend); the ones the app
    /// must act on come back as `WindowEvent`s.
    std::vector<WindowEvent> PollEvents(const std::function<void(const SDL_Event&)>& raw = {});

    /// Starts a frame: bars black, the reference area filled with `background`; returns the painter.
    Painter& BeginFrame(Color background = Color::black());
    /// Shows the frame.
    void EndFrame();
    Painter& painter();
    /// Whether frames are drawn in memory (no accelerated renderer).
    bool software() const { return soft_ != nullptr; }
    /// Whether presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }
    /// Seconds between two refreshes of the window's display (1/60 when it does not say).
    double refreshPeriod() const;
    /// Whether the last `EndFrame` showed anything (false when the frame changed nothing).
    bool presented() const { return presented_; }

    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }

    /// A point in window coordinates (as SDL reports mouse positions) to reference pixels.
    Vector2 WindowToReference(Vector2 windowPoint) const;
    /// A touch position given as fractions of the window (0..1) to reference pixels.
    Vector2 NormalizedToReference(Vector2 fraction) const;
    /// The window's size in window coordinates.
    Vector2 windowSize() const;
    const Letterbox& letterbox() const { return letterbox_; }

    /// The reference area of the frame being drawn, at device resolution, as RGBA8. Call before `EndFrame`.
    std::vector<uint8_t> ReadPixels(int& width, int& height);
    bool SavePng(const std::string& path);

    SDL_Window* window() const { return window_; }

private:
    SdlWindow() = default;
    void UpdateLetterbox();
    /// Makes the renderer of `path` (not Auto) on the window; false with a log line when it cannot.
    bool MakeRenderer(RenderPath path, bool vsync);
    /// Copies the rows the software frame changed to the window and presents; false when there were none.
    bool PresentSoftwareFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> gpu_;
    TtfTextRasterizer text_;
    std::unique_ptr<SoftwarePainter> soft_;
    SDL_Texture* frame_ = nullptr; ///< the software frame's texture, with a software renderer
    bool surfaceOnly_ = false;     ///< software frames go straight into the window's surface
    int frameW_ = 0, frameH_ = 0;
    Letterbox letterbox_;
    bool fullscreen_ = false;
    bool videoStarted_ = false;
    bool vsync_ = false;
    bool presented_ = false;
    bool showWhole_ = true; ///< the window lost its picture (new, resized, uncovered): copy all of it
};

} // namespace engine
