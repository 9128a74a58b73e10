#pragma once

#include <deque>

#include "engine/model/Model.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/View.h"

namespace gl {

// Models drawn once, in three-quarter view, for the interface to show.
class IconAtlas {
public:
    struct Icon {
        const Texture* Page = nullptr;
        Vec2 UvMin{0};
        Vec2 UvMax{1};
    };

    IconAtlas();

    // Drawing a new one leaves another target and view bound.
    const Icon& Find(Device& device, const Model& model);
    // Readies the new icons for being shown small.
    void Finish();

private:
    void Photograph(Device& device, const Model& model) const;

    Target _studio;
    ViewBuffer _viewBuffer;
    std::deque<Texture> _pages;
    std::map<const Model*, Icon> _icons;
    bool _isPageStale = false;
};

}  // namespace gl
