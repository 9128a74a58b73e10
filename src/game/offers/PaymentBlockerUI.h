#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// The cover over the screen while a purchase starts, so that a second tap cannot start another.
// It goes by itself after a while of real time, whatever the store answers.
class PaymentBlockerUI final : public Component {
public:
    static constexpr float FadeTime = 0.5f;
    // Degrees a second.
    static constexpr float SpinSpeed = 270;

    static PaymentBlockerUI& Build(ui::Node& root);

    void Launch(bool isWaitForEnterMail);

private:
    void OnEnable() override;
    void Update() override;

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Panel> _background;
    Ref<ui::Text> _paymentText;
    Ref<ui::Text> _spinner;
    TaskHandle _endTimer;
};
