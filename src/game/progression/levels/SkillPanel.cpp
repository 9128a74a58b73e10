/*
 * Builds and drives one skill's row: its name, description, bar and the minus and plus buttons. A
 * press raises an event with the row's skill type and changes no value here. The owner calls
 * Initialize to set that type, then supplies the fill and says which buttons show.
 */
#include "game/progression/levels/SkillPanel.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/events/Progression.h"
#include "game/widgets/Pieces.h"

SkillPanel& SkillPanel::Build(ui::Node& parent, const ui::Placement& place) {
    using namespace ui::Anchor;
    auto& row = parent.Put<ui::Panel>("", place, ui::PanelStyle{.Face = Theme::Sand, .Radius = 26});
    auto& panel = row.Attach<SkillPanel>();
    // The description ends at width - 240 and the bar at width - 250, both short of the minus
    // button, which starts at width - 224.
    const float width = place.Size.x;
    panel._skillName =
        row.Put<ui::Text>("SkillPanel._skillName", ui::At(TopLeft, {24, -8}, {260, 46}),
                          Theme::Ink.Sized(36).Aligned(Align::Left));
    panel._skillDescription = row.Put<ui::Text>(
        "SkillPanel._skillDescription", ui::At(TopLeft, {280, -4}, {width - 520, 60}),
        Theme::Ink.Sized(26).Aligned(Align::Left).Tinted(Theme::Brown.WithAlpha(0.8f)));
    auto& bar = row.Put("", ui::At(BottomLeft, {20, 12}, {width - 270, 36}));
    panel._filler = Pieces::Bar(bar, "SkillPanel._filler", Theme::Blue);
    panel._minusButton = Pieces::GlyphButton(
        row, "SkillPanel._minusButton", ui::At(Right, {-128, 0}, Vec2(96)), Theme::Red, "\uf068");
    panel._plusButton =
        Pieces::GlyphButton(row, "SkillPanel._plusButton", ui::At(Right, {-16, 0}, Vec2(96)),
                            Theme::Green, Glyph::Plus);
    return panel;
}

void SkillPanel::OnEnable() {
    const auto press = [this](ui::Button& button, Event<PlayerSkillTypes>& event) {
        return [this, &button, &event] {
            PressFeedback(*this, button, 0.05f);
            // _type is read at the press, not when the handler is made, so Initialize may set it
            // after OnEnable.
            event.Raise(_type);
        };
    };
    Listen(_plusButton->OnClick, press(*_plusButton, events::SkillPanel::OnPlusButton));
    Listen(_minusButton->OnClick, press(*_minusButton, events::SkillPanel::OnMinusButton));
}

void SkillPanel::Initialize(PlayerSkillTypes type) {
    _type = type;
    // The text keys are built from this name, so renaming a skill type also means renaming its
    // Skill_Name_ and Skill_Desc_ entries.
    const std::string name(NameOf(type));
    _skillName->SetText(Localize("Skill_Name_" + name));
    _skillDescription->SetText(Localize("Skill_Desc_" + name));
    _skillDescription->SetAlpha(0);
    ShowButtons(false, false);
}

void SkillPanel::UpdateValue(float value, bool fast) {
    // Needed in both cases, since a fill still running would move the bar away from a value set at
    // once.
    Tween::Kill(*_filler);
    if (fast) {
        _filler->SetFillAmount(value);
    } else {
        Tween::Fill(*this, *_filler, value, FillTime).OnReal();
    }
}

void SkillPanel::ChangeDescriptionStatus(bool status) {
    // Stops the opposite fade when the status flips quickly, so two do not pull at the same alpha.
    Tween::Kill(*_skillDescription);
    Tween::Fade(*this, *_skillDescription, status ? 1 : 0, FillTime).OnReal();
}

void SkillPanel::ShowButtons(bool plus, bool minus) {
    _plusButton->SetActive(plus);
    _minusButton->SetActive(minus);
}
