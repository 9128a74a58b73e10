#pragma once

#include "engine/ui/Controls.h"
#include "game/bases/Window.h"

// The small window that thanks the player once a paid offer is bought. The controller that
// showed it closes its own offer window when the player dismisses it.
class BuyInformationUI final : public Window {
public:
    static BuyInformationUI& Build(ui::Node& root, const std::string& name);

    void Show() override;

    Event<> OnCloseUI;

private:
    void OnEnable() override;

    Ref<ui::Text> _header;
    Ref<ui::Text> _description;
    Ref<ui::Button> _confirmButton;
};
