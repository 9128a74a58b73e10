/*
 * Builds a playable location from its `Location` asset and the named spots of the yard plan. A
 * short-lived builder runs one step per feature; each step adds objects and components to the
 * scene and keeps in a member what later steps need, such as the ground, the player, the shop or
 * the camera. The steps therefore depend on their order as well as on what they add. Interface
 * parts go to a handful of shared canvases, which exist before the first step runs.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/GroundCollider.h"
#include "engine/render/CameraBrain.h"
#include "game/common/GlobalConstants.h"
#include "game/foundation/GameController.h"
#include "game/foundation/QualitySystem.h"
#include "game/offers/InitialOffer.h"
#include "game/offers/OfferPopupButton.h"
#include "game/offers/PaymentBlockerUI.h"
#include "game/offers/PurchasePoints.h"
#include "game/offers/SmartOffers.h"
#include "game/offers/SpecialOffers.h"
#include "game/offers/StarterOffers.h"
#include "game/offers/ads/AdPause.h"
#include "game/offers/ads/RewardedButtonsGroup.h"
#include "game/places/house/House.h"
#include "game/places/outside/OutsideDecorUpgradeStation.h"
#include "game/places/plants/PlantSeedsPanel.h"
#include "game/places/plants/PlantTimersUI.h"
#include "game/places/plants/PlantsHolder.h"
#include "game/places/portals/PortalSystem.h"
#include "game/places/rig/DrillingRigStation.h"
#include "game/player/PlayerManager.h"
#include "game/player/SurfaceHandler.h"
#include "game/player/Teleports.h"
#include "game/player/Yard.h"
#include "game/progression/daily/DailyRewardSystem.h"
#include "game/progression/daily/DailyRewardWindow.h"
#include "game/progression/levels/LevelUpWindow.h"
#include "game/progression/levels/PlayerLevelPanel.h"
#include "game/progression/levels/PlayerLevelSystem.h"
#include "game/progression/levels/SkillsWindow.h"
#include "game/progression/notifications/Notificator.h"
#include "game/progression/tasks/TaskActionHandler.h"
#include "game/progression/tasks/TaskInitializer.h"
#include "game/progression/tasks/TaskPanel.h"
#include "game/progression/tasks/TaskRewardWindow.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/scenes/Location.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/scenery/SceneryBuilder.h"
#include "game/services/sound/MusicSystem.h"
#include "game/services/store/InAppUpdate.h"
#include "game/shell/hud/DescriptionPanelUI.h"
#include "game/shell/hud/GameUI.h"
#include "game/shell/hud/ResourcePanel.h"
#include "game/shell/hud/Thought.h"
#include "game/shell/lessons/TutorialWindows.h"
#include "game/shell/loading/InitUI.h"
#include "game/shell/pause/PauseUI.h"
#include "game/shell/pointers/PointerCanvas.h"
#include "game/stations/location/ChangeLocationStation.h"
#include "game/stations/refills/DrillStaminaStation.h"
#include "game/stations/refills/HooverStaminaStation.h"
#include "game/stations/refills/StaminaStation.h"
#include "game/stations/selling/SellingStation.h"
#include "game/stations/shop/CurrencyShop.h"
#include "game/stations/shop/CurrencyShopStation.h"
#include "game/stations/shop/ShopButton.h"
#include "game/stations/shop/ShopStation.h"
#include "game/tools/digging/DigEffects.h"
#include "game/tools/digging/DigHandler.h"
#include "game/tools/drill/DrillsHandler.h"
#include "game/tools/hands/ToolsInventory.h"
#include "game/tools/hat/HatsHandler.h"
#include "game/tools/hoover/HooversHandler.h"
#include "game/tools/hud/DepthPanel.h"
#include "game/tools/hud/ExtraShovelTimerPanel.h"
#include "game/tools/hud/ModeButton.h"
#include "game/tools/inventory/ToolsContextInventoryUI.h"
#include "game/tools/inventory/ToolsInventoryUI.h"
#include "game/tools/radar/RadarHandler.h"
#include "game/tools/rope/ExitRopeButton.h"
#include "game/tools/rope/RopeGenerator.h"
#include "game/tools/rope/RopeMiniGame.h"
#include "game/tools/shovel/ShovelsHandler.h"
#include "game/tools/stamina/StaminaHandler.h"
#include "game/tools/stamina/StaminaPanel.h"
#include "game/tools/throwables/BombHandler.h"
#include "game/tools/throwables/LampHandler.h"
#include "game/tools/throwables/LampsSaveHandler.h"
#include "game/tools/throwables/PlantsHandler.h"
#include "game/tools/throwables/ScanningHandler.h"
#include "game/tools/throwables/SodaHandler.h"
#include "game/tools/vision/InteractionHandler.h"
#include "game/tools/vision/OutlinesHandler.h"
#include "game/tools/vision/Vision.h"
#include "game/treasure/BackpackHandler.h"
#include "game/treasure/BackpackPanel.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/album/CollectionAlbumStation.h"
#include "game/treasure/chests/ChestHolder.h"
#include "game/treasure/chests/ChestKeysPanel.h"
#include "game/treasure/collections/CollectionAlbumThought.h"
#include "game/treasure/containers/CollectableGift.h"
#include "game/treasure/dinosaur/DinosaurCollectablesGenerator.h"
#include "game/treasure/dinosaur/DinosaurStation.h"
#include "game/treasure/generators/SideGenerators.h"
#include "game/widgets/Theme.h"

namespace {

// Puts a location together, feature by feature. Components update in the order they are added.
class LocationScene {
public:
    // The asset is looked up by the location's name and held by reference. The canvases are
    // created here too, through their default initialisers, so constructing the builder already
    // changes the scene.
    LocationScene(Object& scene, SceneNames name)
        : _scene(scene), _name(name), _location(Assets::Named<Location>(NameOf(name))) {}

    // A step may use only what earlier ones have stored. The scenery needs the ground's view,
    // digging, the rope and the treasure need the player, the house needs the props, the HUD needs
    // the shop, the pause step needs the pointer canvas, and the portals need the camera. Moving a
    // step also changes the update order of its components.
    void Build() {
        AddFoundation();
        AddGround();
        AddScenery();
        AddBounds();
        AddPlayer();
        AddDigging();
        AddRope();
        AddTreasure();
        AddThrowables();
        AddStations();
        AddHouse();
        AddOutsideDecor();
        AddDrillingRig();
        AddShops();
        AddHud();
        AddProgression();
        AddTutorial();
        AddPause();
        AddOffers();
        AddView();
        AddPortals();
    }

private:
    // Places a new child at the planned position and turns it about the vertical axis only.
    // Calling it again with the same name adds another object there, so a feature that must sit on
    // an object already made has to reuse the stored reference, as the selling station does with
    // `SellPointer`.
    Object& AddSpot(const char* name) {
        const Spot& spot = YardPlan::Find(name);
        Object& object = _scene.AddChild(name, spot.At);
        object.SetEuler({0, spot.Yaw, 0});
        return object;
    }

    void AddFoundation() {
        InitUI::Build(_scene).SetLocation(_name);
        _controller = _scene.AddChild("GameController").Attach<GameController>(_name);
        // These spots are made before any station, so that the controller has its targets from the
        // start. Several later steps build right on them: selling, the plants, the album, the
        // dinosaur and the radar's gift box all take their object from `Pointers`, which keeps
        // pointer and feature on one object.
        _controller->Pointers = {.StaminaPointer = AddSpot("StaminaStation"),
                                 .DrillStaminaPointer = AddSpot("DrillStaminaStation"),
                                 .HooverStaminaPointer = AddSpot("HooverStaminaStation"),
                                 .SellPointer = AddSpot("SellingStation"),
                                 .DinosaurPointer = AddSpot("DinosaurStation"),
                                 .AlbumPointer = AddSpot("AlbumStation"),
                                 .LocationPointer = AddSpot("LocationStation"),
                                 .EnterHouseAlbumPointer = AddSpot("HouseDoor"),
                                 .PlantPointer = AddSpot("PlantBeds"),
                                 .RadarGiftBoxPointer = AddSpot("RadarGiftBox")};
        _scene.AddChild("QualitySystem").Attach<QualitySystem>();
        MusicSystem::Build(_scene, *_location.Tune);
    }

    // The order inside matters: the collider takes the ground and the bedrock object, and the view
    // takes the ground and the location's look, so both come after the ground is attached.
    void AddGround() {
        Object& earth = _scene.AddChild("Ground");
        earth.SetLayer(Layer::Ground);
        earth.Tag = GlobalGameTags::GroundTag;
        Object& bedrock = earth.AddChild("Bedrock");
        bedrock.Attach<Bedrock>();
        _ground = earth.Attach<Ground>(Yard::PlotChunksAcross, Yard::PlotDepth);
        earth.Attach<GroundCollider>(*_ground, bedrock);
        _groundView = earth.Attach<GroundView>(*_ground, *_location.Ground);

        // Takes the reachable space but lowers its top to 0.4 below height zero, so the dirt
        // surface begins a little under the turf and does not cover the yard itself.
        Bounds belowTurf = Yard::Reachable();
        belowTurf.Max.y = -0.4f;
        Surface::Build(_scene.AddChild("Dirt"), Shape::Box(belowTurf.Size(), belowTurf.Center()),
                       SurfaceType::Dirt);
    }

    // Must follow `AddGround`, since the shade that the scenery returns is stored in the ground's
    // view. The sun's direction comes from the same sky asset that the sky controller is given.
    void AddScenery() {
        SkyController::Build(_scene, *_location.Sky);
        Object& props = _scene.AddChild("GroundProps");
        _groundView->Shade =
            BuildScenery(props, LayOut(_location.Sceneries), _location.Sky->SunDirection());
        auto& wildlife =
            props.Attach<SoundController>(props.Attach<AudioSource>(), _location.Wildlife);
        // With the default range of 7 and 18, the wait between two calls is a whole number of
        // seconds from 7 to 17.
        props.Attach<TimedSoundPlayer>(wildlife, SoundEventType::Idle, _location.WildlifeSeconds);
        _controller->AddGroundProp(props);
        // Kept because the house handler hides this object and the outside decor is built with it.
        _props = props;
    }

    // Unseen walls at the fence, and a net far below for whoever gets past everything.
    void AddBounds() {
        // One wall facing +z is turned by 0, 90, 180 and 270 degrees. Each is 60 high around y =
        // 29, so it spans -1 to 59, and 2 thick around `HalfWidth` + 0.9, so its inner face lies
        // 0.1 inside the half width. The extra 4 of length reaches 2 past each end, beyond the
        // neighbour's outer face at 1.9, which leaves no gap at the corners.
        for (int side = 0; side < 4; ++side) {
            Object& wall = _scene.AddChild("Wall");
            wall.SetEuler({0, 90 * side, 0});
            wall.Attach<Collider>(
                Shape::Box({2 * Yard::HalfWidth + 4, 60, 2}, {0, 29, Yard::HalfWidth + 0.9f}));
        }
        const Vec3 start = YardPlan::Find("PlayerStart").At;
        // The net is centred 60 below the plot's depth, so nobody touches it while still in the
        // ground. The same box serves all three teleports, and the player's start is the place
        // they are given to return to.
        const Bounds net = Bounds::Around({0, -Yard::PlotDepth - 60, 0}, {500, 50, 500});
        SafetyTeleport::Build(_scene, net, start);
        CollectablesSafetyTeleport::Build(_scene, net);
        StuckedTeleport::Build(_scene, net, {start}, {start});
    }

    void AddPlayer() {
        // The controls come first because the player manager is built with them. From the next
        // line on `Eye()` can be used, and the interaction handler below already does so.
        _controlUI = ControlUI::Build(_controls, _hud);
        _player = PlayerManager::Build(_scene, AddSpot("PlayerStart"), *_controlUI);
        SurfaceHandler::Build(_player->Owner(), _name);
        OutlinesHandler::Build(_player->Owner());
        InteractionHandler::Build(Eye(), _controls, _player->Controller().RotateJoystick());
    }

    void AddDigging() {
        // The inner `Attach` is evaluated first, so the dig runtime is on the eye's object before
        // the handler that works through it.
        Eye().Attach<DigHandler>(Eye().Attach<TerrainDigRuntime>(*_ground, _name));
        DigEffects::Build(_scene, Eye(), *_location.Ground, _name);
        _scene.AddChild("StaminaHandler").Attach<StaminaHandler>();
        // Each tool is built on the inventory's own object and then handed to `Carry`. A new hand
        // tool needs both steps; the hat and the radar are built without being carried.
        ToolsInventory& hands = ToolsInventory::Build(Eye());
        hands.Carry(ShovelsHandler::Build(hands.Owner()));
        hands.Carry(DrillsHandler::Build(hands.Owner()));
        // The result of `Find` is dereferenced at once, so a `Vision` must already be on the eye's
        // object when this runs.
        hands.Carry(HooversHandler::Build(hands.Owner(), *Eye().Find<Vision>()));
        hands.Carry(BombHandler::Build(hands.Owner()));
        hands.Carry(LampHandler::Build(hands.Owner()));
        hands.Carry(SodaHandler::Build(hands.Owner()));
        hands.Carry(PlantsHandler::Build(hands.Owner()));
        HatsHandler::Build(Eye());
        // The radar needs a camera that does not exist yet. The reference is kept so that
        // `AddView` can supply it.
        _radar = RadarHandler::Build(hands.Owner());
    }

    void AddRope() {
        // Reads a position from the plan without adding an object, and leaves out the spot's yaw.
        const auto at = [](const char* spot) { return YardPlan::Find(spot).At; };
        Rope& rope = Rope::Build(_scene, *_ground, at("RopeWinch"));
        rope.Owner().Attach<RopeGenerator>(rope, _player->Owner(), _name, at("RopeStart"),
                                           at("RopePrepare"));
        // The ride is built after the rope it runs on, and before the light, which needs its rider
        // as the target to follow while the player is on the rope.
        const RopeMiniGame& ride =
            RopeMiniGame::Build(rope, _player->Character(), at("RopeFinish"));
        // The light controller keeps a reference to the sky's light settings and not a copy, so
        // the asset has to outlive the scene.
        _scene.AddChild("SceneLight")
            .Attach<SceneLightController>(_location.Sky->Light, _player->Owner(), ride.Rider());
    }

    // The generator, the finds that come beside it, and the chests waiting in their zone.
    void AddTreasure() {
        Object& treasure = _scene.AddChild("CollectablesGenerator");
        // The main generator is attached first because the four others below are each given a
        // reference to it.
        auto& generator = treasure.Attach<CollectablesGenerator>(_name, _player->Owner());
        treasure.Attach<GiftBoxCollectablesGenerator>(generator);
        treasure.Attach<GroundGiftCollectablesGenerator>(generator, AddSpot("GroundGift"));
        treasure.Attach<HardCurrencyCollectablesGenerator>(generator);
        treasure.Attach<DinosaurCollectablesGenerator>(_name, generator);
        Radar_CollectableGift::Place(*_controller->Pointers.RadarGiftBoxPointer);
        ChestHolder::Build(AddSpot("ChestZone"), _name);
        _scene.AddChild("BackpackHandler").Attach<BackpackHandler>();
    }

    // What stays of the consumables once they have left the hand.
    void AddThrowables() {
        _scene.AddChild("ScanningHandler").Attach<ScanningHandler>();
        _scene.AddChild("LampsSaveHandler").Attach<LampsSaveHandler>(_name);
    }

    void AddStations() {
        // Built on the object that the controller already points to. A fresh spot here would leave
        // the pointer on a separate, empty object.
        SellingStation::Build(*_controller->Pointers.SellPointer);
        StaminaStation::Build(AddSpot("StaminaStation"));
        DrillStaminaStation::Build(AddSpot("DrillStaminaStation"));
        HooverStaminaStation::Build(AddSpot("HooverStaminaStation"));
        ChangeLocationStation::Build(AddSpot("LocationStation"));
        PlantsHolder::Build(*_controller->Pointers.PlantPointer, _name);
        CollectionAlbumStation::Build(*_controller->Pointers.AlbumPointer);
        // A location's skeleton stands only where it has one.
        if (const auto* bones = Assets::Settings<DinosaurBonesListsSettingsSO>().GetList(_name)) {
            // Without a bone list only the station is left out. The spot itself still exists,
            // because `AddFoundation` makes it for every location.
            DinosaurStation::Build(*_controller->Pointers.DinosaurPointer, _name, *bones);
        }
    }

    // The yard goes while the player is inside behind a shut door.
    void AddHouse() {
        House::Build(AddSpot("House"));
        // Only the props object is listed, so whatever should vanish with the yard has to hang
        // from it. This also means that `AddScenery` must have run before.
        _scene.AddChild("HouseOutsideHandler")
            .Attach<HouseOutsideHandler>(std::vector<Ref<Object>>{_props});
    }

    // The fence, the paths and the house's walls are outside, and go with the yard.
    void AddOutsideDecor() {
        OutsideDecorUpgradeStation::Build(AddSpot("OutsideDecorStation"), *_props, _name);
    }

    void AddDrillingRig() { DrillingRigStation::Build(AddSpot("DrillingRig"), _name); }

    // The tool shop is the building at its spot; the currency shop opens over anything, and at
    // the bank's kiosk.
    void AddShops() {
        // The station is kept for `AddHud`, where the shop button is built from it.
        _shop = ShopStation::Build(AddSpot("ToolShop"), ShopTypes::Tools, {4.3f, 3.2f, 2.6f},
                                   {0, 1.6f, 0.05f});
        CurrencyShopStation::Build(AddSpot("CurrencyShopStation"));
        // The currency shop gets a canvas of its own, with its own place in the canvas order, so
        // it is not tied to the HUD or to the tool shop.
        CurrencyShopUI::Build(_scene.Add<ui::Canvas>(CanvasOrder::CurrencyShop));
        ResourceCounters::Build(_counters);
    }

    void AddHud() {
        StaminaPanel::Build(_hud);
        BackpackPanel::Build(_hud);
        ChestKeysPanel::Build(_hud);
        StaminaUI::BuildToolBars(_hud);
        ModeButton::BuildAll(_hud);
        ExitRopeButton::Build(_hud);
        DepthPanel::Build(_hud);
        ExtraShovelTimerPanel::Build(_hud);
        PlantTimersUI::Build(_hud);
        PlantSeedsPanel::Build(_hud);
        // The inventory is built first, as an argument, and its bar is then handed to the context
        // inventory.
        ToolsContextInventoryUI::Build(_hud, ToolsInventoryUI::Build(_hud).Bar());
        RewardedButtonsGroup::Build(_hud);
        // Dereferences the station from `AddShops`, so the HUD cannot be built before the shops.
        ShopButton::Build(_hud, *_shop);
        ShopOfferButtons::Build(_hud);
        Thought::Build(_hud);
        CollectionAlbumThought::Build(_hud);
        DescriptionPanelUI::Build(_hud);
    }

    // Daily tasks, levels, skills and daily rewards: their HUD panels and their windows.
    void AddProgression() {
        // One object carries the systems, while their panels go to the HUD canvas and their
        // windows to the rewards canvas. The task components are attached as initializer, action
        // handler and system, and so they update in that order.
        Object& progression = _scene.AddChild("Progression");
        progression.Attach<TaskInitializer>(_name);
        progression.Attach<TaskActionHandler>();
        progression.Attach<TaskSystem>();
        progression.Attach<PlayerLevelSystem>();
        PlayerLevelPanel::Build(_hud);
        TaskPanel::Build(_hud);
        TaskRewardWindow::Build(_rewards);
        LevelUpWindow::Build(_rewards);
        SkillsWindow::Build(_rewards);
        progression.Attach<DailyRewardSystem>();
        DailyRewardWindow::Build(_rewards);
        Notificator::Build(progression);
        InAppUpdate::Build(progression);
    }

    void AddTutorial() {
        // The pointer canvas belongs to the object built here, and its address is kept for
        // `AddPause`. Until this line `_pointers` is null.
        _pointers = &PointerCanvas::Build(_scene, _player->Owner(), *_controller,
                                          {_controls, _hud, _counters}, _controlUI->CursorText())
                         .Canvas();
        TutorialWindows::BuildAll(_lessons);
        // The lookup captures nothing, so it stays valid after this builder is gone, however long
        // the tutorial keeps it.
        Tutorial::Build(_scene, [](std::string_view spot) { return YardPlan::Find(spot).At; });
    }

    // The menu takes every canvas of play off the screen while it is open.
    void AddOffers() {
        // All four kinds of offer share this canvas and one holder object. The popup button sits
        // on the HUD instead, and the payment blocker has a separate canvas with its own order.
        ui::Canvas& offers = _scene.Add<ui::Canvas>(CanvasOrder::Offers);
        Object& holder = _scene.AddChild("Offers");
        SpecialOffers::Build(holder, offers);
        StarterOffers::Build(holder, offers);
        SmartOffers::Build(holder, offers);
        InitialOffer::Build(holder, offers);
        OfferPopupButton::Build(_hud);
        PaymentBlockerUI::Build(_scene.Add<ui::Canvas>(CanvasOrder::PaymentBlocker));
        AddPurchasePoints();
    }

    void AddPurchasePoints() {
        // Returns a reference to the loaded asset, found by its key. Spot name and asset key are
        // separate strings, so a new stand or sign needs an entry in the yard plan as well as an
        // asset.
        const auto item = [](const char* key) -> const CollectableSO& {
            return Assets::Named<CollectableSO>(key);
        };
        using enum StoreProductNames;
        // The three stands are tied to store products, whose names the `using enum` above brings
        // into scope. The signs that follow are tied to a special offer type instead.
        NativeIAPObject::Build(AddSpot("EliteShovelStand"), item("elite_shovel_stand"),
                               EliteShovel);
        NativeIAPObject::Build(AddSpot("EliteDrillStand"), item("elite_drill_stand"), EliteDrill);
        NativeIAPObject::Build(AddSpot("EliteHooverStand"), item("elite_hoover_stand"),
                               EliteHoover);
        SpecialOfferObject::Build(AddSpot("MoneyOfferSign"), item("money_offer_sign"),
                                  SpecialOfferType::Money);
        SpecialOfferObject::Build(AddSpot("PedlarOfferSign"), item("pedlar_offer_sign"),
                                  SpecialOfferType::Morshu);
        SpecialOfferObject::Build(AddSpot("KeysOfferSign"), item("keys_offer_sign"),
                                  SpecialOfferType::LordOfTheKeys);
        SpecialOfferObject::Build(AddSpot("SeedsOfferSign"), item("seeds_offer_sign"),
                                  SpecialOfferType::Seeds);
    }

    void AddPause() {
        // Takes the HUD and the other canvases of play. `_pointers` is passed by its current
        // value, so the tutorial step has to come first. The canvases for offers, the currency
        // shop and the payment blocker are not in this list.
        GameUI::Build(_scene, _hud, {&_controls, &_counters, &_lessons, &_rewards, _pointers});
        PauseUI::Build(_scene);
        AdPause::Build(_scene);
    }

    // Last, so that it follows wherever this tick has put the player or a station's camera.
    void AddView() {
        // The camera is a child of the scene and not of the player; `CameraBrain` is attached to
        // move it.
        Object& view = _scene.AddChild("MainCamera");
        auto& camera = view.Attach<Camera>();
        // Completes the radar that `AddDigging` built before there was a camera.
        _radar->LookThrough(camera);
        view.Attach<BrightContrastEffect>(camera, _location.Sky->Picture);
        view.Attach<CameraBrain>(camera);
        _view = camera;
    }

    // After the view, whose place this tick their cameras copy.
    void AddPortals() {
        PortalSystem::Build(_scene, AddSpot("GroundPortal"), *_view, _player->Character());
    }

    // The transform on the player that stands for the eye, and not the `Camera` made in `AddView`.
    // Usable only once `AddPlayer` has set `_player`.
    Object& Eye() const { return _player->Controller().CameraTransform(); }

    Object& _scene;
    SceneNames _name;
    const Location& _location;
    // The canvas initialisers use `_scene`, and members are initialised in the order of
    // declaration, so `_scene` must stay above them.
    ui::Canvas& _controls = _scene.Add<ui::Canvas>(CanvasOrder::Controls);
    ui::Canvas& _hud = _scene.Add<ui::Canvas>(CanvasOrder::Hud);
    // The money and gems, which stay in sight in the shops.
    ui::Canvas& _counters = _scene.Add<ui::Canvas>(CanvasOrder::Counters);
    // The windows that explain a feature when it first comes up.
    ui::Canvas& _lessons = _scene.Add<ui::Canvas>(CanvasOrder::Lessons);
    ui::Canvas& _rewards = _scene.Add<ui::Canvas>(CanvasOrder::Rewards);
    ui::Canvas* _pointers = nullptr;
    // These references are empty until their step assigns them: `_controller` in `AddFoundation`,
    // the ground pair in `AddGround`, and so on down to `_view` in `AddView`.
    Ref<GameController> _controller;
    Ref<Ground> _ground;
    Ref<GroundView> _groundView;
    Ref<Object> _props;
    Ref<PlayerManager> _player;
    Ref<ControlUI> _controlUI;
    Ref<ShopStation> _shop;
    Ref<RadarHandler> _radar;
    Ref<Camera> _view;
};

}  // namespace

// The builder is a temporary that ends with this statement. What it made lives on in the scene, so
// no component or callback may keep a reference to the builder or its members.
void BuildLocationScene(Object& scene, SceneNames location) {
    LocationScene(scene, location).Build();
}
