/*
 * Runs a station's visit from entry to exit. Entry switches the view to the station's camera,
 * takes its collider away, builds a fresh window and sounds, and then raises the start event;
 * finishing undoes this and raises the exit event. The exit button only calls a hook, so a derived
 * station decides when to finish. Both events come last, so listeners find `IsEntered` already up
 * to date.
 */
#include "game/bases/MiniGame.h"

#include "engine/assets/Localization.h"
#include "engine/scene/World.h"
#include "game/events/Foundation.h"
#include "game/widgets/Theme.h"

namespace {

// Lets the finger that closed the station lift before the station can be found again.
constexpr float ColliderDelay = 0.1f;

struct KindPrompt {
    InteractionTypes Action;
    const char* CursorKey = nullptr;
};

// Kinds without a cursor key still name an action; their prompt then has no cursor text.
KindPrompt PromptOfKind(MiniGames type) {
    using Action = InteractionTypes;
    switch (type) {
        case MiniGames::Sell:
            return {Action::Sell, "Cursor_Sell"};
        case MiniGames::Buy:
            return {Action::Buy};
        case MiniGames::Rope:
            return {Action::Rope, "Cursor_Rope"};
        case MiniGames::Stamina:
            return {Action::Stamina, "Cursor_Stamina"};
        case MiniGames::DrillStamina:
            return {Action::DrillStamina, "Cursor_DrillStamina"};
        case MiniGames::HooverStamina:
            return {Action::HooverStamina, "Cursor_HooverStamina"};
        case MiniGames::Chest:
            return {Action::OpenChest};
        case MiniGames::ChangeLocation:
            return {Action::Transfer, "Cursor_Trips"};
        case MiniGames::UpgradeHouseDecor:
            return {Action::UpgradeHouseDecor, "Cursor_HouseDecorUpgrade"};
        case MiniGames::OpenHouseRoom:
            return {Action::OpenHouseRoom, "Cursor_HouseDoor"};
        case MiniGames::Safe:
            return {Action::OpenSafe};
        case MiniGames::Dinosaur:
            return {Action::Explore, "Cursor_Dinosaur"};
        case MiniGames::Collection:
            return {Action::Explore};
        case MiniGames::Album:
            return {Action::Explore, "Cursor_CollectionAlbum"};
        case MiniGames::UpgradeOutsideDecor:
            return {Action::OutsideDecor, "Cursor_OutsideDecor"};
        case MiniGames::Plant:
            return {Action::PlantSeed};
        case MiniGames::DrillingRig:
            return {Action::Repair, "Cursor_DrilingRig"};
    }
    return {Action::Empty};
}

}  // namespace

Prompt MiniGame::GetPrompt() const {
    const auto [action, cursorKey] = PromptOfKind(_type);
    // Looked up at every call, so the text is that of the language in use at the time.
    return {.Action = action,
            .CursorText = cursorKey ? std::optional(Localize(cursorKey)) : std::nullopt};
}

void MiniGame::AddCamera(Object& parent, std::string name, Vec3 at, Vec3 target) {
    Object& view = parent.AddChild(std::move(name), at);
    view.LookAt(target);
    _camera = view.Attach<VirtualCamera>();
    _camera->SetEnabled(false);
}

void MiniGame::EnterMiniGameSetup() {
    _isActive = true;
    if (_camera) {
        _camera->SetEnabled(true);
    }
    // With its collider off, the station cannot be met by the gaze while it is entered.
    if (_interactionCollider) {
        _interactionCollider->SetEnabled(false);
    }
    OpenWindow();
    OpenSounds();
    DisableOutline();
    events::MiniGame::OnStartMiniGame.Raise(_type);
}

void MiniGame::OpenWindow() {
    _canvas = World::Get().Scene().Add<ui::Canvas>(CanvasOrder::Station);
    _ui = BuildUI(*_canvas);
    if (_ui) {
        _exit = _ui->OnExit.Subscribe([this] { OnExitButtonClicked(); });
    }
    // Woken only after the window is built and its exit is subscribed to, so no click can come
    // before somebody listens.
    _canvas->Wake();
}

void MiniGame::OpenSounds() {
    Object& holder = Owner().AddChild("Sounds");
    _sound = BuildSounds(holder);
    if (_sound) {
        holder.Wake();
    } else {
        // A station without sounds leaves no empty holder behind, which would otherwise pile up
        // with every entry.
        holder.Destroy();
    }
}

// Does not check that the station is entered, and raises the exit event every time, so call it
// once for each entry: listeners such as the HUD count the two against each other.
void MiniGame::FinishMiniGame(bool needToActivateCollider, float timeToDestroySound) {
    _isActive = false;
    _exit = {};
    if (_canvas) {
        _canvas->Destroy();
    }
    if (_sound) {
        // The sounds may ring out after the window has gone. The lambda holds its own reference,
        // since a new entry may have put other sounds into `_sound` by then.
        _sound->After(timeToDestroySound, [sound = _sound] { sound->Owner().Destroy(); });
    }
    if (_camera) {
        _camera->SetEnabled(false);
    }
    if (needToActivateCollider) {
        After(ColliderDelay, [this] { ActivateInteractionCollider(); });
    }
    events::MiniGame::OnExitMiniGame.Raise(_type);
}

void MiniGame::OnDestroy() {
    if (_isActive) {
        // Named with its class so that no override runs while the station is being destroyed. The
        // collider stays off, as there is nothing left to find.
        MiniGame::FinishMiniGame(false, 0);
    }
}

void MiniGame::ActivateInteractionCollider() {
    if (_interactionCollider) {
        _interactionCollider->SetEnabled(true);
    }
}

void MiniGame::EnableOutline() {
    if (_outline) {
        _outline->EnableOutline();
    }
}

void MiniGame::DisableOutline() {
    if (_outline) {
        _outline->DisableOutline();
    }
}
