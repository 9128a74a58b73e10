/*
 * Keeps the diggable ground in step with its meshes and its stored form. An edit writes to the
 * field at once but only marks the kept meshes near it as stale; meshing waits until a chunk's
 * surface is next asked for. The edit also notes which chunks to store, and saving stages those as
 * compressed bytes under keys made of their coordinates. Loading reads such keys back into the
 * field and drops the meshes.
 */
#include "engine/terrain/Terrain.h"

#include <zstd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/SaveStore.h"

namespace {

// A sample shapes the cells on either side of it, and the shading of the next ones.
constexpr int SampleInfluence = 2;

std::string Pack(const GroundChunk& chunk) {
    std::string packed(ZSTD_compressBound(sizeof chunk), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), &chunk, sizeof chunk, 1));
    return packed;
}

bool Unpack(std::string_view packed, GroundChunk& chunk) {
    // Zstd's error codes are huge numbers, so this one comparison turns away both damaged data and
    // a chunk of another size.
    return ZSTD_decompress(&chunk, sizeof chunk, packed.data(), packed.size()) == sizeof chunk;
}

std::optional<Int3> ParseChunk(std::string_view text) {
    const std::vector<std::string_view> numbers = Split(text, ',');
    Int3 chunk{0};
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<int> number =
            numbers.size() == 3 ? ParseInt(numbers[axis]) : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        chunk[axis] = *number;
    }
    return chunk;
}

}  // namespace

void Terrain::Edit(const Brush& brush) {
    const GridBox changed = _field.Apply(brush);
    if (changed.IsEmpty()) {
        return;
    }
    GroundField::ChunksOf(changed).Each([this](Int3 chunk) {
        // Save dereferences what Find returns, so a chunk that the field does not hold must stay
        // off the list.
        if (_field.Find(chunk)) {
            _unsaved.insert({chunk.x, chunk.y, chunk.z});
        }
    });
    const GridBox influenced = changed.Grown(SampleInfluence);
    GroundField::ChunksOf(influenced).Each([this](Int3 chunk) {
        const auto kept = _surfaces.find(KeyOf(chunk));
        if (kept != _surfaces.end()) {
            kept->second.IsStale = true;
        }
    });
    OnChanged.Raise({_field.PositionOf(influenced.Min), _field.PositionOf(influenced.Max)});
}

const Terrain::Surface& Terrain::SurfaceOf(Int3 chunk) {
    KeptSurface& kept = _surfaces[KeyOf(chunk)];
    kept.IsInUse = true;
    if (kept.IsStale) {
        MeshChunk(_field, chunk, kept);
        kept.MadeFrom = ++_revision;
        kept.IsStale = false;
    }
    return kept;
}

void Terrain::ForgetIdleSurfaces() {
    // A surface asked for since the last call survives this one, and goes at the next unless it is
    // asked for again.
    std::erase_if(_surfaces, [](const auto& entry) { return !entry.second.IsInUse; });
    for (auto& [key, kept] : _surfaces) {
        kept.IsInUse = false;
    }
}

void Terrain::Save(SaveStore& store, const std::string& prefix) {
    for (const auto& [x, y, z] : _unsaved) {
        store.Stage(fmt::format("{}{},{},{}", prefix, x, y, z), Pack(*_field.Find({x, y, z})));
    }
    _unsaved.clear();
}

void Terrain::Load(const SaveStore& store, const std::string& prefix) {
    store.Each(prefix, [&](std::string_view key, std::string_view packed) {
        const std::optional<Int3> place = ParseChunk(key.substr(prefix.size()));
        GroundChunk chunk;
        if (place && _field.PlotChunks().Contains(*place) && Unpack(packed, chunk)) {
            _field.Touch(*place) = chunk;
        } else {
            Log::Error("The stored ground {} cannot be used", key);
        }
    });
    // The revision count runs on, so a mesh made after loading shares no number with one made
    // before.
    _surfaces.clear();
}
