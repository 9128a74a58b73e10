#pragma once

#include "game/bases/MiniGameUI.h"

// The lock's window: what to do, a mark for each number of the combination, a finger that shows
// the drag until it has been learnt, and the whole screen to drag on. It has no way out.
class SafeMiniGameUI final : public MiniGameUI {
public:
    static SafeMiniGameUI& Build(ui::Canvas& canvas, int numbers);

    // Units of interface that the finger went sideways since the last.
    Event<float> OnRotateLock;

    // `parts` numbers have been found.
    void UpdateUnlockedParts(int parts);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SwayFinger();

    Ref<ui::TouchArea> _dragZone;
    Ref<ui::Text> _header;
    Ref<ui::Group> _tutorialFinger;
    std::vector<Ref<ui::Panel>> _marks;
    std::vector<Ref<ui::Text>> _markGlyphs;
    std::optional<float> _startInputPosition;
    bool _isTutorialActive = true;
};

// The lock's sounds: ticks that take turns as the dial goes round, a clunk for each number and a
// flourish when the door gives.
class SafeSoundSystem final : public MiniGameSoundSystem {
public:
    using MiniGameSoundSystem::MiniGameSoundSystem;

    void Clack();
    void UnlockPart();
    void Success();

private:
    size_t _tickSoundNumber = 0;
    bool _isOpen = false;
};
