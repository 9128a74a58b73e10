#pragma once

#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

NAMED_ENUM(BrushType, Sphere, HalfSphere, RoundedCube, Stalagmite);
NAMED_ENUM(ActionType, Dig, Add, Paint);

// One edit of the ground.
struct Brush {
    static constexpr float StalagmiteHeight = 8;

    Vec3 Center{0};
    // The radius, in metres.
    float Size = 1;
    // How far the ground moves towards the brush's full shape, from 0 to 1.
    float Opacity = 1;
    // The stratum that the touched ground takes.
    uint8_t Layer = 1;
    BrushType Shape = BrushType::Sphere;
    ActionType Action = ActionType::Dig;

    Bounds Reach() const {
        Bounds reach = Bounds::Around(Center, Vec3(Size));
        if (Shape == BrushType::Stalagmite) {
            reach.Include(Center + Axis::Up * StalagmiteHeight);
        }
        return reach;
    }

    // How far inside the shape the point is; negative outside.
    float DepthAt(Vec3 point) const {
        const Vec3 offset = point - Center;
        switch (Shape) {
            case BrushType::Sphere:
                return Size - glm::length(offset);
            case BrushType::HalfSphere:
                return std::min(Size - glm::length(offset), offset.y);
            case BrushType::RoundedCube:
                return Size / 2 - glm::length(glm::max(glm::abs(offset) - Size / 2, 0.0f));
            case BrushType::Stalagmite:
                return std::min(
                    Size * (1 - offset.y / StalagmiteHeight) - glm::length(Flat(offset)), offset.y);
        }
        return 0;
    }
};
