/*
 * Turns game events into short lines of text at the top of the HUD. OnEnable ties each event to a
 * ThoughtTypes value, directly or through OnCollect and ShowWhenOut, and they all end in
 * ShowThought, which looks up the text and adds a postfix. TryToShowMessage then decides whether
 * the line may appear, places it and hands it to MainMessage with a time that grows with its
 * length. Build must have set the group and the text before any event arrives, since both are used
 * without a check.
 */
#include "game/shell/hud/Thought.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/ui/Screen.h"
#include "game/catalogue/CollectableSO.h"
#include "game/common/Amounts.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/shell/ShellSettings.h"
#include "game/widgets/Theme.h"

namespace {

// Offsets from the top edge; a negative y goes down.
constexpr Vec2 Place{0, -214};
// Below the HUD's left column, on a screen too narrow for the line beside it.
constexpr Vec2 PlaceBelow{0, -440};
// The width is an upper bound beside the column, where a narrower screen shrinks it; the height
// stays the same.
constexpr Vec2 Size{1100, 84};
// The least width worth using beside the column. At exactly 640 the line still stays there.
constexpr float NarrowestBeside = 640;
constexpr float Gap = 16;

}  // namespace

void Thought::Build(ui::Node& hud) {
    auto& group = hud.Put<ui::Group>("Thought._messageGroup", ui::At(ui::Anchor::Top, Place, Size));
    // Starts invisible but present, and lets touches through, so that a line over the play area
    // never blocks them.
    group.SetAlpha(0);
    group.SetTakesInput(false);
    // The tutorial's task line takes its place while it runs, and the thought goes beneath; the
    // pointers give way to it.
    group.KeepsClear = true;
    group.ClaimArea();
    auto& thought = group.Attach<Thought>();
    thought._messageGroup = group;
    thought._messageText =
        group.Put<ui::Text>("Thought._messageText", ui::Fill(), Theme::Outlined.Sized(42));
}

// The base runs first, so that the settings have the last word on these fields. The 0.06 in the
// header is only a start value, replaced here.
void Thought::Awake() {
    MainMessage::Awake();
    const auto& settings = Assets::Settings<ShellSettings>();
    _panelScaleTime = settings.ThoughtFadeInTime;
    _hideTime = settings.ThoughtHideTime;
    _percentUpScreen = settings.ThoughtRise;
    _delayPerSymbol = settings.ThoughtDelayPerSymbol;
}

void Thought::OnEnable() {
    using enum ThoughtTypes;
    // Makes a handler for events without arguments. The inner lambda copies the type, so it stays
    // valid after this function returns.
    const auto show = [this](ThoughtTypes type) { return [this, type] { ShowThought(type); }; };
    ShowWhenOut(events::StaminaHandler::OnChangeStaminaStatus, OnEmptyStamina);
    ShowWhenOut(events::StaminaHandler::OnChangeDrillStaminaStatus, OnEmptyDrillStamina);
    ShowWhenOut(events::StaminaHandler::OnChangeHooverStaminaStatus, OnEmptyHooverStamina);
    ShowWhenOut(events::StaminaHandler::OnChangeRadarStaminaStatus, OnEmptyRadarStamina);
    ShowWhenOut(events::BackpackHandler::OnChangeBackpackStatus, OnFullBackpack);
    Listen(events::StaminaStation::OnFullStamina, show(OnFullStamina));
    Listen(events::DrillStaminaStation::OnFullDrillStamina, show(OnFullDrillStamina));
    Listen(events::HooverStaminaStation::OnFullHooverStamina, show(OnFullHooverStamina));
    Listen(events::Chest::OnDontHaveKey, show(OnDontHaveKey));
    Listen(events::ChestKeyCollectable::OnCollectKey, show(OnCollectKey));
    Listen(events::ChestCollectable::OnCollectChest, show(OnCollectChest));
    // Any other throwable runs out without a thought.
    Listen(events::ThrowableToolHandler::OnEmptyThrowableTool, [this](ThrowableType type) {
        if (type == ThrowableType::Lamp) {
            ShowThought(OnEmptyThrowableLamps);
        } else if (type == ThrowableType::Bomb) {
            ShowThought(OnEmptyThrowableBombs);
        }
    });
    Listen(events::LampCollectable::OnCollectLamp, show(OnCollectLamp));
    Listen(events::BackpackPanel::OnFullBackpackPanelClick, show(OnFullBackpackPanelClick));
    Listen(events::CollectableBone::OnCollectBone, show(OnCollectBone));
    Listen(events::PortalSystem::OnCancelOpenTeleport, show(OnUsePortalOnGround));
    // Two sources report the same refusal, and both lead to the same thought.
    Listen(events::StaminaHandler::OnCantUseSoda, show(OnCantUseSoda));
    Listen(events::SodaHandler::OnCantUseSoda, show(OnCantUseSoda));
    Listen(events::PlantCell::OnDontHaveAnySeeds, show(OnDontHaveAnySeeds));
    Listen(events::CollectablesGenerator::OnCollectItem, &Thought::OnCollect);
}

// The order of the tests matters: a battery gets its own line before AutoSell is looked at, so it
// shows neither name nor price. An item that is kept shows its name, and one sold at once shows
// its price in the currency it sells for. With a SellPrice of 50 in Money, the postfix is ": +",
// then Amounts::Money(50), then "!".
void Thought::OnCollect(const CollectableSO& collectable, bool isNotFirstTime) {
    using enum CollectableTypes;
    const CollectableTypes type = collectable.Type;
    if (type == GiftBox || type == Trash || type == Piggy || type == Safe || type == Radar) {
        return;
    }
    if (type == Battery) {
        ShowThought(ThoughtTypes::OnCollectBattery);
    } else if (!collectable.AutoSell) {
        // The flag is true for a repeat, so false picks the first-time text.
        ShowThought(isNotFirstTime ? ThoughtTypes::OnCollect : ThoughtTypes::OnCollectFirstTime,
                    ": " + collectable.GetLocalizedName());
    } else if (collectable.SellCurrency == ResourceTypes::Money) {
        ShowThought(ThoughtTypes::OnFoundAutoSellCollectable,
                    ": +" + Amounts::Money(collectable.SellPrice) + "!");
    } else {
        ShowThought(ThoughtTypes::OnFoundHardCurrency,
                    ": +" + Amounts::Gems(collectable.SellPrice) + "!");
    }
}

// These events carry true while something is left, or while the backpack has room, so false is the
// case to report. Every false asks for the thought again, not just the first.
void Thought::ShowWhenOut(Event<bool>& status, ThoughtTypes type) {
    Listen(status, [this, type](bool isLeft) {
        if (!isLeft) {
            ShowThought(type);
        }
    });
}

// The enumerator's own name is the localization key, so renaming one without its text entry breaks
// the lookup. The postfix is added after the lookup and is not translated here.
void Thought::ShowThought(ThoughtTypes type, const std::string& postfix) {
    TryToShowMessage(Localize(NameOf(type)) + postfix);
}

void Thought::TryToShowMessage(const std::string& line) {
    if (!IsReadyToShow()) {
        return;
    }
    _messageText->SetText(line);
    KeepClearOfTheLeftColumn();
    // Counts decoded characters, not bytes, so that text in a script with multi-byte letters is
    // not given extra time. At 0.06 a symbol, a line of 20 characters gets 1.2.
    ShowMessage(_delayPerSymbol * static_cast<float>(DecodeUtf8(line).size()));
}

// The line stands between the HUD's left column and the same room on the right, or, where that
// leaves too little of it, below the column.
void Thought::KeepClearOfTheLeftColumn() {
    // The line is centred, so the column's width and the gap come off both sides. If the column
    // ended at 200, a screen 1080 wide would leave 1080 - 2 * 216 = 648, which fits; 1920 would
    // leave 1488, cut to 1100; 1000 would leave 568, so the line would go below at full width. It
    // is worked out for each message, so a changed screen size counts from the next one.
    const float beside = ui::Screen::Get().Size().x - 2 * (HudColumn::Right + Gap);
    const bool fits = beside >= NarrowestBeside;
    _messageGroup->SetSize({fits ? std::min(beside, Size.x) : Size.x, Size.y});
    SetPlace(fits ? Place : PlaceBelow);
}
