#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"
#include "game/common/OfferTypes.h"

// The HUD button that stays after an offer was turned down, named after it, and opens it again
// on a tap. After the tap it goes, and comes back a while later with the same offer.
class OfferPopupButton final : public Component {
public:
    static OfferPopupButton& Build(ui::Node& hud);

    void Initialize(SpecialOfferType type);
    void Initialize(StarterOfferType type);
    void Initialize(SmartOfferType type);
    static bool ShouldShowAfterSpecial(SpecialOfferType type);
    void Show();
    void Hide();
    bool IsShown() const { return _isShowed; }

private:
    void OnEnable() override;
    void OnButtonClick();
    void RecallOfferButton();
    // Arms the button for an offer of the family, unless the tap of this button opened it.
    template <class Type>
    void OnOfferClosed(Type type);
    // The offer that the button recalls, unless it is owned for good by now.
    bool IsWorthRecalling() const;

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _button;
    Ref<ui::Text> _text;
    Ref<Animator> _attentionAnimator;
    SpecialOfferType _currentSpecialOfferType{};
    StarterOfferType _currentStarterOfferType{};
    SmartOfferType _currentSmartOfferType{};
    OfferTypes _currentOfferType = OfferTypes::Special;
    TaskHandle _recallTween;
    bool _isCallOfferByThis = false;
    bool _isShowed = false;
    bool _isShowedBeforeMiniGame = false;
};
