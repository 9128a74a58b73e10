#pragma once

#include <deque>

#include "engine/ui/Controls.h"

// Explains a feature the first time the player meets it, in a small window with one text and a
// button to confirm. Confirming marks it done in the record, so that it never comes back.
class TutorialWindow : public Component {
public:
    static constexpr float FadeTime = 0.2f;
    // The button waits this long, so that a tap meant for the game does not close it unread.
    static constexpr float ButtonDelay = 1;

    // A window of that kind on `canvas`, hidden until its moment comes.
    template <std::derived_from<TutorialWindow> T>
    static T& Build(ui::Node& canvas, std::string tutorialTextCode) {
        auto& group = BuildGroup(canvas);
        auto& window = group.Attach<T>();
        window.Attach(group, std::move(tutorialTextCode));
        return window;
    }

    bool IsOpen() const { return _isInitialized && _canvasGroup->Alpha() > 0; }

protected:
    // Opens it, once in a scene.
    virtual void Initialize();
    virtual void DeactivateWindow();
    virtual void SetTutorialFlagPasssed() {}

    void OnEnable() override;
    void SetText(const std::string& textCode);

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _gotItButton;
    Ref<ui::Text> _gotItButtonText;
    Ref<ui::Text> _tutorialText;
    std::string _tutorialTextCode;
    bool _isInitialized = false;

private:
    static inline Ref<TutorialWindow> _openWindow;
    // Lessons that came up while another was open, in the order they came.
    static inline std::deque<Ref<TutorialWindow>> _waiting;

    static ui::Group& BuildGroup(ui::Node& canvas);
    void Attach(ui::Group& group, std::string tutorialTextCode);
    void OnConfirm();
    static void OpenTheNextWaiting();
};
