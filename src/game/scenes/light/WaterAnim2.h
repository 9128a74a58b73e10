#pragma once

#include "engine/render/MeshRenderer.h"

// Makes a water surface ripple by flipping it through a loop of pictures.
class WaterAnim2 final : public Component {
public:
    explicit WaterAnim2(MeshRenderer& surface);

    bool NormalMapOn = true;

    void Increment();

private:
    void Start() override { Run(Flip()); }
    Routine Flip();

    Ref<MeshRenderer> _surface;
    std::vector<Lazy<Picture>> _textures;
    std::vector<Lazy<Picture>> _normalTextures;
    size_t _counter = 0;
};
