#pragma once

#include <map>

#include "engine/render/gl/Program.h"

namespace gl {

// The GPU's copies of things that live in memory. A copy goes when its original has gone.
template <class Original, class Copy>
class Mirror {
public:
    template <class Make>
    Copy& Of(const std::shared_ptr<const Original>& original, Make make) {
        std::unique_ptr<Copy>& copy = _copies[original];
        if (!copy) {
            copy = make();
        }
        return *copy;
    }

    // Null when there is no copy yet.
    Copy* Find(const std::shared_ptr<const Original>& original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? nullptr : found->second.get();
    }

    void Sweep() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Original>, std::unique_ptr<Copy>, std::owner_less<>> _copies;
};

// What every pass shares: shaders, uploaded meshes and pictures, and the frame's figures.
class Device {
public:
    Device();

    FrameStats Stats;

    void BeginFrame();

    // Compiled when it is first used.
    const Program& Use(const std::string& shader, const std::string& switches = "");
    const Texture& TextureOf(const PicturePtr& picture);
    void Draw(const MeshPtr& mesh);
    // One triangle over the whole target, for shaders that need no vertices.
    void DrawEverywhere();

private:
    std::map<std::pair<std::string, std::string>, Program> _programs;
    Mirror<Mesh, Geometry> _meshes;
    Mirror<Picture, Texture> _pictures;
    Name _noVertices{Kind::VertexArray};
};

}  // namespace gl
