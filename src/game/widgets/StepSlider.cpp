/*
 * Turns a finger's place along the track into a whole number and shows it with the filler and the
 * handle. Only a touch raises OnValueChanged, so a listener may call SetValue without setting off
 * another event. The range must not be empty, since Fill divides by its length.
 */
#include "game/widgets/StepSlider.h"

#include "game/widgets/Pieces.h"

namespace {

constexpr float HandleSize = 84;

}  // namespace

StepSlider& StepSlider::Build(ui::Node& parent, std::string name, const ui::Placement& place,
                              Int2 range, Color color) {
    auto& area = parent.Put<ui::TouchArea>(std::move(name), place);
    auto& slider = area.Attach<StepSlider>();
    slider._area = area;
    slider._range = range;
    // Inset by half a handle, so that the handle stays inside the touch area at both ends; the
    // track is 44 high.
    slider._track = area.Put("", ui::Fill({HandleSize / 2, (place.Size.y - 44) / 2}));
    slider._filler = Pieces::Bar(*slider._track, "", color);
    slider._handle = slider._track->Put<ui::Panel>(
        "", ui::At(ui::Anchor::Left, {-HandleSize / 2, 0}, Vec2(HandleSize)),
        Theme::Key(Theme::Cream, Theme::Round));
    slider.SetValue(range.x);
    return slider;
}

void StepSlider::OnEnable() {
    Listen(_area->OnDown, &StepSlider::Follow);
    Listen(_area->OnDrag, &StepSlider::Follow);
}

void StepSlider::SetValue(int value) {
    _value = std::clamp(value, _range.x, _range.y);
    _filler->SetFillAmount(Fill());
    _handle->SetOffset({Fill() * _track->Size().x - HandleSize / 2, 0});
}

float StepSlider::Fill() const {
    return static_cast<float>(_value - _range.x) / static_cast<float>(_range.y - _range.x);
}

void StepSlider::Follow(const ui::Touch& touch) {
    // Local x counts from the track's middle, hence the 0.5. On a track of 400 with a range of 1
    // to 5, x = -90 gives 0.275, then 1.1 steps, rounded to 1, so the value is 2.
    const float along = Clamp01(_track->ToLocal(touch.Position).x / _track->Size().x + 0.5f);
    const int value = _range.x + RoundToInt(along * static_cast<float>(_range.y - _range.x));
    if (value != _value) {
        SetValue(value);
        OnValueChanged.Raise(value);
    }
}
