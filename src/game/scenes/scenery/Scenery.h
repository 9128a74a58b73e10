#pragma once

#include "engine/assets/Localization.h"
#include "engine/model/Model.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/PlayerTypes.h"

// A place in the yard, and the way something there faces.
struct Spot {
    Vec3 At{0};
    float Yaw = 0;
};
FIELDS(Spot, At, Yaw);

// The named places that every location shares.
struct YardPlan {
    static constexpr const char* AssetFile = "tuning/yard.json";

    std::map<std::string, Spot, std::less<>> Spots;

    static const Spot& Find(std::string_view name);
};
FIELDS(YardPlan, Spots);

// How a prop is drawn. Only what is `Near` casts shade; `Low` is for grass, flowers and paving.
NAMED_ENUM(PropKind, Near, Low, Backdrop, Cloud, Water);

// Words on a prop, in its own space.
struct Sign {
    TextKey Text;
    Vec3 At{0};
    Vec2 Size{1, 0.3f};
};
FIELDS(Sign, Text, At, Size);

struct Prop {
    const ::Model* Model = nullptr;
    PropKind Kind = PropKind::Near;
    // A spot of the yard's plan, from which `At` and `Yaw` count.
    std::string On;
    Vec3 At{0};
    float Yaw = 0;
    Vec3 Scale{1};
    Repetition Repeat;
    // What it sounds like underfoot, over a box of that size.
    std::optional<SurfaceType> Surface;
    Vec3 SurfaceSize{1};
    std::optional<::Sign> Sign;
    // Streams all the while, from that point of its own space: steam from a vent.
    const ParticleEffect* Effect = nullptr;
    Vec3 EffectAt{0};

    void AfterRead(const JsonIn& in) const;
};
FIELDS(Prop, Model, Kind, On, At, Yaw, Scale, Repeat, Surface, SurfaceSize, Sign, Effect, EffectAt);

// Props strewn at random over a square ring about the plot. It is the same at every load.
struct Scatter {
    std::vector<const Model*> Models;
    PropKind Kind = PropKind::Near;
    int Count = 0;
    // Ranges: the distance from the centre, the height, and the size.
    Vec2 Ring{0};
    Vec2 Height{0};
    Vec2 Scale{1};
    // The least distance between two of them.
    float Spacing = 0;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(Scatter, Models, Kind, Count, Ring, Height, Scale, Spacing);

// A set of still things, from assets/scenery. A location is dressed with several.
struct Scenery {
    static constexpr const char* AssetFolder = "scenery";

    std::string Name;
    std::vector<Prop> Props;
    std::vector<Scatter> Scatters;
    // Rectangles, from x and z to x and z, in which nothing is strewn.
    std::vector<Vec4> KeepClear;
};
FIELDS(Scenery, Props, Scatters, KeepClear);

// Every prop of the sceneries, each by itself and at its place in the world.
std::vector<Prop> LayOut(const std::vector<const Scenery*>& sceneries);
