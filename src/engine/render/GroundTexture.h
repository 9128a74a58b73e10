#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Picture.h"

// Things strewn over a ground texture.
struct Speckles {
    int Count = 0;
    // The least and greatest radius, as a share of the texture's side.
    Vec2 Size{0.01f, 0.03f};
    // Width over height: above 1 they lie flat, below 1 they stand.
    float Stretch = 1.25f;
    // Few make shards, many make pebbles.
    int Corners = 7;
    // How strongly they stand out by light and shadow.
    float Relief = 1;
    std::vector<Color> Colors;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(Speckles, Count, Size, Stretch, Corners, Relief, Colors);

// The recipe of one kind of ground.
struct GroundTexture {
    static constexpr int Side = 512;

    // The text key of what it is called.
    std::string Name;
    Color Light;
    Color Dark;
    // How much of the mottling runs in level bands, from 0 to 1.
    float Bands = 0;
    // It is cracked into this many slabs a side; 0 for none.
    Int2 Slabs{0};
    std::vector<Speckles> Strewn;

    // A picture that repeats without seams.
    Picture Generate(int seed) const;
};
FIELDS(GroundTexture, Name, Light, Dark, Bands, Slabs, Strewn);
