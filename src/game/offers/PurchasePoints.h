#pragma once

#include "engine/render/TextMesh.h"
#include "game/common/OfferTypes.h"
#include "game/treasure/Collectable.h"

struct SaveData;

// What the offers in the world share: they stand where the yard puts them, show only while their
// offer makes sense for the record, cost nothing of the backpack and never move. Taking one is
// buying, or asking to.
class PurchasePoint : public Collectable {
public:
    using Collectable::Collectable;

    bool IsReadyToCollect() const override { return true; }
    bool IsTrash() const override { return false; }
    Sight Look() const override;
    void BlowCollect() override {}
    // Shows it or hides it, as the record says.
    void OnLoadSave(const SaveData& data);
    virtual bool IsVisibleFor(const SaveData& data) const = 0;
    // It stands in the yard for the player to take.
    bool IsOffered() const { return _isOffered; }

    // Beyond this, it is too small to read, and not drawn.
    static constexpr float DrawnWithin = 18;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    // Refreshes it from the running record a while after `event`.
    template <class... Args>
    void RefreshLaterOn(Event<Args...>& event, float seconds);
    void Refresh();
    void ShowIfNear();

    bool _isOffered = false;
};

// An elite tool on a stand, bought in the store on the spot.
class NativeIAPObject final : public PurchasePoint {
public:
    static constexpr float LabelTime = 0.5f;

    static NativeIAPObject& Build(Object& spot, const CollectableSO& item,
                                  StoreProductNames product);

    NativeIAPObject(const CollectableSO& item, StoreProductNames product)
        : PurchasePoint(item), _product(product) {}

    Sight Look() const override;
    void EnableOutline() override;
    void DisableOutline() override;
    void Collect() override;
    bool IsVisibleFor(const SaveData& data) const override;
    std::string GetPriceAsString() const;

private:
    void OnEnable() override;
    void LateUpdate() override;
    // The tool that the product opens, if it opens one.
    std::optional<HandObjectsTypes> Tool() const;
    float Price() const;

    StoreProductNames _product;
    Ref<Object> _textContainer;
    bool _isFacingPlayer = false;
};

// A sign of a special offer, which opens its window.
class SpecialOfferObject final : public PurchasePoint {
public:
    static SpecialOfferObject& Build(Object& spot, const CollectableSO& item,
                                     SpecialOfferType type);

    SpecialOfferObject(const CollectableSO& item, SpecialOfferType type)
        : PurchasePoint(item), _type(type) {}

    void Collect() override;
    bool IsVisibleFor(const SaveData& data) const override;

private:
    void OnEnable() override;

    SpecialOfferType _type;
};
