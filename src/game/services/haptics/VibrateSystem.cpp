#include "game/services/haptics/VibrateSystem.h"

#include "game/events/Treasure.h"
#include "game/foundation/Settings.h"
#include "platform/Haptics.h"

namespace {

constexpr float MinTimeBwTaptic = 0.08f;

}  // namespace

void VibrateSystem::TryToTaptic(TapticTypes kind) {
    float& lastTime = Instance()->_lastTapticTime;
    if (Settings::Vibrate() && Time::Now() - lastTime > MinTimeBwTaptic) {
        lastTime = Time::Now();
        // The patterns have the kinds' own names, but for the click.
        using platform::HapticPattern;
        platform::Haptics::Get().Play(
            EnumFromName<HapticPattern>(NameOf(kind)).value_or(HapticPattern::Selection));
    }
}

void VibrateSystem::OnEnable() {
    Listen(events::Collectable::OnCollect, [] { TryToTaptic(TapticTypes::Light); });
}
