#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Controls.h"

// Base of a station's window. A new one is built at every entry.
class MiniGameUI : public Component {
public:
    Event<> OnExit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnExitButtonClicked();

    Ref<ui::Button> _exitButton;
};

// Base of what holds a station's sounds while it is entered.
class MiniGameSoundSystem : public Component {
public:
    explicit MiniGameSoundSystem(AudioSource& source) : _source(source) {}

protected:
    Ref<AudioSource> _source;
};
