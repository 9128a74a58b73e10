#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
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
    // Asks the player for an address for the receipt. No purchase asks for one: the web path takes
    // the default address.
    void OpenMailEntry();
    // The whole of it is an address of a mailbox.
    static bool IsMailAddress(const std::string& text);

private:
    void OnEnable() override;
    void Update() override;
    void OnMailChanged(const std::string& text);
    void GiveMail(const std::string& address);
    void StartEndTimer();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Panel> _background;
    Ref<ui::Group> _loadingGroup;
    Ref<ui::Text> _paymentText;
    Ref<ui::Text> _spinner;
    Ref<ui::Group> _mailGroup;
    Ref<ui::Text> _mailMessageText;
    Ref<ui::TextField> _mailField;
    Ref<ui::Button> _enterButton;
    Ref<ui::Button> _refuseButton;
    std::string _enteredMail;
    TaskHandle _endTimer;
};
