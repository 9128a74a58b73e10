/*
 * Checks what a dig takes from the energy of each tool, and what eases, refills or stops that
 * loss. Most tests write a value into the record, raise the event that play would raise, and read
 * the record again, so no real digging is needed. Costs are compared with one taken earlier in the
 * same test or with the settings, not with fixed numbers. The last test follows the same events to
 * the bars and buttons on the screen.
 */
#include "game/catalogue/ToolSettings.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/tools/stamina/StaminaSettingsSO.h"
#include "support/PlayTest.h"

namespace {

class StaminaTest : public PlayTest {
protected:
    // Stands in for a dig: listeners get the tool and a point at the origin, without the test
    // having to aim.
    static void DigWith(HandObjectsTypes tool) {
        events::TerrainDigRuntime::OnDig.Raise(tool, Vec3(0), Vec3(0), 1);
    }

    // What one dig of the shovel costs with nothing to ease it.
    static float PlainCost() {
        return 1.0f / static_cast<float>(Assets::Settings<StaminaSettingsSO>().EnoughToDigs);
    }

    // Overwrites the watched value with 0.5 first, which leaves room for a loss or a gain and
    // makes calls independent of each other. The watched field need not be the tool's own: a
    // result of 0 says that this dig left the field alone.
    static float CostOfDig(HandObjectsTypes tool = HandObjectsTypes::Shovel,
                           float SaveData::*value = &SaveData::Stamina) {
        Record().*value = 0.5f;
        DigWith(tool);
        return 0.5f - Record().*value;
    }
};

}  // namespace

// The last dig takes what the rounding has left over, a sliver of a dig.
TEST_F(StaminaTest, FullEnergyLastsItsDigsAndOneMore) {
    Start();
    int digs = 0;
    std::string lowWarning;
    for (; Record().Stamina > 0; ++digs) {
        DigWith(HandObjectsTypes::Shovel);
        // Keeps the text of the first dig that leaves less than a tenth. It has to be read inside
        // the loop, because the message for empty energy replaces it at the end.
        if (lowWarning.empty() && Record().Stamina > 0 && Record().Stamina < 0.1f) {
            lowWarning = TextOf("StaminaPanel._warningText");
        }
    }
    EXPECT_EQ(digs, Assets::Settings<StaminaSettingsSO>().EnoughToDigs + 1);
    EXPECT_EQ(lowWarning, Localize("Stamina_Warning"));
    EXPECT_EQ(TextOf("StaminaPanel._warningText"), Localize("Stamina_Empty"));
}

TEST_F(StaminaTest, PaidBoostersHoldAfterEveryLoad) {
    Start();
    // Measured before the boosters are bought, as the base for the thirds expected below.
    const float drill = CostOfDig(HandObjectsTypes::Drill, &SaveData::DrillStamina);
    const float hoover = CostOfDig(HandObjectsTypes::Hoover, &SaveData::HooverStamina);
    EXPECT_NEAR(drill, 1.0f / Assets::Settings<ToolLines>().Drills.Tools[0].DigsToStamina[0],
                1e-6f);
    for (const auto offer : {StarterOfferType::EnergyX3, StarterOfferType::DrillEnergyX3,
                             StarterOfferType::HooverEnergyX3}) {
        Record().IAP.OnBuyStarterOffer(offer);
    }
    Record().IAP.InitialOffers[0] = 1;
    // Loading another place makes the boosters come back from the record.
    Travel(SceneNames::Game02);
    // Two threefold easings multiply for the shovel, 3 * 3 = 9, while the drill and the hoover
    // have one each.
    EXPECT_NEAR(CostOfDig(), PlainCost() / 9, 1e-6f);
    EXPECT_NEAR(CostOfDig(HandObjectsTypes::Drill, &SaveData::DrillStamina), drill / 3, 1e-6f);
    EXPECT_NEAR(CostOfDig(HandObjectsTypes::Hoover, &SaveData::HooverStamina), hoover / 3, 1e-6f);
}

TEST_F(StaminaTest, ATaskEasesOnlyEnergyAndASkillEverything) {
    Start();
    const float drill = CostOfDig(HandObjectsTypes::Drill, &SaveData::DrillStamina);
    events::TaskSystem::OnRewardReceived.Raise({TaskRewardTypes::StaminaSpeed, 2});
    Record().PlayerLevel.UpgradeSkill(PlayerSkillTypes::Endurance, 40);
    // The reward of 2 halves the shovel's cost and 40 points of the skill take off 40 percent,
    // which leaves 0.5 * 0.6 = 0.3 of it. The drill keeps 0.6, as the task's reward passes it by.
    EXPECT_NEAR(CostOfDig(), PlainCost() / 2 * 0.6f, 1e-6f);
    EXPECT_NEAR(CostOfDig(HandObjectsTypes::Drill, &SaveData::DrillStamina), drill * 0.6f, 1e-6f);
}

TEST_F(StaminaTest, InfiniteStatusesFillTheirValueAndStopItsLoss) {
    Start(
        R"("Stamina": 0.2, "DrillStamina": 0.2, "HooverStamina": 0.2, "IAP": {"SpecialOffers": [0, 0, 0, 0, 0, 0, 0, 1]})");
    // The last special offer in the record fills the hoover from 0.2 to 1 during the start, and
    // leaves the shovel's value as stored.
    EXPECT_EQ(std::pair(Record().Stamina, Record().HooverStamina), std::pair(0.2f, 1.0f));
    EXPECT_EQ(CostOfDig(HandObjectsTypes::Hoover, &SaveData::HooverStamina), 0);
    events::AdsSystem::OnChangeInfiniteDrillStaminaStatus.Raise(true);
    // The drill's status fills both values but guards only the drill's own: a drill dig still
    // takes from Stamina, as the last check before the status ends shows.
    EXPECT_EQ(std::pair(Record().Stamina, Record().DrillStamina), std::pair(1.0f, 1.0f));
    EXPECT_EQ(CostOfDig(HandObjectsTypes::Drill, &SaveData::DrillStamina), 0);
    EXPECT_GT(CostOfDig(HandObjectsTypes::Drill), 0);
    events::AdsSystem::OnChangeInfiniteDrillStaminaStatus.Raise(false);
    EXPECT_GT(CostOfDig(HandObjectsTypes::Drill, &SaveData::DrillStamina), 0);
}

TEST_F(StaminaTest, RefillsStopAtFullAndASodaIsNotWasted) {
    Start(R"("DrillStamina": 0.9, "RadarStamina": 0.2, "Shop": {"Soda": {"Amounts": [0, 2]}})");
    events::DrillStaminaStation::OnRestoreDrillStamina.Raise();
    events::BatteryCollectable::OnCollectDrillBattery.Raise();
    // The drill stops at 1 instead of running past it from 0.9, and the radar gains 0.3 on its
    // 0.2.
    EXPECT_EQ(Record().DrillStamina, 1);
    EXPECT_FLOAT_EQ(Record().RadarStamina, 0.5f);

    Heard refusals(events::StaminaHandler::OnCantUseSoda);
    // Energy is full here, so this soda is refused and stays in stock. The next one, at 0.9, is
    // accepted and capped at 1, so one of the two cans is left.
    events::Soda::OnUseSoda.Raise({1, 0.5f});
    Record().Stamina = 0.9f;
    events::Soda::OnUseSoda.Raise({1, 0.5f});
    EXPECT_EQ(std::tuple(refusals.Times, Record().Stamina, Record().Shop.Soda.GetCount(1)),
              std::tuple(1, 1.0f, 1));
}

TEST_F(StaminaTest, TheRadarDrainsWhileItIsOnAndItsButtonGoesDeadWithIt) {
    Start(R"("RadarIsOpen": true, "RadarStamina": 0.05)");
    // Having the radar is not enough to drain it. Only once it is active do ten seconds use up the
    // 0.05.
    _game->Wait(10);
    EXPECT_EQ(Record().RadarStamina, 0.05f);
    Record().RadarIsActive = true;
    _game->Wait(10);
    EXPECT_EQ(Record().RadarStamina, 0);
    Heard switches(events::RadarModeButton::OnOnOffStatusChanged);
    _game->Tap("RadarModeButton._button");
    EXPECT_EQ(switches.Times, 0);
}

TEST_F(StaminaTest, TheBarsFollowTheToolTheStoreAndNestedWindows) {
    struct OpenStore final : StoreStatus {
        bool IsInitialized() const override { return true; }
    } store;
    Start(R"("Stamina": 0.825)");
    EXPECT_FALSE(IsShown("StaminaPanel._infiniteStaminaOfferButton"));
    // The stored 0.825 lies so close above the level where the offer appears that one dig crosses
    // it.
    DigWith(HandObjectsTypes::Shovel);
    EXPECT_TRUE(IsShown("StaminaPanel._infiniteStaminaOfferButton"));
    events::IAP::OnBuyInfiniteStamina.Raise();
    EXPECT_FALSE(IsShown("StaminaPanel._infiniteStaminaOfferButton"));

    events::ToolHandler::OnActivateToolType.Raise(HandObjectsTypes::Drill);
    EXPECT_TRUE(IsShown("DrillStaminaUI._filler") && IsShown("ActivateModeButton._button"));
    EXPECT_FALSE(IsShown("HooverStaminaUI._filler") || IsShown("AutoDiggingButton._button"));

    // The currency shop opens and closes on top of the first window. Its exit must not bring the
    // bars back while the window below is still open.
    events::MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    events::CurrencyShop::OnOpenCurrencyShop.Raise();
    events::CurrencyShop::OnExitCurrencyShop.Raise();
    EXPECT_FALSE(IsShown("StaminaPanel._filler"));
    events::MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    EXPECT_TRUE(IsShown("StaminaPanel._specialOfferInfiniteState"));
}
