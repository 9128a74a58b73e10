/*
 * Registers the builder of the boot scene and one for each location, then loads the boot scene.
 */
#include "game/scenes/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "game/scenes/Location.h"

void StartGame() {
    World& world = World::Get();
    world.DefineScene(BootSceneName, BuildBootScene);
    for (const SceneNames location : EnumValues<SceneNames>()) {
        // A missing location stops the start, and not a journey.
        Assets::Named<Location>(NameOf(location));
        // Captured by value, because the builder runs after the loop variable is gone.
        world.DefineScene(std::string(NameOf(location)),
                          [location](Object& scene) { BuildLocationScene(scene, location); });
    }
    world.LoadScene(BootSceneName).AllowActivation();
}
