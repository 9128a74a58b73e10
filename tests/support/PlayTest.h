#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Inspection.h"
#include "engine/ui/Widgets.h"
#include "game/foundation/SaveSystem.h"
#include "support/Matchers.h"

// The whole game under the driver. A test fails if the game logs an error or lacks a text.
class PlayTest : public testing::Test {
protected:
    class Cover;

    // Starts the game and boots it, ending any earlier run as a power cut would. `fields` are
    // members of a record to begin with; without them a start keeps any saved record. The
    // player is past the tutorial unless the fields say otherwise.
    void Start(const std::optional<std::string>& fields = std::nullopt);
    void Launch(const std::optional<std::string>& fields = std::nullopt);
    // Closes the game in good order, and starts it again.
    void Restart();
    void TearDown() override { Stop(); }
    void Stop();

    static SaveData& Record() { return SaveSystem::Data(); }
    // The record's member in which the first location's first `installed` bones stand and the
    // next `found` wait to be laid.
    static std::string SkeletonOf(int installed, int found);
    // Without bones to bury, whose draws would change what else a dig brings.
    static std::string CompleteSkeleton() {
        return SkeletonOf(GlobalConstants::MaxDinosaurBones, 0);
    }
    // As the last save left it.
    static SaveData Stored();
    static Vec3 Feet() { return ThePlayer().Character().Position(); }
    static bool IsSolid(Vec3 point) { return TheTerrain().Field().IsSolid(point); }
    static bool IsShown(std::string_view widget) { return ui::FindWidget(widget).has_value(); }
    static std::string TextOf(std::string_view widget);
    static Vec2 PixelOf(std::string_view widget);
    // No widget overflows or leaves the screen, no two buttons overlap, no box lies over the frame
    // or the title of another, a list that goes on past its edge shows its bar, and no pointer lies
    // over a control or over what the cursor says.
    static void ExpectTidyLayout();

    static void ExpectNoBoxOverAFrameOrTitle(const std::vector<ui::Widget>& widgets);
    static void ExpectScrollBarsWhereListsGoOn(const std::vector<ui::Widget>& widgets);
    // Of the node or the nearest named one above it.
    static std::string WidgetNameOf(const ui::Node& node);

    // The coins, gifts and bones that digs bury beside the generator's own finds.
    static void QuietSideFinds();
    // No dig buries anything, for what tests digging alone.
    static void QuietFinds();
    // Stands in the plot, looking at the ground ahead.
    void FaceGround();
    // One tap, and the time for its swing.
    void Dig();
    // The brush size of one swing at a fresh patch of the plot, from just beside it.
    float DigSize(Vec3 spot);
    // Walks from the plot into the tool shop, and out again.
    void EnterShop();
    void LeaveShop();
    // Carves a shaft below the middle of the plot, and drops down it.
    void DescendShaft(float depth);
    // Metres a second with the stick pushed to its rim, on open turf.
    float WalkingSpeed();
    void Travel(SceneNames location);
    std::vector<std::string> SoundsPlayed();

    TemporaryFolder _folder;
    // Offers stay away unless a test asks for them.
    DriverOptions _options{.Offers = false};
    std::optional<Driver> _game;
};
