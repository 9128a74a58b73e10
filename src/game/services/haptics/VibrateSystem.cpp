#include "game/services/haptics/VibrateSystem.h"

#include "game/events/Treasure.h"
#include "game/foundation/Settings.h"
#include "platform/Haptics.h"

namespace {

constexpr float MinTimeBwTaptic = 0.08f;

}  // namespace

void VibrateSystem::TryToTaptic(TapticTypes kind) {
    VibrateSystem* system = Instance();
    if (!system) {
        return;
    }
    // On real time, or the pause menu, which stops game time, would tick only once.
    float& lastTime = system->_lastTapticTime;
    const float now = Time::Now(Clock::Real);
    if (Settings::Vibrate() && now - lastTime > MinTimeBwTaptic) {
        lastTime = now;
        // The patterns have the kinds' own names, but for the click.
        using platform::HapticPattern;
        platform::Haptics::Get().Play(
            EnumFromName<HapticPattern>(NameOf(kind)).value_or(HapticPattern::Selection));
    }
}

void VibrateSystem::OnEnable() {
    Listen(events::Collectable::OnCollect, [] { TryToTaptic(TapticTypes::Light); });
}
