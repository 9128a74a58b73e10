/*
 * Talks to the platform's review, achievement, sign-in and saved-game services, which answer later
 * through callbacks. The calls that need the handler get it from Instance() and do nothing when
 * there is none; callbacks that touch it hold a Ref and test it first, since it may be gone by the
 * time the answer comes. An achievement passes through two lists: the handler's own while a report
 * is on its way, then the save data once the platform has accepted it.
 */
#include "game/services/store/PlayStoreServicesHandler.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "game/events/Foundation.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/store/GameServicesSettings.h"
#include "platform/GameServices.h"
#include "platform/Review.h"

void GameServicesSettings::AfterRead(const JsonIn& in) const {
    // IdOf indexes this list with no check of its own, so a short list must be caught here. Only
    // the count is tested: ids in the wrong order pass and would report the wrong achievement.
    in.Require(AchievementIds.size() == EnumValues<AchievementNames>().size(),
               "there must be one id for each achievement");
}

void PlayStoreServicesHandler::CallRateUs() {
    PlayStoreServicesHandler* handler = Instance();
    if (!handler) {
        return;
    }
    // A reference, so the write below changes the handler's field. The field starts at 0: a call
    // at 299 seconds is refused, one at 300 goes through, and the next can do so at 600.
    float& lastTime = handler->_lastCallRateUsTime;
    if (Time::Now() - lastTime < MinCallRateUsCooldown) {
        return;
    }
    // Set before the request is answered, so a request that yields no review info uses up the
    // cooldown too.
    lastTime = Time::Now();
    platform::Review::Get().RequestFlow([](const std::optional<std::string>& reviewInfo) {
        if (reviewInfo) {
            platform::Review::Get().LaunchFlow(*reviewInfo);
        }
    });
}

void PlayStoreServicesHandler::OpenAchievement(AchievementNames achievement) {
    PlayStoreServicesHandler* handler = Instance();
    std::vector<AchievementNames>& reported = SaveSystem::Data().Analytics.Achievements;
    if (!handler || std::ranges::find(reported, achievement) != reported.end() ||
        std::ranges::find(handler->_reporting, achievement) != handler->_reporting.end()) {
        return;
    }
    // Signed out, it is left for the next event, which may come at every step: no line for it.
    platform::GameServices& services = platform::GameServices::Get();
    if (!services.IsAuthenticated()) {
        return;
    }
    const std::string& id = Assets::Settings<GameServicesSettings>().IdOf(achievement);
    Log::Info("Achievement Unlocked: {} : {}", NameOf(achievement), id);
    // Entered before the report is sent, so the callback finds it to remove however soon it comes.
    handler->_reporting.push_back(achievement);
    Ref<PlayStoreServicesHandler> self(*handler);
    services.ReportAchievement(id, 100, [self, achievement](bool isKept) {
        if (!self.Get()) {
            return;
        }
        // Removed whether the report succeeded or not; if it stayed after a failure, the search at
        // the top would block every later try in this run.
        std::erase(self->_reporting, achievement);
        // Looked up afresh, so no reference into the save data is held while the platform answers.
        std::vector<AchievementNames>& kept = SaveSystem::Data().Analytics.Achievements;
        if (isKept && std::ranges::find(kept, achievement) == kept.end()) {
            kept.push_back(achievement);
        }
    });
}

void PlayStoreServicesHandler::SaveToCloud() {
    SaveData& data = SaveSystem::Data();
    // The record is stamped before GetSaveBytes is called, and the same stamp goes into the
    // description.
    data.CloudSave.LastSaveTimestamp = Calendar::UnixTime();
    const int64_t played = data.CloudSave.LastSaveTimestamp;
    const std::string description = "Сохранение " + DateTime{played}.ToString();
    platform::GameServices::Get().UploadSavedGame(
        SaveSystem::FileName, played, description, SaveSystem::GetSaveBytes(),
        [](bool isOpened, bool isWritten) {
            if (!isOpened) {
                Log::Warning("Облако: не удалось открыть слот");
            } else if (isWritten) {
                Log::Info("Облако: сохранение успешно");
            } else {
                Log::Warning("Облако: ошибка сохранения");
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
    After(SignInDelay, [this] { SignIn(); });
}

void PlayStoreServicesHandler::SignIn() {
    Ref<PlayStoreServicesHandler> self(*this);
    platform::GameServices::Get().Authenticate([self](bool isSignedIn) {
        if (!isSignedIn || !self.Get()) {
            return;
        }
        // A second request, made only after a successful sign-in. Its answer comes later still, so
        // the handler is tested again.
        platform::GameServices::Get().RequestServerAccess([self](const std::string& code) {
            if (self.Get()) {
                self->_token = code;
            }
        });
    });
}
