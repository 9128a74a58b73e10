#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/PlayerTypes.h"

struct SaveData;

// Base of what runs one kind of thing in the player's hand.
class ToolHandler : public Component {
public:
    explicit ToolHandler(HandObjectsTypes type) : _type(type) {}

    HandObjectsTypes Type() const { return _type; }
    bool IsInHand() const { return _isActive; }

    // Takes it in hand, or puts it away.
    void ChangeActiveStatus(bool status);
    // For the kinds whose model is picked in the tool bar.
    virtual void SetActiveModel(int) {}

protected:
    void OnEnable() override;

    // Also when the chosen model or its level may have changed. What is in hand stays in hand.
    virtual void OnFinishLoading(SaveData& data);
    virtual void UpdateActiveNumber(const SaveData&) {}
    virtual void Activate();
    virtual void CallActivateEvent();
    virtual void Deactivate();
    virtual void OnRaycastDigSurface() { _isGroundRaycasted = true; }
    virtual void OnLostDigSurface() { _isGroundRaycasted = false; }
    virtual void OnAutoDigStatusChanged(bool status) {
        _isAutoDigEnabled = status && _isActive && _isEnoughStamina;
    }
    virtual void OnStartAction(InteractionTypes) {}

    void OnChooseClick();
    // A chosen model, brought within those that there are.
    int ModelAmongTools(int chosen) const {
        return std::clamp(chosen, 0, static_cast<int>(_tools.size()) - 1);
    }

    // One for each model, in the shop's order.
    std::vector<Ref<MeshRenderer>> _tools;
    Ref<Animator> _animator;
    int _activeToolNumber = 0;
    bool _isGroundRaycasted = false;
    bool _isAutoDigEnabled = false;
    bool _isActive = false;
    bool _isEnoughStamina = true;

private:
    void ShowModel(int number);

    HandObjectsTypes _type;
};
