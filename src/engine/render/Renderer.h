#pragma once

#include <memory>

#include "engine/render/FrameStats.h"
#include "engine/render/Picture.h"

// Draws the running game as it stands: every camera, then the interface. It only reads the game,
// and needs a `GlWindow` for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    FrameStats Draw();
    // Waits until the frame has really been drawn.
    void Finish() const;
    // Copies the frame to the window.
    void Present() const;
    Picture ReadFrame() const;

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};
