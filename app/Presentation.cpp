/*
 * Runs the loop's picture and input through one window, or through none when headless. `Open`
 * makes the window, sets the pacer and connects the input; after that `Poll` takes the events and
 * `Present` shows a frame, its wait marking the start of the next. The other methods take a null
 * `window_` as headless, so `Open` has to come before them. Frame times gather in `Present` and
 * reach the disk through `WriteFrameStats`.
 */
#include "app/Presentation.h"

#include "engine/input/backend/SdlInputBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/backend/OffscreenCanvas.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"
#include "engine/render/backend/SdlWindow.h"
#include "engine/time/Time.h"
#include "scenes/FrameDrawing.h"

#include <iostream>

Presentation::Presentation(const CommandLine& commandLine)
    : cl_(commandLine), targets_(std::make_unique<engine::SdlRenderTargetPainters>()) {}

Presentation::~Presentation() = default;

// With vsync at 60 Hz the pacer's period is about 16.67 - 1 = 15.67 ms. A renderer name that does
// not parse falls back to `Auto`.
bool Presentation::Open() {
    if (cl_.headless) return true;
    engine::SdlWindow::Options o;
    o.width = cl_.windowWidth;
    o.height = cl_.windowHeight;
    o.fullscreen = cl_.fullscreen;
    o.renderPath =
        engine::SdlWindow::ParseRenderPath(cl_.renderer).value_or(engine::SdlWindow::RenderPath::Auto);
    window_ = engine::SdlWindow::Open(o);
    if (!window_) return false;
    // Where presenting waits for the display, a period a little shorter than its refresh never holds a
    // frame back; elsewhere the pacer alone keeps the loop at 60 frames a second.
    if (window_->vsync())
        pacer_.SetPeriod(
            std::chrono::nanoseconds(static_cast<long long>(window_->refreshPeriod() * 1e9) - 1'000'000));
    frameStart_ = pacer_.Wait();
    engine::SdlWindow* w = window_.get();
    // The callback keeps a bare pointer to the window. `window_` is declared before `input_` and
    // so destroyed after it, which keeps the pointer good for as long as the callback lives.
    input_ =
        std::make_unique<engine::SdlInputBackend>([w](engine::Vector2 p) { return w->WindowToReference(p); });
    engine::Vector2 size = w->windowSize();
    input_->SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    return true;
}

Presentation::Events Presentation::Poll() {
    // One call can set several flags: focus lost and regained between two polls sets both, without
    // telling which came last.
    Events out;
    if (!window_) return out;
    for (const engine::WindowEvent& e :
         window_->PollEvents([this](const SDL_Event& ev) { input_->Handle(ev); })) {
        using T = engine::WindowEvent::Type;
        switch (e.type) {
        case T::Quit:
            out.quit = true;
            break;
        case T::FocusLost:
        case T::Minimized:
            out.focusLost = true;
            break;
        case T::FocusGained:
        case T::Restored:
            out.focusGained = true;
            break;
        case T::Resized:
            input_->SetWindowSize(e.width, e.height);
            break;
        }
    }
    return out;
}

void Presentation::Present(const engine::Scene& scene) {
    // Headless, only the scene's render targets are drawn and nothing waits, so the pacer does not
    // hold the run back.
    if (!window_) {
        engine::SceneRenderer::DrawTargets(scene, *targets_);
        return;
    }
    engine::Painter& p = window_->BeginFrame();
    DrawFrame(scene, p, targets_.get(), engine::Time::deltaTime);
    window_->EndFrame();
    // Measured after the frame is shown and before the wait, so the sleep is left out but all work
    // since the last wait counts.
    if (!cl_.frameStats.empty())
        frameTimes_.Add(engine::FramePacer::Clock::now() - frameStart_, window_->presented());
    frameStart_ = pacer_.Wait();
}

std::string Presentation::WriteFrameStats() const {
    if (cl_.frameStats.empty() || !window_) return {};
    std::string renderer = window_->software() ? "software" : "opengl";
    if (!frameTimes_.Write(cl_.frameStats, renderer))
        return "cannot write the frame times to " + cl_.frameStats;
    return {};
}

void Presentation::ToggleFullscreen() {
    if (window_) window_->ToggleFullscreen();
}

std::string Presentation::Screenshot(const engine::Scene& scene, const std::string& file) {
    if (window_) {
        engine::Painter& p = window_->BeginFrame();
        DrawFrame(scene, p, targets_.get());
        // Saved before `EndFrame`, because a back buffer cannot be relied on once it has been
        // presented. `EndFrame` runs even when saving fails, to close the frame.
        bool ok = window_->SavePng(file);
        window_->EndFrame();
        return ok ? std::string{} : "screenshot: cannot write " + file;
    }
    bool sized = cl_.windowSizeGiven;
    auto canvas =
        engine::OffscreenCanvas::Create(sized ? cl_.windowWidth : 1080, sized ? cl_.windowHeight : 1920);
    if (!canvas) return "screenshot: cannot make a picture of that size";
    canvas->painter().BeginFrame();
    DrawFrame(scene, canvas->painter(), targets_.get());
    canvas->painter().EndFrame();
    if (!canvas->SavePng(file)) return "screenshot: cannot write " + file;
    return {};
}
