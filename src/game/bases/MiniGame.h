#pragma once

#include "engine/render/VirtualCamera.h"
#include "game/bases/MiniGameUI.h"
#include "game/bases/Outline.h"
#include "game/bases/Prompt.h"
#include "game/bases/StationBody.h"

class IMiniGame {
public:
    virtual void EnableMiniGame() = 0;
    virtual bool TryToEnterMiniGame() = 0;
    virtual void FinishMiniGame(bool needToActivateCollider, float timeToDestroySound) = 0;

protected:
    ~IMiniGame() = default;
};

// Base of every station. Entering one takes over the view and opens its window; the HUD and the
// controls hear of it and get out of the way. Camera, collider, window, sounds and outline are all
// optional.
class MiniGame : public Component, public IMiniGame {
public:
    explicit MiniGame(MiniGames type) : _type(type) {}

    MiniGames Type() const { return _type; }
    bool IsEntered() const { return _isActive; }

    // What it offers a player who looks at it. Stations whose offer changes add to their kind's.
    virtual Prompt GetPrompt() const;

    // The base only says whether it could be entered: a station checks its own conditions, then
    // calls `EnterMiniGameSetup`.
    bool TryToEnterMiniGame() override { return !_isActive; }
    void FinishMiniGame(bool needToActivateCollider, float timeToDestroySound) override;
    void EnableMiniGame() override { ActivateInteractionCollider(); }

    virtual void EnableOutline();
    virtual void DisableOutline();

protected:
    virtual void EnterMiniGameSetup();
    virtual void OnExitButtonClicked() {}
    virtual void ActivateInteractionCollider();

    // Stands as that body: met by the gaze where its paint is, and outlined. Gives the body back.
    const StationBody& TakeBody(const StationBody& body) {
        _interactionCollider = *body.Gaze;
        _outline = body.Outline;
        return body;
    }

    // Its view, from a point of `parent` towards a point of the world; off until it is entered.
    void AddCamera(Object& parent, std::string name, Vec3 at, Vec3 target);

    // The templates of the window and the sounds; null for a station that has none.
    virtual MiniGameUI* BuildUI(ui::Canvas&) { return nullptr; }
    virtual MiniGameSoundSystem* BuildSounds(Object&) { return nullptr; }

    Ref<VirtualCamera> _camera;
    // What the player's gaze has to meet.
    Ref<Component> _interactionCollider;
    Ref<Outline> _outline;
    Ref<MiniGameUI> _ui;
    Ref<MiniGameSoundSystem> _sound;

    // A station that goes while it is entered, as the house's rooms go when the player is put
    // outside, takes its window with it and gives the play screen back.
    void OnDestroy() override;

private:
    void OpenWindow();
    void OpenSounds();

    MiniGames _type;
    bool _isActive = false;
    Ref<ui::Canvas> _canvas;
    Subscription _exit;
};
