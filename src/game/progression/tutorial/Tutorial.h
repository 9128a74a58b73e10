#pragma once

#include <functional>
#include <string_view>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphics.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/progression/tutorial/TutorialSettings.h"

class Collectable;
class LessonWindow;
class TutorialTaskPanel;
class TutorialTouchWindow;
class TutorialTrigger;
struct SaveData;

// Leads a new player once through the first round: look, walk, dig up a find, sell it, upgrade the
// shovel. Each step shows its hints and waits for one thing the player does.
class Tutorial final : public SingletonBehaviour<Tutorial>, public TutorialStatus {
public:
    // Where a spot of the yard lies.
    using SpotFinder = std::function<Vec3(std::string_view spot)>;

    static Tutorial& Build(Object& scene, const SpotFinder& findSpot);

    bool IsActive() const override { return _isActive; }
    const TutorialStateSetting& State() const;

private:
    void BuildZones(Object& places, const SpotFinder& findSpot);
    void BuildTreasure(Object& places, Vec3 digZone);
    void BuildStallBeacon(Object& places, Vec3 stall);
    void BuildCanvas(Object& object);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void OnFinishLoading(SaveData& data);
    void Initialize(SaveData& data);
    void ShowState(int index);
    void CheckAction(TutorialActionsTypes action);
    void FinishState();
    void Complete();
    void SwitchOffTutorialObjects();
    void OnDig(Vec3 hitPoint);
    void OnMovement(TutorialActionsTypes action);
    void PlaceTreasure(Vec3 position);
    void FreeTreasure();
    // A load forgets where the find lay and whether it was free.
    void RestoreTreasure(TutorialStates state);
    void SetHintsShown(bool areShown);
    void OnTutorialCollision(TutorialTrigger& trigger, TutorialStates state);

    void ShowFinger();
    void HideFinger();
    void MoveFinger();
    // Where the widget that the step is about stands now.
    Vec2 SpotlightCenter();
    void FaceSellingStation();
    Object* PointerOf(const TutorialStateSetting& step) const;

    Ref<ui::Canvas> _canvas;
    Ref<TutorialTouchWindow> _touchWindow;
    Ref<LessonWindow> _lessonWindow;
    Ref<TutorialTaskPanel> _taskPanel;
    Ref<ui::Node> _tutorialFinger;
    Ref<ui::Text> _tutorialText;
    Ref<ui::Node> _spotlightWidget;
    Ref<Collectable> _tutorialItem;
    Ref<Object> _treasurePointer;
    Ref<Object> _digCross;
    Ref<Object> _sellingStationPoint;
    Ref<ParticleSystem> _sellingStationArrows;
    std::vector<std::pair<std::string, Ref<Object>>> _pointers;
    std::vector<Ref<TutorialTrigger>> _triggers;
    // Those that exist only for the tutorial, and go when it is done.
    std::vector<Ref<Object>> _tutorialObjects;

    int _currentIndex = 0;
    int _digCounter = 0;
    // The way walked during the step that teaches walking, and where the player last walked.
    float _walked = 0;
    std::optional<Vec3> _lastWalkPoint;
    bool _isTreasurePlaced = false;
    bool _isActive = false;
    bool _isFingerMoving = false;
    bool _isFingerGoingToFinish = true;
    float _fingerPassTime = 0;
};
