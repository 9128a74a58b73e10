#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "game/catalogue/DinosaurBones.h"
#include "game/events/Foundation.h"
#include "game/events/Treasure.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/collections/CollectionSettings.h"
#include "game/treasure/dinosaur/DinosaurCollectablesGenerator.h"
#include "game/treasure/dinosaur/DinosaurStation.h"
#include "platform/desktop/DesktopMediation.h"
#include "support/PlayTest.h"

namespace {

using platform::DesktopMediation;

class DinosaurTest : public PlayTest {
protected:
    static int BonesCount() {
        return Assets::Settings<DinosaurBonesListsSettingsSO>().BonesCount(SceneNames::Game);
    }

    void StartWithBones(int installed, int found) { Start(SkeletonOf(installed, found)); }

    static DinosaurStation& Station() {
        std::vector<DinosaurStation*> stations;
        World::Get().Scene().FindBelow(stations);
        return *stations.at(0);
    }

    void Enter() {
        const Vec3 stand = Station().Owner().Position();
        _game->Place(stand + Vec3(-3, 0, 3));
        _game->Look(stand + Vec3(0, 1.2f, 0));
        _game->Wait(0.5);
        _game->Tap("InteractionView");
    }

    // Once the bone has risen, a finger drags it by as far as it lies off its place.
    void DragBoneHome() {
        _game->Wait(1);
        ASSERT_NE(Station().ActiveBone(), nullptr);
        const Vec3 off =
            Station().ActiveBoneDefaultPosition() - Station().ActiveBone()->LocalPosition();
        const float sensitivity =
            Assets::Settings<CollectionsSettings>().Station.PlacingSensitivity;
        const ui::Screen& screen = ui::Screen::Get();
        const Vec2 units = Vec2(off) / sensitivity * screen.Size().y;
        const Vec2 pixels = Vec2(units.x, -units.y) * screen.PixelsPerUnit();
        const Vec2 start = Vec2(screen.Pixels()) * 0.5f;
        _game->Touch(ui::Screen::Phase::Down, 4, start);
        for (int step = 1; step <= 8; ++step) {
            _game->Touch(ui::Screen::Phase::Move, 4, start + pixels * (step / 8.0f));
            _game->Wait(0.05);
        }
        _game->Wait(0.6);
        _game->Lift(4);
        _game->Wait(0.7);
    }

    static bool HasLooseBone() { return World::Get().Scene().FindNamed("LooseBone") != nullptr; }

    static bool IsSignShown() { return Station().Owner().FindNamed("Sign")->IsActive(); }

    static bool IsMarked(int number) {
        const auto* mesh =
            Station().Owner().FindNamed(fmt::format("Bone#{}", number))->Find<MeshRenderer>();
        return mesh->Look.Glow != Material{}.Glow;
    }

    Heard _placed{events::DinosaurStation::OnPlaceBone};
};

}  // namespace

// A deep dig adds to the chance, a blast twice as much; a dig above a metre adds nothing. A bone
// is buried once no find lies too close, and the chance starts again.
TEST_F(DinosaurTest, BonesAreBuriedByDeepDigsWithAChanceThatGrows) {
    Start();
    auto& generator = *World::Get()
                           .Scene()
                           .FindNamed("CollectablesGenerator")
                           ->Find<DinosaurCollectablesGenerator>();
    const Vec3 spot{-3, -0.99f, -3};
    generator.OnDig(HandObjectsTypes::Shovel, spot, spot, 0.3f);
    EXPECT_EQ(generator.ChanceToSpawnBone(), 0);
    // A find where the bone would go holds it back.
    const Vec3 deep{-3, -1, -3};
    _game->Drop("old_boot", deep);
    for (const auto& [tool, chance] :
         {std::pair{HandObjectsTypes::Shovel, 0.1f}, std::pair{HandObjectsTypes::Shovel, 0.2f},
          std::pair{HandObjectsTypes::Bomb, 0.4f}}) {
        generator.OnDig(tool, deep, deep, 0.3f);
        EXPECT_FLOAT_EQ(generator.ChanceToSpawnBone(), chance);
    }
    for (const Ref<Collectable>& item : CollectablesGenerator::Instance()->Collectables()) {
        item->Owner().SetPosition({10, -20, 10});
    }
    const size_t before = CollectablesGenerator::Instance()->Collectables().size();
    for (int dig = 0;
         dig < 12 && CollectablesGenerator::Instance()->Collectables().size() == before; ++dig) {
        generator.OnDig(HandObjectsTypes::Shovel, deep, deep, 0.3f);
    }
    const Collectable& bone = *CollectablesGenerator::Instance()->Collectables().back();
    EXPECT_TRUE(bone.IsBone());
    EXPECT_EQ(bone.Item().Name, "dino_skull");
    EXPECT_LE(bone.Owner().Position().y, -0.6f);
    EXPECT_EQ(generator.ChanceToSpawnBone(), 0);
}

// It goes into the record, not the backpack, and is not counted as an ordinary find.
TEST_F(DinosaurTest, ABoneIsFoundForTheSkeletonNotTheBackpack) {
    Start();
    Heard bones{events::CollectableBone::OnCollectBoneCollectable};
    Heard finds{events::Collectable::OnCollect};
    _game->Drop("dino_pelvis", Feet() + Vec3(0, 0.3f, 0.8f));
    _game->Wait(1.5);
    CollectablesGenerator::Instance()->Collectables().back()->Collect();
    _game->Wait(0.5);
    EXPECT_EQ(std::tuple(bones.Times, finds.Times), std::tuple(1, 0));
    EXPECT_TRUE(Record().Dinosaurs.GetData(SceneNames::Game).Bones[6].IsFounded());
    EXPECT_FALSE(Record().Dinosaurs.GetData(SceneNames::Game).Bones[6].IsComplete());
    EXPECT_TRUE(Record().Resources.Collectables.empty());
}

// The extra bone is offered only while there is a bone left to give.
TEST_F(DinosaurTest, TheExtraBoneIsOfferedOnlyWhileABoneIsLeft) {
    for (const auto& [found, offered] : {std::pair{2, true}, std::pair{15, false}}) {
        SCOPED_TRACE(found);
        StartWithBones(0, found);
        _game->Wait(DesktopMediation::LoadDelay * 4);
        const char* key = found == 2 ? "dino_spine" : "dino_foot_right";
        _game->Drop(key, Feet() + Vec3(0, 0.3f, 0.8f));
        _game->Wait(1.5);
        CollectablesGenerator::Instance()->Collectables().back()->Collect();
        _game->Wait(0.5);
        EXPECT_EQ(IsShown("RewardedButtonsGroup._extraBoneSpawn"), offered);
    }
}

// Three found bones are laid in order, one after the other, each dragged home by a finger.
TEST_F(DinosaurTest, FoundBonesAreLaidOneByOneByDragging) {
    StartWithBones(4, 3);
    EXPECT_TRUE(Station().IsBoneShown(3));
    EXPECT_FALSE(Station().IsBoneShown(4));
    Enter();
    for (int number = 4; number < 7; ++number) {
        SCOPED_TRACE(number);
        _game->Wait(0.2);
        EXPECT_TRUE(IsMarked(number));
        EXPECT_TRUE(Station().PlacingCamera().IsEnabled());
        DragBoneHome();
        EXPECT_TRUE(Record().Dinosaurs.GetData(SceneNames::Game).Bones[number].IsComplete());
        EXPECT_TRUE(Station().IsBoneShown(number));
        EXPECT_FALSE(IsMarked(number));
        EXPECT_EQ(_placed.Times, number - 3);
    }
    _game->Wait(0.5);
    EXPECT_FALSE(Station().PlacingCamera().IsEnabled());
    EXPECT_TRUE(Station().WatchCamera().IsEnabled());
    EXPECT_EQ(TextOf("DinosaurStationUI._collectionResultText"),
              fmt::format("Bones in place: 7 of {}", BonesCount()));
    EXPECT_FALSE(HasLooseBone());
    const std::vector<std::string> sounds = SoundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bone_click"), 3);
}

// Held at the limits about the camera's axis; it snaps within the limit, not beyond.
TEST_F(DinosaurTest, ALooseBoneStopsAtTheLimitsAndSnapsOnlyCloseToItsPlace) {
    StartWithBones(0, 1);
    Enter();
    _game->Wait(1);
    DinosaurStation& station = Station();
    const DinosaurStationSettingsSO& settings = Assets::Settings<CollectionsSettings>().Station;
    Object& bone = *station.ActiveBone();
    station.OnPlaceSignal({100, -100, 0});
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, settings.BoneOffsetLimits.x);
    EXPECT_FLOAT_EQ(bone.LocalPosition().y, -settings.BoneOffsetLimits.y);
    const Vec3 home = station.ActiveBoneDefaultPosition();
    station.OnPlaceSignal(home + Vec3(std::sqrt(0.0061f), 0, 0) - bone.LocalPosition());
    EXPECT_NE(station.ActiveBone(), nullptr);
    _game->Wait(0.6);
    EXPECT_EQ(_placed.Times, 0);
    station.OnPlaceSignal(Vec3(std::sqrt(0.0059f), 0, 0) + home - bone.LocalPosition());
    _game->Wait(0.6);
    EXPECT_EQ(_placed.Times, 1);
}

// Leaving mid-way cancels what was waiting: no camera comes back on and the loose copy and the
// glow go. A bone still loose waits for the next visit; one that has snapped stays placed.
TEST_F(DinosaurTest, LeavingInTheMiddleOfAPlacementLeavesNothingBehind) {
    StartWithBones(0, 2);
    EXPECT_TRUE(IsSignShown());
    Enter();
    _game->Wait(0.1);
    // The stand's words would loom over the view from so close.
    EXPECT_FALSE(IsSignShown());
    _game->Tap("DinosaurStationUI._exitButton");
    _game->Wait(2);
    EXPECT_TRUE(IsSignShown());
    EXPECT_FALSE(Station().PlacingCamera().IsEnabled());
    EXPECT_FALSE(Station().WatchCamera().IsEnabled());
    EXPECT_FALSE(HasLooseBone());
    EXPECT_FALSE(IsMarked(0));
    EXPECT_FALSE(Station().IsBoneShown(0));
    EXPECT_TRUE(Record().Dinosaurs.GetData(SceneNames::Game).Bones[0].IsFounded());
    EXPECT_FALSE(Record().Dinosaurs.GetData(SceneNames::Game).Bones[0].IsComplete());

    Enter();
    _game->Wait(1);
    Station().OnPlaceSignal(Station().ActiveBoneDefaultPosition() -
                            Station().ActiveBone()->LocalPosition());
    _game->Wait(0.1);
    _game->Tap("DinosaurStationUI._exitButton");
    _game->Wait(2);
    EXPECT_EQ(_placed.Times, 1);
    EXPECT_TRUE(Stored().Dinosaurs.GetData(SceneNames::Game).Bones[0].IsComplete());
    EXPECT_TRUE(Station().IsBoneShown(0));
    EXPECT_FALSE(IsMarked(0));
    EXPECT_FALSE(HasLooseBone());
    EXPECT_FALSE(Station().PlacingCamera().IsEnabled());
}

// Nor do the watch view, the fireworks and the reward that wait on a complete skeleton.
TEST_F(DinosaurTest, LeavingBeforeTheWatchViewOrTheRewardLeavesNothingBehind) {
    Launch();
    StartWithBones(BonesCount(), 0);
    Heard completions{events::DinosaurStation::OnCollectionComplete};
    for (const float stay : {0.1f, 1.0f}) {
        SCOPED_TRACE(stay);
        Enter();
        _game->Wait(stay);
        _game->Tap("DinosaurStationUI._exitButton");
        _game->Wait(3);
        EXPECT_FALSE(Station().WatchCamera().IsEnabled());
        EXPECT_FALSE(Station().IsEntered());
    }
    EXPECT_EQ(completions.Times, 1);
    EXPECT_FALSE(Record().Dinosaurs.IsRewardCollected(SceneNames::Game));
}

// The last bone completes the skeleton: fireworks, then the reward, which a restart does not pay
// again.
TEST_F(DinosaurTest, CompletingTheSkeletonPaysItsRewardOnceAcrossARestart) {
    Launch();
    StartWithBones(BonesCount() - 1, 1);
    Heard completions{events::DinosaurStation::OnCollectionComplete};
    Enter();
    DragBoneHome();
    _game->Wait(3);
    EXPECT_EQ(completions.Times, 1);
    EXPECT_EQ(TextOf("CollectionCompleteWindow._button"), "Claim $3,000");
    _game->Tap("CollectionCompleteWindow._button");
    _game->Wait(1.5);
    EXPECT_EQ(Record().Resources.Money(), 3000);
    _game->Tap("DinosaurStationUI._exitButton");
    _game->Wait(2);

    Restart();
    EXPECT_EQ(Record().Resources.Money(), 3000);
    EXPECT_TRUE(Record().Dinosaurs.IsRewardCollected(SceneNames::Game));
    EXPECT_TRUE(Station().IsBoneShown(BonesCount() - 1));
    Enter();
    _game->Wait(3.5);
    EXPECT_EQ(completions.Times, 1);
    EXPECT_FALSE(Station().Window()->CompleteWindow().IsShown());
}
