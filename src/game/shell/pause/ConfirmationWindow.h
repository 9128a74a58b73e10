/*
 * Declares the window that asks a question with Init and answers it through OnApprove or OnCancel.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/common/WorldTypes.h"

// The yes-or-no question before quitting and before the teleport out of a hole.
class ConfirmationWindow final : public Component {
public:
    static ConfirmationWindow& Build(ui::Node& parent);

    Event<> OnApprove;
    Event<> OnCancel;

    void Init(ConfirmationTypes type);
    bool IsShown() const;
    // The type given to the latest Init, also after the window has closed. Before the first Init
    // it is Exit.
    ConfirmationTypes Type() const { return _type; }

private:
    void OnEnable() override;
    void Answer(ui::Button& button, Event<>& answer);
    void Hide();

    Ref<ui::Group> _panel;
    Ref<ui::Text> _actionText;
    Ref<ui::Text> _questionText;
    Ref<ui::Button> _yesButton;
    Ref<ui::Button> _noButton;
    ConfirmationTypes _type = ConfirmationTypes::Exit;
};
