/*
 * Answers a scan signal by laying slightly enlarged copies over the meshes of nearby finds, fading
 * them in, holding them, then fading them out and destroying them. One routine drives these
 * stages, and a new signal replaces the scan in progress. The copies and their colours sit in two
 * lists matched by index, so both must be filled and cleared together.
 */
#include "game/tools/throwables/ScanningHandler.h"

#include "engine/assets/Assets.h"
#include "game/events/Tools.h"
#include "game/tools/throwables/ThrowablesSettings.h"

namespace {

// A little larger than the find, so that the part of it in the open is covered too.
constexpr float CopyGrowth = 1.04f;
// Of the rarities, the one that a scan without them shows.
constexpr int PlainRarity = 1;

const ThrowablesSettings& Tuning() {
    return Assets::Settings<ThrowablesSettings>();
}

}  // namespace

void ScanningHandler::OnEnable() {
    Listen(events::ScanBomb::OnScanSignal, &ScanningHandler::OnExplodeScanBomb);
}

void ScanningHandler::OnExplodeScanBomb(Vec3 center, float radius, float time, bool useRarities) {
    _scanRoutine.Stop();
    // A stopped routine doesn't reach its own cleanup, and FillMeshObjects empties the list
    // without destroying anything, so copies left here would stay in the scene.
    ClearMeshObjects();
    _scanRoutine = Run(ScanRoutine(center, radius, time, useRarities));
}

Routine ScanningHandler::ScanRoutine(Vec3 center, float radius, float time, bool useRarities) {
    FillCollectables(center, radius);
    SetStrength(0);
    FillMeshObjects(useRarities);
    const float fade = Tuning().ScanFadeDuration;
    for (float t = 0; t <= fade; t += Time::Delta()) {
        SetStrength(Clamp01(t / fade));
        co_await NextFrame();
    }
    co_await Seconds(time);
    // The same ramp run backwards: with a fade of 0.5, t at 0.25 gives half strength.
    for (float t = fade; t >= 0; t -= Time::Delta()) {
        SetStrength(Clamp01(t / fade));
        co_await NextFrame();
    }
    ClearMeshObjects();
}

// Strictly inside: a find on the sphere's surface is not scanned.
void ScanningHandler::FillCollectables(Vec3 center, float radius) {
    _scannedCollectables.clear();
    const CollectablesGenerator* generator = CollectablesGenerator::Instance();
    // With no generator the list stays empty, and the routine runs its course without highlights.
    if (!generator) {
        return;
    }
    for (const Ref<Collectable>& item : generator->Collectables()) {
        // Both sides are squared, which spares a square root: for a radius of 5, a find 4 away
        // passes as 16 < 25.
        if (item && SquaredLength(item->Owner().Position() - center) < radius * radius) {
            _scannedCollectables.push_back(item);
        }
    }
}

void ScanningHandler::FillMeshObjects(bool useRarities) {
    _meshObjects.clear();
    _colors.clear();
    for (const Ref<Collectable>& item : _scannedCollectables) {
        if (!item || item->IsReadyToCollect() || !item->Item().CanBeScanned() || item->IsLamp()) {
            continue;
        }
        std::vector<MeshRenderer*> renderers;
        item->Owner().FindBelow(renderers);
        // The copy becomes a sibling of the first renderer's object, so a find with no renderer,
        // or whose renderer has no parent object, can't be highlighted.
        if (renderers.empty() || !renderers.front()->Owner().Parent()) {
            continue;
        }
        const MeshRenderer& original = *renderers.front();
        Object& source = original.Owner();
        Object& copy = source.Parent()->AddChild("ScanHighlight");
        // Source and copy share a parent, so the local scale carries over directly: 2 becomes
        // 2.08.
        copy.SetLocalScale(source.LocalScale() * CopyGrowth);
        copy.SetPosition(source.Position());
        copy.SetRotation(source.Rotation());
        auto& renderer = copy.Attach<MeshRenderer>();
        renderer.Geometry = original.Geometry;
        renderer.CastsShadow = false;
        copy.Wake();
        // The rarity indexes the scan colours directly, so that list needs an entry for each
        // rarity a find can have.
        const int rarity = useRarities ? IndexOf(item->Item().Rarity) : PlainRarity;
        _colors.push_back(Tuning().ScanColors[rarity]);
        _meshObjects.emplace_back(renderer);
    }
}

void ScanningHandler::SetStrength(float strength) {
    for (size_t i = 0; i < _meshObjects.size(); ++i) {
        // A copy hangs under the find's mesh parent and can vanish with it in mid-scan. It is
        // skipped, not erased, to keep the two lists in step.
        if (!_meshObjects[i]) {
            continue;
        }
        // Fading works on a local copy, so that each step starts from the full colour and not from
        // the last faded one.
        Color color = _colors[i];
        color.A *= strength;
        _meshObjects[i]->Look = {.Tint = Colors::White, .Glow = color * strength};
        // With the depth tests at Always, the ground in front of a find does not hide its outline.
        _meshObjects[i]->Outline = OutlineStyle{.Tint = color,
                                                .Width = Tuning().ScanWidth,
                                                .MaskTest = DepthTest::Always,
                                                .FillTest = DepthTest::Always};
    }
}

void ScanningHandler::ClearMeshObjects() {
    for (auto copy = _meshObjects.rbegin(); copy != _meshObjects.rend(); ++copy) {
        if (*copy) {
            (*copy)->Owner().Destroy();
        }
    }
    _meshObjects.clear();
    _colors.clear();
}
