#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Controls.h"
#include "game/common/WorldTypes.h"

struct SaveData;

// A counter of one currency on the HUD. It counts to every new total, with a punch of the number.
class ResourcePanel : public Component {
public:
    static constexpr float AnimationTime = 0.3f;
    static constexpr float FadeTime = 0.2f;
    // How often the "+" asks whether purchases can be made.
    static constexpr float UpdateButtonCooldown = 5;

    explicit ResourcePanel(ResourceTypes type) : _type(type) {}

    float ShownValue() const { return _lastValue; }

protected:
    void Build(ui::Group& group, const char* prefix, const char* icon);
    void OnEnable() override;
    virtual void OnResourceChanged(ResourceTypes type, float value);
    void UpdateValue(float newValue);
    void Show();
    void Hide();
    virtual bool IsExtraButtonOffered() const = 0;

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Text> _amountText;
    Ref<ui::Button> _extraMoneyButton;
    ResourceTypes _type;
    float _lastValue = 0;

private:
    void OnLoadingScene(SaveData& data);
    Routine OfferExtraButton();
    void WriteValue(float value);

    // A newer count takes over from one still running.
    int _countNumber = 0;
    TaskHandle _finalWrite;
};

// Money, top left. It steps aside only for the album.
class MoneyResourcePanel final : public ResourcePanel {
public:
    MoneyResourcePanel() : ResourcePanel(ResourceTypes::Money) {}

    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    bool IsExtraButtonOffered() const override;

    bool _isTutorial = false;
};

// Gems, beneath the money. They show when they change and in the shops, then hide again.
class HardCurrencyResourcePanel final : public ResourcePanel {
public:
    static constexpr float ShowTime = 3;

    HardCurrencyResourcePanel() : ResourcePanel(ResourceTypes::HardCurrency) {}

    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void OnResourceChanged(ResourceTypes type, float value) override;
    bool IsExtraButtonOffered() const override;
    void ScheduleHide();

    TaskHandle _hideTween;
    bool _isShopOpen = false;
};
