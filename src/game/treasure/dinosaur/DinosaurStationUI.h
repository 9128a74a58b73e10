#pragma once

#include <optional>

#include "game/bases/MiniGameUI.h"
#include "game/treasure/collections/CollectionCompleteWindow.h"

// The skeleton stand's window. While a bone is laid, the whole screen is a pad that drags it, with
// a hint that fades; otherwise it turns the view round the skeleton, under a panel that says how
// many bones stand.
class DinosaurStationUI final : public MiniGameUI {
public:
    static DinosaurStationUI& Build(ui::Canvas& canvas);

    // Metres to move the loose bone, in the placing camera's axes.
    Event<Vec3> OnPlaceSignal;
    // Degrees to turn the watch view: pan, then tilt. Zero as the finger lifts.
    Event<Vec3> OnRotateSignal;

    void EnablePlacingMode();
    void CompletePlaceProccess();
    void SetWatchState(int collected, int total);
    void UpdateCollectionCounters(int collected, int total);
    void OnCompleteCollection(int reward);
    void HidePlacingZone();

    CollectionCompleteWindow& CompleteWindow() const { return *_completeWindow; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPressPlacePanel(const ui::Touch& touch);
    void OnUnpressPlacePanel(const ui::Touch& touch);
    void OnPressRotatePanel(const ui::Touch& touch);
    void OnUnpressRotatePanel(const ui::Touch& touch);

    Ref<ui::TouchArea> _placingZone;
    Ref<ui::TouchArea> _rotationZone;
    Ref<CollectionCompleteWindow> _completeWindow;
    Ref<ui::Group> _howToPlaceGroup;
    Ref<ui::Text> _swipeToPlaceText;
    Ref<ui::Group> _watchCanvasGroup;
    Ref<ui::Text> _howToWatchLessonText;
    Ref<ui::Text> _howToSellLessonText;
    Ref<ui::Text> _collectionResultText;
    TaskHandle _howToPlaceLesson;
    std::optional<int> _finger;
    Vec2 _lastTouchPosition{0};
    Vec2 _touchPosition{0};
    bool _isPlaceModeActive = false;
    bool _isPlacePressed = false;
    bool _isRotatePressed = false;
    bool _isRotateModeActive = false;
};
