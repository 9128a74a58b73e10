#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/places/outside/OutsideDecorSettings.h"

// The things of one kind of outside decor, as they stand in the yard, in one look or another.
class OutsideDecorData final : public Component {
public:
    OutsideDecorData(const OutsideDecorPlace& place, const OutsideDecorSettingsSO* settings)
        : _place(place), _settings(settings) {}

    static OutsideDecorData& Build(Object& parent, const OutsideDecorPlace& place,
                                   const OutsideDecorSettingsSO* settings);

    OutsideDecorTypes Type() const { return _place.Type; }
    // The option's look on every thing; an option the location lacks leaves the look as it is.
    void ApplySkin(int option);
    int ShownSkin() const { return _shownSkin; }
    const Model& ShownLook() const { return *_shownLook; }

private:
    bool HasOption(int option) const;
    void Show(int option);

    const OutsideDecorPlace& _place;
    const OutsideDecorSettingsSO* _settings;
    std::vector<Ref<MeshRenderer>> _rows;
    const Model* _shownLook = nullptr;
    int _shownSkin = -1;
};
