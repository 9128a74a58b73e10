#include "game/services/store/PlayStoreServicesHandler.h"

#include "game/events/Foundation.h"
#include "platform/GameServices.h"
#include "platform/Review.h"

void PlayStoreServicesHandler::CallRateUs() {
    PlayStoreServicesHandler* handler = Instance();
    if (!handler) {
        return;
    }
    float& lastTime = handler->_lastCallRateUsTime;
    if (Time::Now() - lastTime < MinCallRateUsCooldown) {
        return;
    }
    lastTime = Time::Now();
    platform::Review::Get().RequestFlow([](const std::optional<std::string>& reviewInfo) {
        if (reviewInfo) {
            platform::Review::Get().LaunchFlow(*reviewInfo);
        }
    });
}

void PlayStoreServicesHandler::OnEnable() {
    Listen(events::GameController::OnLoadScene, [](SceneNames scene) {
        if (scene != SceneNames::Game) {
            CallRateUs();
        }
    });
}

void PlayStoreServicesHandler::Start() {
    After(SignInDelay, [] { platform::GameServices::Get().Authenticate([](bool) {}); });
}
