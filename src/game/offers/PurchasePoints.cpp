/*
 * Puts things to buy into the world as collectables that need no digging. PurchasePoint keeps two
 * conditions apart: whether the save allows the offer, worked out by IsVisibleFor on a refresh and
 * kept in _isOffered, and whether the player is near, checked each frame. Subclasses supply
 * IsVisibleFor and add the events after which its answer may change. NativeIAPObject starts the
 * purchase itself when collected, while SpecialOfferObject only raises a click with its type.
 */
#include "game/offers/PurchasePoints.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "game/catalogue/GoodData.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/purchases/IAP.h"
#include "game/tools/throwables/Throwable.h"
#include "game/widgets/Theme.h"

namespace {

constexpr float LabelHeight = 2.3f;
constexpr Vec2 LabelBox{1.4f, 0.2f};

// Adds the counts of models 0 to models - 1.
int Sum(const ShopConsumableData& stock, int models) {
    int sum = 0;
    for (int model = 0; model < models; ++model) {
        sum += stock.GetCount(model);
    }
    return sum;
}

}  // namespace

Pickup::Sight PurchasePoint::Look() const {
    // Starts from the sight of a common find and overrides what does not hold for goods on sale:
    // no digging out, no backpack, and a price.
    Sight sight = Collectable::Look();
    sight.IsUnexcavated = false;
    sight.NeedsBackpack = false;
    sight.IsPaid = true;
    return sight;
}

// It needs no freeing: it is ready where it stands.
void PurchasePoint::Start() {
    // The base goes first, so that the settings below have the last word over it.
    Collectable::Start();
    // Nothing is buried here for the radar to show.
    DisableRadarPass();
    SetReadyToCollect();
    DisableRigidbody();
}

// Unlike a find, it does not hear digging.
void PurchasePoint::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &PurchasePoint::OnLoadSave);
    Listen(events::IAP::OnInApp, [this] { Refresh(); });
    // Covers an object enabled after the loading event has gone by, which would otherwise wait for
    // a purchase to be refreshed.
    After(1, [this] { Refresh(); });
}

template <class... Args>
void PurchasePoint::RefreshLaterOn(Event<Args...>& event, float seconds) {
    // The save is read some seconds after the event, so it includes what other listeners have
    // written by then. What the event carries is ignored.
    Listen(event, [this, seconds] { After(seconds, [this] { Refresh(); }); });
}

void PurchasePoint::Refresh() {
    OnLoadSave(SaveSystem::Data());
}

void PurchasePoint::OnLoadSave(const SaveData& data) {
    _isOffered = IsVisibleFor(data);
    // The collider follows the offer alone; distance only decides whether the model is drawn.
    _isOffered ? EnableCollider() : DisableCollider();
    ShowIfNear();
}

void PurchasePoint::Update() {
    ShowIfNear();
}

void PurchasePoint::ShowIfNear() {
    const PlayerPose* player = PlayerPose::Current();
    // Without a player nothing counts as near, so the container stays hidden.
    const bool isNear =
        player && glm::distance(player->GetPose().Position, Owner().Position()) < DrawnWithin;
    _container->SetActive(_isOffered && isNear);
}

NativeIAPObject& NativeIAPObject::Build(Object& spot, const CollectableSO& item,
                                        StoreProductNames product) {
    // Filled by the callback, which has to run before Create returns, as the pointer is used right
    // after it.
    NativeIAPObject* stand = nullptr;
    Collectable::Create(spot, item, [&](Object& object) -> Collectable& {
        stand = &object.Attach<NativeIAPObject>(item, product);
        return *stand;
    });
    Object& label = stand->Owner().AddChild("Label", {0, LabelHeight, 0});
    const TextStyle style{.Size = LabelBox.y,
                          .MinSize = LabelBox.y / 2,
                          .Tint = Colors::White,
                          .Outline = Theme::Brown};
    label.Attach<TextMesh>(item.GetLocalizedName(), LabelBox, style);
    // At zero scale the label cannot be seen until EnableOutline grows it.
    label.SetLocalScale(Vec3(0));
    stand->_textContainer = label;
    return *stand;
}

void NativeIAPObject::OnEnable() {
    PurchasePoint::OnEnable();
    RefreshLaterOn(events::Tutorial::OnFinishTutorial, 1);
    RefreshLaterOn(events::RadarCollectable::OnCollectRadar, 1);
}

std::optional<HandObjectsTypes> NativeIAPObject::Tool() const {
    switch (_product) {
        case StoreProductNames::EliteShovel:
            return HandObjectsTypes::Shovel;
        case StoreProductNames::EliteDrill:
            return HandObjectsTypes::Drill;
        case StoreProductNames::EliteHoover:
            return HandObjectsTypes::Hoover;
        default:
            // A product without a tool is never taken for owned in IsVisibleFor, and its purchase
            // raises no tool event.
            return std::nullopt;
    }
}

// What the shop's card of the tool asks, and otherwise what the store's catalogue says.
float NativeIAPObject::Price() const {
    // The first card that sells this product for real money decides. This number goes to
    // MakePurchase, while the text that the player reads comes from the store through
    // GetPriceAsString.
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        if (good.Price.IsIAP() && good.Price.IAPName == _product) {
            return static_cast<float>(good.Price.IAPPrice);
        }
    }
    return IAP::CataloguePrice(_product);
}

bool NativeIAPObject::IsVisibleFor(const SaveData& data) const {
    const auto tool = Tool();
    // The test of the tool comes first, since an empty optional must not be read.
    const bool isOwned =
        tool && data.Shop.ToolsOf(*tool)->GetIsOpenForModel(GlobalConstants::IAPModelNumber);
    return StoreStatus::IsOpen() && data.RadarIsOpen && !isOwned && data.Tutorial.IsCompleted;
}

Pickup::Sight NativeIAPObject::Look() const {
    Sight sight = PurchasePoint::Look();
    sight.StorePrice = GetPriceAsString();
    return sight;
}

std::string NativeIAPObject::GetPriceAsString() const {
    return platform::Store::Get().PriceText(std::string(NameOf(_product)));
}

void NativeIAPObject::EnableOutline() {
    PurchasePoint::EnableOutline();
    // A quick look away and back would otherwise leave two tweens pulling the scale in opposite
    // directions.
    Tween::Kill(*_textContainer);
    Tween::Scale(*this, *_textContainer, Vec3(1), LabelTime);
    _isFacingPlayer = true;
}

void NativeIAPObject::DisableOutline() {
    PurchasePoint::DisableOutline();
    Tween::Kill(*_textContainer);
    Tween::Scale(*this, *_textContainer, Vec3(0), LabelTime);
    // The label stops turning at once and keeps its last angle while it shrinks.
    _isFacingPlayer = false;
}

// The label turns its face, which is read from -Z, to the player.
void NativeIAPObject::LateUpdate() {
    const PlayerPose* player = PlayerPose::Current();
    if (!_isFacingPlayer || !player) {
        return;
    }
    const Vec3 toPlayer = player->GetPose().Position - _textContainer->Position();
    // A player straight on the -Z side gives atan2(0, 2), so a yaw of 0; one on the +X side gives
    // -90. Height is left out, which keeps the label upright.
    const float yaw = glm::degrees(std::atan2(-toPlayer.x, -toPlayer.z));
    _textContainer->SetEuler({0, yaw, 0});
}

void NativeIAPObject::Collect() {
    events::NativeIAPObject::OnClick.Raise(_product);
    // The answer of the store may come after the object is gone, so the callback holds a reference
    // that it can test, and not a bare this.
    Ref<NativeIAPObject> self = *this;
    IAP::Instance()->MakePurchase(_product, Price(), [self] {
        if (!self) {
            return;
        }
        // The store's product has opened the model already; this tells the hands.
        if (const auto tool = self->Tool()) {
            events::NativeIAPObject::OnBuyNativeIAPTool.Raise(*tool);
        }
        // A tool that is now owned takes its stand out of sight here.
        self->Refresh();
    });
}

SpecialOfferObject& SpecialOfferObject::Build(Object& spot, const CollectableSO& item,
                                              SpecialOfferType type) {
    SpecialOfferObject* sign = nullptr;
    Collectable::Create(spot, item, [&](Object& object) -> Collectable& {
        sign = &object.Attach<SpecialOfferObject>(item, type);
        return *sign;
    });
    return *sign;
}

void SpecialOfferObject::OnEnable() {
    PurchasePoint::OnEnable();
    using enum SpecialOfferType;
    Listen(events::Tutorial::OnFinishTutorial, [this] { Refresh(); });
    Listen(events::PlantCell::OnPlantSeed, [this] { Refresh(); });
    Listen(events::PlantsSaveData::OnUpdateGrowSpeed, [this] { Refresh(); });
    // The sign listens to an event of one offer only if it sells that offer. The choice is made
    // once, on enabling, from _type.
    const auto only = [this](SpecialOfferType kind, auto& event) {
        if (_type == kind) {
            Listen(event, [this] { Refresh(); });
        }
    };
    only(InfiniteStamina, events::IAP::OnBuyInfiniteStamina);
    only(InfiniteDrill, events::IAP::OnBuyInfiniteDrillStamina);
    only(InfiniteBackpack, events::IAP::OnBuyInfiniteBackpack);
    only(InfiniteHoover, events::IAP::OnBuyInfiniteHooverStamina);
    only(LordOfTheKeys, events::ChestCollectable::OnCollectChest);
    if (_type == Morshu) {
        Listen(events::Throwable::OnThrow, [this](const Throwable& thrown) {
            // The stock that IsVisibleFor adds up for this type is lamps and bombs, so a thrown
            // soda asks for no refresh.
            if (thrown.Type() != ThrowableType::Soda) {
                Refresh();
            }
        });
    }
}

bool SpecialOfferObject::IsVisibleFor(const SaveData& data) const {
    // These two conditions hold for every type; the cases below only narrow them.
    if (!StoreStatus::IsOpen() || !data.Tutorial.IsCompleted) {
        return false;
    }
    using enum SpecialOfferType;
    const PurchasesData& purchases = data.IAP;
    switch (_type) {
        case Money:
            // The limit itself still counts: the sign shows at 30000 and goes at 30001.
            return data.Resources.Money() <= 30000;
        case InfiniteBackpack:
        case InfiniteStamina:
        case InfiniteDrill:
        case InfiniteHoover:
            return !purchases.IsSpecialOfferBuyed(_type);
        case Morshu:
            // Both stocks share one limit: four lamps and six bombs make 10 and keep the sign, one
            // more of either hides it.
            return Sum(data.Shop.Lamps, 4) + Sum(data.Shop.Bombs, 6) <= 10;
        case LordOfTheKeys: {
            const GameController* controller = GameController::Instance();
            // With no controller there is no scene to count chests for, so the sign stays hidden.
            // Otherwise it needs a chest in this scene and neither of the two keys in hand.
            const bool hasChests = controller && data.Chests.ChestAmount(controller->Scene()) > 0;
            return !data.Chests.HasKey(CollectableRarity::Rare) &&
                   !data.Chests.HasKey(CollectableRarity::Epic) && hasChests;
        }
        case Seeds:
        case SeedsSale50: {
            // All kinds of seeds are added together, so five of one kind weigh as much as one each
            // of five; a sixth hides the sign.
            int seeds = 0;
            for (const int count : data.Plants.Seeds) {
                seeds += count;
            }
            return seeds <= 5;
        }
        case Fertilize:
        case FertilizeSale50:
            // Both types sell the same thing at different terms, so buying either hides the signs
            // of both.
            return !purchases.IsSpecialOfferBuyed(Fertilize) &&
                   !purchases.IsSpecialOfferBuyed(FertilizeSale50);
        default:
            return true;
    }
}

void SpecialOfferObject::Collect() {
    // No purchase starts here and the sign does not refresh itself; what follows is up to the
    // listeners of the event.
    events::SpecialOfferObject::OnClick.Raise(_type);
}
