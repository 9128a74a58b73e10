/*
 * Copies the quality chosen in Settings to the renderer, shortly after Start and on each quality
 * button click, then announces it through OnSetQualityLevel.
 */
#include "game/foundation/QualitySystem.h"

#include "engine/render/Quality.h"
#include "game/events/Foundation.h"
#include "game/events/Shell.h"
#include "game/foundation/Settings.h"

void QualitySystem::OnEnable() {
    Listen(events::PauseUI::OnQualityButtonClick, &QualitySystem::UpdateQuality);
}

void QualitySystem::Start() {
    After(0.2f, [this] { UpdateQuality(); });
}

void QualitySystem::UpdateQuality() {
    Quality::Get().Level = static_cast<int>(Settings::Quality());
    events::QualitySystem::OnSetQualityLevel.Raise(Settings::Quality());
}
