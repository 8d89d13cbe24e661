// The floor the game's window is measured against: a bare SDL window that clears and presents a frame at
// 60 frames a second, paced as the game paces its own, and does nothing else.
// Usage: vr_floor_window [--window WxH] [--seconds S] [--renderer software|opengl]
#include "engine/time/FramePacer.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Returns 2 on a bad argument or when SDL can't give a window and renderer, and 0 after a full run
// or a closed window.
int main(int argc, char** argv) {
    int width = 540, height = 960;
    double seconds = 10;
    std::string renderer = "software";
    // Arguments are read in pairs of flag and value. A pair that matches no flag, or a size that
    // doesn't give two numbers, falls through to the usage text.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--window") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2)
            continue;
        if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::atof(argv[i + 1]);
            continue;
        }
        if (std::strcmp(argv[i], "--renderer") == 0) {
            renderer = argv[i + 1];
            continue;
        }
        std::fprintf(stderr,
                     "usage: vr_floor_window [--window WxH] [--seconds S] [--renderer software|opengl]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "vr_floor_window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = nullptr;
    if (window && renderer == "software") {
        // Hints go before the renderer is created, since SDL reads them then. This one keeps SDL
        // from showing the software picture through an accelerated renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else if (window) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Covers both failures: without a window neither branch above runs and the renderer stays
    // null.
    if (!r) {
        std::fprintf(stderr, "vr_floor_window: %s\n", SDL_GetError());
        return 2;
    }
    // One sixtieth of a second in nanoseconds.
    engine::FramePacer pacer(std::chrono::nanoseconds(16'666'667));
    auto start = std::chrono::steady_clock::now();
    long frames = 0;
    for (bool quit = false; !quit;) {
        for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
        // Blue alternates between 26 and 27, so each frame differs from the one before.
        SDL_SetRenderDrawColor(r, 11, 10, static_cast<Uint8>(26 + frames % 2), 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        ++frames;
        pacer.Wait();
        // The time is checked after presenting and waiting, so even a limit of 0 seconds shows one
        // frame.
        quit = quit ||
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds;
    }
    std::printf("%ld frames in %.2f s\n", frames,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
