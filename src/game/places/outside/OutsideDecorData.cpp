/*
 * Builds the things of one kind of outside decor and swaps their look. Build lays the surface
 * zones once, makes one renderer for each row and shows option 0; after that ApplySkin only gives
 * the renderers new geometry. Zones and meshes are placed by the same row and copy arithmetic, so
 * the two stay in line.
 */
#include "game/places/outside/OutsideDecorData.h"

#include "engine/render/MeshRenderer.h"
#include "game/player/SurfaceHandler.h"

namespace {

Mat4 CopyMatrix(const OutsideDecorRow& row, int copy) {
    // Copy 0 stands at the row's own place. With At.x 1, Step.x 2, Yaw 10 and Turn.y 30, copy 3
    // stands at x 7 with yaw 100.
    const float yaw = row.Yaw + row.Repeat.Turn.y * static_cast<float>(copy);
    return Compose(row.At + row.Repeat.Step * static_cast<float>(copy), AroundAxis(Axis::Up, yaw));
}

}  // namespace

OutsideDecorData& OutsideDecorData::Build(Object& parent, const OutsideDecorPlace& place,
                                          const OutsideDecorSettingsSO* settings) {
    Object& object = parent.AddChild(std::string(NameOf(place.Type)));
    auto& data = object.Attach<OutsideDecorData>(place, settings);
    // Underfoot it sounds the same in every look.
    for (const OutsideDecorRow& row : place.Rows) {
        // A row without a surface fails the test at once and gets no zones.
        for (int copy = 0; row.Surface && copy < row.Repeat.Count; ++copy) {
            const Mat4 matrix = CopyMatrix(row, copy);
            Object& zone = object.AddChild("Surface", Vec3(matrix[3]));
            // This yaw repeats the sum in CopyMatrix; change both together, or the zones will turn
            // away from the things they lie under.
            zone.SetEuler({0, row.Yaw + row.Repeat.Turn.y * static_cast<float>(copy), 0});
            Surface::Build(zone, Shape::Box(row.SurfaceSize), *row.Surface);
        }
    }
    for (int row = 0; row < std::ssize(place.Rows); ++row) {
        auto& renderer = object.AddChild("Row").Attach<MeshRenderer>();
        renderer.CastsShadow = place.CastsShadow;
        data._rows.emplace_back(renderer);
    }
    data.Show(0);
    return data;
}

void OutsideDecorData::ApplySkin(int option) {
    // Asking for the look already shown does nothing, which spares a new mesh for each row.
    if (HasOption(option) && option != _shownSkin) {
        Show(option);
    }
}

bool OutsideDecorData::HasOption(int option) const {
    return _settings && option >= 0 && option < std::ssize(_settings->Options);
}

// Each row is one mesh of all its copies, like the rest of the scenery.
void OutsideDecorData::Show(int option) {
    // Without such an option the place's own Look is used, which is how a location with no
    // settings still shows its decor.
    const Model& look = HasOption(option) ? *_settings->Options[option].Skin : *_place.Look;
    for (int number = 0; number < std::ssize(_rows); ++number) {
        // The lambda holds the model and the row by reference, so both must outlive the renderer's
        // use of it.
        _rows[number]->Geometry = [&look, &row = _place.Rows[number]] {
            Mesh mesh;
            for (int copy = 0; copy < row.Repeat.Count; ++copy) {
                mesh.Append(*look.GetMesh(), CopyMatrix(row, copy));
            }
            return mesh;
        };
    }
    // The fallback look counts as skin 0, so ShownSkin gives a valid number after Build even
    // without settings.
    _shownSkin = HasOption(option) ? option : 0;
    _shownLook = &look;
}
