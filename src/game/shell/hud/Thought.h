#pragma once

#include "game/shell/hud/MainMessage.h"

struct CollectableSO;

// Each is also the key of its text.
NAMED_ENUM(ThoughtTypes, OnFoundAutoSellCollectable, OnCollect, OnEmptyStamina, OnFullBackpack,
           OnFullStamina, OnEmptyDrillStamina, OnFullDrillStamina, OnCollectBattery,
           OnEmptyHooverStamina, OnFullHooverStamina, OnDontHaveKey, OnCollectKey, OnCollectChest,
           OnFoundHardCurrency, OnEmptyThrowableLamps, OnEmptyThrowableBombs, OnCollectLamp,
           OnFullBackpackPanelClick, OnCollectBone, OnCollectFirstTime, OnUsePortalOnGround,
           OnCantUseSoda, OnDontHaveAnySeeds, OnEmptyRadarStamina);

// What the player character thinks of what just happened. A thought that comes while another is
// on screen is dropped, never queued.
class Thought final : public MainMessage {
public:
    static void Build(ui::Node& hud);

    void ShowThought(ThoughtTypes type, const std::string& postfix = "");

private:
    void OnEnable() override;
    void Awake() override;
    // Shows the thought when the line reports that something ran out.
    void ShowWhenOut(Event<bool>& status, ThoughtTypes type);
    // An item has gone into the collection album.
    void OnCollect(const CollectableSO& collectable, bool isNotFirstTime);
    void TryToShowMessage(const std::string& line);
    void KeepClearOfTheLeftColumn();

    float _delayPerSymbol = 0.06f;
};
