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

bool Presentation::Open() {
    if (cl_.headless) return true;
    engine::SdlWindow::Options o;
    o.width = cl_.windowWidth;
    o.height = cl_.windowHeight;
    o.fullscreen = cl_.fullscreen;
    window_ = engine::SdlWindow::Open(o);
    if (!window_) return false;
    engine::SdlWindow* w = window_.get();
    input_ =
        std::make_unique<engine::SdlInputBackend>([w](engine::Vector2 p) { return w->WindowToReference(p); });
    engine::Vector2 size = w->windowSize();
    input_->SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    return true;
}

Presentation::Events Presentation::Poll() {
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
    if (!window_) {
        engine::SceneRenderer::DrawTargets(scene, *targets_);
        return;
    }
    engine::Painter& p = window_->BeginFrame();
    DrawFrame(scene, p, targets_.get(), engine::Time::deltaTime);
    window_->EndFrame();
}

void Presentation::ToggleFullscreen() {
    if (window_) window_->ToggleFullscreen();
}

std::string Presentation::Screenshot(const engine::Scene& scene, const std::string& file) {
    if (window_) {
        engine::Painter& p = window_->BeginFrame();
        DrawFrame(scene, p, targets_.get());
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
