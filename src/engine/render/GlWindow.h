#pragma once

#include "engine/core/Math.h"

struct SDL_Window;

// An OpenGL ES 3 context, in a window or out of sight. It must outlive whatever draws with it.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    GlWindow(Kind kind, const char* title, Int2 size);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // In the coordinates of the mouse, which on a dense display are not pixels.
    Int2 Size() const;
    Int2 Pixels() const;
    void Swap();

private:
    [[noreturn]] void Fail(const char* what);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
