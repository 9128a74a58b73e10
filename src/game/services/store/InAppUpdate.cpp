#include "game/services/store/InAppUpdate.h"

#include "platform/AppUpdate.h"

void InAppUpdate::Build(Object& scene) {
    scene.AddChild("InAppUpdate").Attach<InAppUpdate>();
}

void InAppUpdate::Start() {
    After(DelayBeforeCheckUpdate, [this] { CheckUpdate(); });
}

// Whether an update screen shows is the store's decision; the game adds no test of its own.
void InAppUpdate::CheckUpdate() {
    platform::AppUpdate& updates = platform::AppUpdate::Get();
    if (!updates.IsAvailable() || _isChecking) {
        return;
    }
    _isChecking = true;
    Ref<InAppUpdate> self(*this);
    updates.RequestInfo([self](const std::optional<std::string>& info) {
        if (!info || !self.Get()) {
            return;
        }
        platform::AppUpdate::Get().StartImmediateUpdate(*info, [] {});
    });
}
