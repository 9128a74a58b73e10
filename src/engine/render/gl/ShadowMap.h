#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/View.h"

namespace gl {

// The sun's view of what stands around a camera.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _size; }
    // Draws the map and tells the view about it. It leaves another target bound.
    void Draw(Device& device, const ViewBuffer& buffer, View& view) const;

private:
    int _size;
    Texture _depth;
    Name _framebuffer{Kind::Framebuffer};
};

}  // namespace gl
