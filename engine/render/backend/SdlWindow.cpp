#include "engine/render/backend/SdlWindow.h"

#include "engine/platform/Log.h"
#include "engine/render/backend/PngFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& o) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    w->videoStarted_ = true;
    // With no display SDL falls back on its offscreen driver, whose window nobody can see; a player
    // must hear that there is no display instead of watching nothing happen. Asked for by name
    // (SDL_VIDEODRIVER), a driver without a screen is taken: tests run on it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && *asked)) {
        Log::Error(std::string("Window: no display to open a window on (SDL chose its ") + driver +
                   " driver)");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width > 0 ? o.width : 540, o.height > 0 ? o.height : 960, flags);
    if (!w->window_) {
        Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
        return nullptr;
    }
    w->fullscreen_ = o.fullscreen;
    RenderPath path = o.renderPath;
    if (path == RenderPath::Auto) {
        // Without a GPU (Mesa's llvmpipe, a virtual display) OpenGL is the CPU drawing every triangle of
        // every frame again; our painter repaints only what changed and wins by far. A machine without a
        // render node has no GPU to ask; elsewhere OpenGL says who draws it.
        path = RenderPath::Software;
        std::error_code ec;
        bool gpu = false;
        for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
            gpu = gpu || e.path().filename().string().rfind("renderD", 0) == 0;
        if (gpu && w->MakeRenderer(RenderPath::OpenGL, o.vsync)) {
            path = RenderPath::OpenGL;
            using GetString = const unsigned char* (*)(unsigned);
            auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
            std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
            for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
                if (renderer.find(cpu) != std::string::npos) path = RenderPath::Software;
            if (path == RenderPath::Software) {
                Log::Info("Window: OpenGL is drawn by the CPU here (" + renderer + "); drawing in software");
                SDL_DestroyRenderer(w->renderer_);
                w->renderer_ = nullptr;
            }
        }
    }
    if (path == RenderPath::Software) {
        // Our picture goes into the window's own surface, and only the parts that changed are sent to the
        // display: SDL's software renderer would keep a third full-size copy of the frame and send all of
        // it every frame. (Not through OpenGL: without a GPU that is one more copy by the CPU.)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->surfaceOnly_ = SDL_GetWindowSurface(w->window_) != nullptr;
        if (!w->surfaceOnly_)
            Log::Info(std::string("Window: no surface to draw in (") + SDL_GetError() +
                      "); through SDL's renderer");
    }
    if (!w->surfaceOnly_ && !w->renderer_ && !w->MakeRenderer(path, o.vsync)) {
        if (path == RenderPath::Software || !w->MakeRenderer(RenderPath::Software, o.vsync)) return nullptr;
    }
    SDL_RendererInfo info{};
    bool software = w->surfaceOnly_ ||
                    (SDL_GetRendererInfo(w->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    w->vsync_ = !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (software) {
        w->soft_ = std::make_unique<SoftwarePainter>(1, 1, Vector2{Screen::width, Screen::height}, &w->text_);
        w->soft_->SetRetained(true);
        // With two cores or fewer, painting is most of a frame and the second core would wait while this
        // thread steps and collects the next one: painting it meanwhile is worth showing it a frame late.
        // With more, painting is quick and the frame shows at once.
        w->soft_->SetPipelined(w->soft_->threads() <= 2);
    } else {
        w->gpu_ = std::make_unique<SdlPainter>(w->renderer_, w->letterbox_);
    }
    w->UpdateLetterbox();
    return w;
}

std::optional<SdlWindow::RenderPath> SdlWindow::ParseRenderPath(std::string_view name) {
    for (RenderPath p : {RenderPath::Auto, RenderPath::Software, RenderPath::OpenGL})
        if (name == ToString(p)) return p;
    return std::nullopt;
}

const char* SdlWindow::ToString(RenderPath path) {
    switch (path) {
    case RenderPath::Auto:
        return "auto";
    case RenderPath::Software:
        return "software";
    case RenderPath::OpenGL:
        return "opengl";
    }
    return "?";
}

bool SdlWindow::MakeRenderer(RenderPath path, bool vsync) {
    if (path == RenderPath::Software) {
        // SDL would otherwise show the window's surface through an OpenGL texture, which without a GPU
        // is one more full-frame copy by the CPU, and Mesa's memory besides.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        int index = -1;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcmp(info.name, "opengl") == 0)
                index = i;
        }
        renderer_ = SDL_CreateRenderer(window_, index,
                                       SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    if (!renderer_)
        Log::Warning(std::string("Window: no ") + ToString(path) + " renderer (" + SDL_GetError() + ")");
    return renderer_ != nullptr;
}

double SdlWindow::refreshPeriod() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 20)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

SdlWindow::~SdlWindow() {
    gpu_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::UpdateLetterbox() {
    int pw = 0, ph = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
#if SDL_VERSION_ATLEAST(2, 26, 0)
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
#else
        SDL_GetWindowSize(window_, &pw, &ph);
#endif
    }
    Letterbox next = Letterbox::Fit({static_cast<float>(pw), static_cast<float>(ph)});
    bool changed = next.output != letterbox_.output;
    letterbox_ = next;
    if (gpu_ && changed) gpu_->SetLetterbox(letterbox_);
    if (soft_ && (soft_->width() != pw || soft_->height() != ph)) {
        soft_->Resize(pw, ph, letterbox_.reference);
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        if (renderer_)
            frame_ =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        frameW_ = pw;
        frameH_ = ph;
        showWhole_ = true;
    }
}

Painter& SdlWindow::painter() {
    if (soft_) return *soft_;
    return *gpu_;
}

std::vector<WindowEvent> SdlWindow::PollEvents(const std::function<void(const SDL_Event&)>& raw) {
    std::vector<WindowEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (raw) raw(e);
        switch (e.type) {
        case SDL_QUIT:
            out.push_back({WindowEvent::Type::Quit});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({WindowEvent::Type::FocusLost});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({WindowEvent::Type::FocusGained});
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.push_back({WindowEvent::Type::FocusGained});
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.push_back({WindowEvent::Type::FocusLost});
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                out.push_back({WindowEvent::Type::Minimized});
                break;
            case SDL_WINDOWEVENT_RESTORED:
                out.push_back({WindowEvent::Type::Restored});
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                showWhole_ = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                showWhole_ = true;
                UpdateLetterbox();
                out.push_back({WindowEvent::Type::Resized, e.window.data1, e.window.data2});
                break;
            case SDL_WINDOWEVENT_CLOSE:
                out.push_back({WindowEvent::Type::Quit});
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    return out;
}

Painter& SdlWindow::BeginFrame(Color background) {
    UpdateLetterbox();
    Painter& p = painter();
    p.BeginFrame();
    p.Clear(Color::black());
    if (soft_) {
        p.FillRect({0, 0, letterbox_.reference.x, letterbox_.reference.y},
                   {background.r, background.g, background.b, 1});
        return p;
    }
    Box vp = letterbox_.viewport();
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(std::lround(background.r * 255)),
                           static_cast<Uint8>(std::lround(background.g * 255)),
                           static_cast<Uint8>(std::lround(background.b * 255)), 255);
    SDL_FRect r{vp.x, vp.y, vp.width, vp.height};
    SDL_RenderFillRectF(renderer_, &r);
    return p;
}

void SdlWindow::EndFrame() {
    if (soft_ && soft_->pipelined()) {
        // Still on the frame before, which is shown now while this one is painted.
        soft_->FinishPicture();
        presented_ = PresentSoftwareFrame();
        soft_->EndFrame();
        return;
    }
    if (soft_) {
        soft_->EndFrame();
        presented_ = PresentSoftwareFrame();
        return;
    }
    painter().EndFrame();
    SDL_RenderPresent(renderer_);
    presented_ = true;
}

bool SdlWindow::PresentSoftwareFrame() {
    const std::vector<SoftwarePainter::Area>& changed = soft_->damage();
    if (changed.empty() && !showWhole_) return false; // the window shows this very picture already
    SDL_Surface* surface = nullptr;
    int w = frameW_, h = frameH_;
    if (surfaceOnly_) {
        surface = SDL_GetWindowSurface(window_); // a new one after a resize
        if (!surface) return false;
        w = std::min(w, surface->w);
        h = std::min(h, surface->h);
    } else if (!frame_) {
        return false;
    }
    // What changed, kept within the picture and whatever shows it.
    std::vector<SDL_Rect> rects;
    const std::vector<SoftwarePainter::Area> whole{{0, 0, frameW_, frameH_}};
    for (const SoftwarePainter::Area& a : showWhole_ ? whole : changed) {
        int x0 = std::clamp(a.x0, 0, w), x1 = std::clamp(a.x1, x0, w);
        int y0 = std::clamp(a.y0, 0, h), y1 = std::clamp(a.y1, y0, h);
        if (x0 < x1 && y0 < y1) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    showWhole_ = false;
    // The frame its damage tells of. Painting the one being collected here as well would have the main
    // thread paint it, where a window on two cores paints it on another thread while the next is
    // collected, and would show it through the frame before's damage.
    const uint8_t* px = soft_->finishedPixels().data();
    const int stride = frameW_ * 4;
    auto from = [&](const SDL_Rect& r) {
        return px + static_cast<size_t>(r.y) * stride + static_cast<size_t>(r.x) * 4;
    };
    if (surface) {
        for (const SDL_Rect& r : rects)
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGBA32, from(r), stride, surface->format->format,
                              static_cast<uint8_t*>(surface->pixels) +
                                  static_cast<size_t>(r.y) * surface->pitch +
                                  static_cast<size_t>(r.x) * surface->format->BytesPerPixel,
                              surface->pitch);
        if (!rects.empty() &&
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
            Log::Warning(std::string("Window: cannot show the frame: ") + SDL_GetError());
        return !rects.empty();
    }
    // SDL's software renderer draws into the window's own surface, which keeps its pixels from one
    // present to the next: what did not change need not be copied again.
    for (const SDL_Rect& r : rects) {
        SDL_UpdateTexture(frame_, &r, from(r), stride);
        SDL_RenderCopy(renderer_, frame_, &r, &r);
    }
    SDL_RenderPresent(renderer_);
    return true;
}

void SdlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
    UpdateLetterbox();
}

Vector2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::WindowToReference(Vector2 p) const {
    Vector2 ws = windowSize();
    float kx = ws.x > 0 ? letterbox_.output.x / ws.x : 1, ky = ws.y > 0 ? letterbox_.output.y / ws.y : 1;
    return letterbox_.ToReference({p.x * kx, p.y * ky});
}

Vector2 SdlWindow::NormalizedToReference(Vector2 f) const {
    return letterbox_.ToReference({f.x * letterbox_.output.x, f.y * letterbox_.output.y});
}

std::vector<uint8_t> SdlWindow::ReadPixels(int& width, int& height) {
    Box vp = letterbox_.viewport();
    SDL_Rect r{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
               static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    width = r.w;
    height = r.h;
    if (soft_) {
        r.w = std::min(r.w, soft_->width() - r.x);
        r.h = std::min(r.h, soft_->height() - r.y);
        width = std::max(0, r.w);
        height = std::max(0, r.h);
        std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            std::copy_n(soft_->pixels().data() + (static_cast<size_t>(y + r.y) * soft_->width() + r.x) * 4,
                        static_cast<size_t>(width) * 4, out.data() + static_cast<size_t>(y) * width * 4);
        return out;
    }
    SDL_RenderFlush(renderer_);
    std::vector<uint8_t> out(static_cast<size_t>(std::max(0, r.w)) * std::max(0, r.h) * 4);
    if (out.empty() ||
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, out.data(), r.w * 4) != 0) {
        Log::Error(std::string("Window: cannot read the frame: ") + SDL_GetError());
        width = height = 0;
        return {};
    }
    return out;
}

bool SdlWindow::SavePng(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> px = ReadPixels(w, h);
    if (px.empty()) return false;
    return PngFile::Write(path, w, h, px);
}

} // namespace engine
