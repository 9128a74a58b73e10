#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layouts.h"
#include "game/common/WorldTypes.h"

struct SaveData;

// A currency on the HUD. It counts up or down to every new total, and always ends on the last.
class ResourcePanel : public Component {
public:
    static constexpr float AnimationTime = 0.3f;
    static constexpr float UpdateButtonCooldown = 5;

protected:
    explicit ResourcePanel(ResourceTypes type) : _type(type) {}

    // The chip with its icon, the number and the "+" button, in the row or column of counters.
    void BuildChip(ui::Node& counters, const std::string& name, std::string_view icon);

    void OnEnable() override;
    virtual void OnResourceChanged(ResourceTypes type, int value);
    void UpdateValue(float newValue);
    void Show();
    void Hide();
    // Every cooldown, the "+" is offered exactly when this holds.
    virtual bool IsExtraButtonOffered() const = 0;
    virtual void RaiseExtraButtonClicked() = 0;

    Ref<ui::Group> _canvasGroup;

private:
    void OnLoadingScene(SaveData& data);
    void Write(float amount);
    Routine UpdateExtraButton();

    ResourceTypes _type;
    Ref<ui::Text> _amountText;
    Ref<ui::Button> _extraMoneyButton;
    // The total that the counter shows or is counting to.
    float _lastValue = 0;
    float _shownValue = 0;
    // Each count outdates those before it, so that a late step never writes an old total.
    int _countNumber = 0;
};

// The money on the HUD. It makes way for the collection album only.
class MoneyResourcePanel final : public ResourcePanel {
public:
    static void Build(ui::Node& counters);

    MoneyResourcePanel() : ResourcePanel(ResourceTypes::Money) {}

private:
    void OnEnable() override;
    bool IsExtraButtonOffered() const override;
    void RaiseExtraButtonClicked() override;

    bool _isTutorial = false;
};

// The gems on the HUD: up when they change and in the shops that take them, then gone again.
class HardCurrencyResourcePanel final : public ResourcePanel {
public:
    static void Build(ui::Node& counters);

    HardCurrencyResourcePanel() : ResourcePanel(ResourceTypes::HardCurrency) {}

private:
    void OnEnable() override;
    void OnResourceChanged(ResourceTypes type, int value) override;
    bool IsExtraButtonOffered() const override;
    void RaiseExtraButtonClicked() override;

    TaskHandle _hideTween;
    bool _isShopOpen = false;
};

// The money and gems together: a column at the top left of the HUD, or a row in the room that the
// window on top keeps for them in its header.
class ResourceCounters final : public ui::Node {
public:
    static void Build(ui::Node& canvas);

private:
    static constexpr Vec2 HudCorner{4, -22};
    static constexpr float ColumnSpacing = 4;

    void Arrange() override;

    Ref<ui::Stack> _counters;
};
