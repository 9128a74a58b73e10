/*
 * Checks the outside decor settings after they are read and finds the options for a location and
 * kind. The checks cover what the yard's code uses without testing: the models it draws and the
 * order of the places.
 */
#include "game/places/outside/OutsideDecorSettings.h"

#include "engine/assets/JsonIn.h"

void OutsideDecorOption::AfterRead(const JsonIn& in) const {
    // OutsideDecorData dereferences the Skin of the option it shows with no null test.
    in.Require(Skin != nullptr, "an option needs a Skin");
}

void OutsideDecorSettingsSO::AfterRead(const JsonIn& in) const {
    // An empty list passes, and the kind then shows its place's Look.
    in.Require(std::ssize(Options) <= GlobalConstants::OutsideDecorMaxOptions,
               "a kind of decor has 8 options at most");
}

const OutsideDecorSettingsSO* OutsideDecorListSO::GetSettings(SceneNames scene,
                                                              OutsideDecorTypes type) const {
    for (const OutsideDecorSettingsSO& settings : List) {
        if (settings.Scene == scene && settings.DecorType == type) {
            return &settings;
        }
    }
    return nullptr;
}

void OutsideDecorPlace::AfterRead(const JsonIn& in) const {
    in.Require(Look != nullptr, "a place of decor needs its Look");
}

void OutsideDecorSettings::AfterRead(const JsonIn& in) const {
    in.Require(Places.size() == EnumCount<OutsideDecorTypes>,
               "the decor needs a place for each kind");
    for (size_t type = 0; type < Places.size(); ++type) {
        // Together with the count above, this gives each kind exactly one place, at its own index.
        // A second place of kind 0 at index 1 fails, as 0 is not 1.
        in.Require(IndexOf(Places[type].Type) == type, "the places go in the order of the kinds");
    }
    in.Require(StationModel != nullptr, "the decor station needs its StationModel");
}
