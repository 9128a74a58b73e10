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
        // Of the part of the square that the model takes, with its edge and a margin.
        Vec2 UvMin{0};
        Vec2 UvMax{1};
        // That part's width and height, as shares of the square's side: a long, low model is
        // (1, 0.3).
        Vec2 Share{1};
    };

    IconAtlas();

    // Drawing a new one leaves another target and view bound.
    const Icon& Find(Device& device, const Model& model);
    // Readies the new icons for being shown small.
    void Finish();

private:
    // Returns the share of the square that the model takes.
    Vec2 Photograph(Device& device, const Model& model) const;

    Target _studio;
    ViewBuffer _viewBuffer;
    std::deque<Texture> _pages;
    std::map<const Model*, Icon> _icons;
    bool _isPageStale = false;
};

}  // namespace gl
