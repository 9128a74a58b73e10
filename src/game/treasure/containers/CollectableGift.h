#pragma once

#include "game/treasure/Collectable.h"
#include "game/treasure/containers/ContainerSettings.h"

struct SaveData;

// A gift box among the finds. Tapped, it hops, levels, opens by its kind of opening and spills a
// reward set where it lies; it never goes into the backpack.
class CollectableGift : public Collectable {
public:
    explicit CollectableGift(const CollectableSO& item);

    void EnablePhysic(bool isLoaded) override;
    void Collect() override;
    // The hoover opens it as a tap would; it leaves a box that holds an ad to the player.
    void BlowCollect() override { Collect(); }

protected:
    void Awake() override;
    void Update() override;
    void DelayedDeactivate() override;
    void CollectAnimation() override {}

    // Hop, level and open; the open moment comes by itself.
    void StartOpening();
    virtual void OnOpenGiftBoxSignal();
    virtual void SpawnGifts();
    // Null when the list holds nothing for that rarity.
    virtual const ChestRewardSO* GetRewardConfig(CollectableRarity rarity) const;
    // A badge over the box while it asks for an ad.
    void ShowAdIcon(bool isShown);

    const ContainersSettings& _containers;
    const GiftBoxSettings& _gift;

private:
    void DisablePhysic();
    void Open();
    void OpenLid();
    void OpenSuitcase();
    void BurstPinata();

    Ref<Object> _lidHinge;
    Ref<Object> _adIcon;
};

// A gift box that asks for an interstitial once it has spilled.
class AD_CollectableGift final : public CollectableGift {
public:
    using CollectableGift::CollectableGift;

    bool IsContainsAd() const override { return true; }

private:
    void SpawnGifts() override;
};

// A gift box that opens for a watched rewarded ad; the first one of the game is free and holds a
// set of its own. Whether it asks is settled when it comes free.
class RV_CollectableGift final : public CollectableGift {
public:
    using CollectableGift::CollectableGift;

    bool IsContainsAd() const override { return _isAdGift; }
    void EnablePhysic(bool isLoaded) override;
    // Opens only once the ad has paid out: with none ready, or one closed early, it stays shut.
    void Collect() override;

private:
    void OnOpenGiftBoxSignal() override;
    const ChestRewardSO* GetRewardConfig(CollectableRarity rarity) const override;

    bool _isAdGift = false;
};

// The gift box that stands in the yard once the first session is over, for as long as the radar is
// not owned, ready to be opened where it stands; it holds the radar.
class Radar_CollectableGift final : public CollectableGift {
public:
    using CollectableGift::CollectableGift;

    // At its spot, standing on the turf.
    static Radar_CollectableGift& Place(Object& spot);

    bool IsRadarGift() const override { return true; }
    void Collect() override;
    // The hoover would open it without the player's asking.
    void BlowCollect() override {}

protected:
    void OnEnable() override;

private:
    void SpawnGifts() override;
    void OnLoadSave(const SaveData& data);

    bool _isOpening = false;
};
