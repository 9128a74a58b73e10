/*
 * Opens an SDL window with an OpenGL ES 3 context, or a context out of sight, and reports its
 * size. The constructor works in a fixed order: heap limits and hints, then SDL itself, then the
 * context's attributes, then the window and context. Without a display or a context it throws a
 * `FatalError`, so a finished object has both pointers set.
 */
#include "engine/render/GlWindow.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/Ensure.h"

GlWindow::GlWindow(Kind kind, const char* title, Int2 size) {
    // A software rasteriser frees its work space every frame. If the heap is trimmed each time,
    // drawing is three times slower.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);

    const bool isOffscreen = kind == Kind::Offscreen;
    if (isOffscreen) {
        // Override priority beats an `SDL_VIDEODRIVER` in the environment. Both hints must be set
        // before `SDL_Init` reads them.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") &&
               !SDL_getenv("WAYLAND_DISPLAY")) {
        throw FatalError("there is no display to open a window on");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("cannot reach the display");
    }
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isOffscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("it does not answer");
        Fail("cannot reach the display");
    }
    // SDL reads these when it makes the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the context null too, so one check covers both.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        Fail("OpenGL ES 3 is not available");
    }
    SDL_SetWindowMinimumSize(_window, 480, 270);
    SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

// The destructor does not run when the constructor throws, so SDL is shut down here. The message
// is built before that, while SDL's error text can still be read.
void GlWindow::Fail(const char* what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    SDL_Quit();
    throw FatalError(message);
}

Int2 GlWindow::Size() const {
    Int2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

Int2 GlWindow::Pixels() const {
    Int2 pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    return pixels;
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}
