#pragma once

// The consent panel, the loading screen, the HUD and the pause menu.

#include "engine/core/Event.h"
#include "game/common/WorldTypes.h"

namespace events {

namespace AgreementUI {
inline Event<> OnReadyToLoadGame;
}  // namespace AgreementUI

namespace InitUI {
// The loading screen has covered the scene that is being left.
inline Event<> OnReadyToTransiteScene;
}  // namespace InitUI

namespace GameUI {
inline Event<> OnPauseClick;
}  // namespace GameUI

namespace ConfirmationWindow {
inline Event<ConfirmationTypes> OnShowConfirmationWindow;
}  // namespace ConfirmationWindow

namespace PauseUI {
inline Event<> OnEnterPauseUI;
inline Event<> OnExitPauseUI;
inline Event<> OnChangeSound;
inline Event<> OnChangeMusic;
inline Event<> OnChangeSensitivity;
// True for the stick that follows the finger.
inline Event<bool> OnChangeJoystick;
inline Event<> OnPlayerStuck;
inline Event<> OnRemoveAds;
inline Event<> OnQualityButtonClick;
}  // namespace PauseUI

namespace MoneyResourcePanel {
inline Event<> OnExtraMoneyButtonClicked;
}  // namespace MoneyResourcePanel

namespace HardCurrencyResourcePanel {
inline Event<> OnExtraHardCurrencyButtonClicked;
}  // namespace HardCurrencyResourcePanel

namespace InventoryTutorialWindow {
inline Event<> OnOpenFirstDrill;
inline Event<> OnOpenFirstHoover;
}  // namespace InventoryTutorialWindow

namespace LocationTutorialWindow {
inline Event<> OnShowPointerToChangeLocation;
}  // namespace LocationTutorialWindow

}  // namespace events
