/*
 * Fills the boot scene with the services that run beside the game, then with the scene loader and
 * the start-up screens. Some services become children of `scene`, while others are built under the
 * world's persistent object. One publisher settings asset serves the activator and both publisher
 * services, all of which take its address.
 */
#include "engine/assets/Assets.h"
#include "game/foundation/Initializer.h"
#include "game/foundation/SceneLoader.h"
#include "game/foundation/Settings.h"
#include "game/offers/ads/AdNotReadyNotice.h"
#include "game/progression/achievements/AchievementRules.h"
#include "game/progression/analytics/AnalyticsSystem.h"
#include "game/scenes/Scenes.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/ads/SegmentationHandler.h"
#include "game/services/connectivity/InternetConnectionSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/purchases/IAP.h"
#include "game/services/sound/SoundSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/shell/SaveNotice.h"
#include "game/shell/loading/AgreementUI.h"
#include "publisher/ads/AdsService.h"
#include "publisher/analytics/AnalyticsService.h"
#include "publisher/analytics/AppAnalyticsProvider.h"

// They wake in this order. All but the first and the last two stay for the whole run.
void BuildBootScene(Object& scene) {
    // Bound by reference so that the address handed on below is that of the asset itself and not
    // of a local copy.
    const auto& publisherSettings = Assets::Settings<publisher::PelorinSettings>();
    publisher::AppAnalyticsActivator::Activate(&publisherSettings);
    scene.AddChild("Initializer").Attach<Initializer>();
    scene.AddChild("SaveSystem").Attach<SaveSystem>();
    scene.AddChild("Settings").Attach<Settings>();
    scene.AddChild("VibrateSystem").Attach<VibrateSystem>();
    scene.AddChild("PlayStoreServicesHandler").Attach<PlayStoreServicesHandler>();
    AchievementRules::Build(scene);
    SoundSystem::Build(scene);
    InternetConnectionSystem::Build(scene);
    IAP::Build(scene);
    publisher::AdsService::Build(World::Get().Persistent(), &publisherSettings);
    publisher::AnalyticsService::Build(World::Get().Persistent(), &publisherSettings);
    AnalyticsSystem::Build(scene);
    // The notice is not built here: its build function is passed along for the ads system to call.
    AdsSystem::Build(scene, &AdNotReadyNotice::Build);
    SegmentationHandler::Build(scene);
    SaveNotice::Build(World::Get().Persistent());

    scene.AddChild("SceneLoader").Attach<SceneLoader>();
    // The argument is evaluated first, so the loading screen exists before the agreement is built
    // with it.
    AgreementUI::Build(scene, InitUI::Build(scene));
}
