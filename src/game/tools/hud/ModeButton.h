#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

// Base of the round buttons that switch something on and off. None of them shows during the
// tutorial or at a station.
class ModeButton : public Component {
public:
    // All four, beside the interaction button.
    static void BuildAll(ui::Node& hud);

protected:
    explicit ModeButton(Event<bool>& onStatusChanged) : _onStatusChanged(onStatusChanged) {}

    void OnEnable() override;
    // There is something for it to switch.
    virtual bool IsAvailable() const = 0;
    virtual bool CanBePressed() const { return true; }

    bool IsOn() const { return _onOffStatus; }
    // Changes the state, and tells the tool.
    void Switch(bool isOn);
    // Shows a state that the tool is in already.
    void Adopt(bool isOn);
    void UpdateView();
    // Whatever takes the player's attention away switches it off.
    void SwitchOffWhenInterrupted();

private:
    template <class Button>
    static ui::Node& Build(ui::Node& hud, const std::string& name, int slot, const char* glyph,
                           const char* labelKey);

    Event<bool>& _onStatusChanged;
    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _button;
    bool _onOffStatus = false;
    bool _isStationOpen = false;
    bool _isTutorialActive = false;
};
