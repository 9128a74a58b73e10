#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/catalogue/PriceData.h"

// What one option's card shows.
struct OutsideDecorUIOptionData {
    PriceData Price;
    std::string Name;
    int Number = 0;
    bool IsOpen = false;
    bool IsChoosen = false;
    bool IsRewarded = false;
    // In focus: its look is shown on the yard.
    bool IsActive = false;
};

// The card of one look in the decor window: a tap shows it on the yard, a locked one has a button
// that buys it, and an owned one not in use a button that puts it to use.
class OutsideDecorUIOptionButton final : public Component {
public:
    static constexpr Vec2 Size{250, 250};

    static OutsideDecorUIOptionButton& Build(ui::Node& row, const OutsideDecorUIOptionData& data,
                                             const Model* skin);

    const OutsideDecorUIOptionData& Data() const { return _data; }

private:
    void OnEnable() override;
    void Show();

    OutsideDecorUIOptionData _data;
    Ref<ui::Button> _selectButton;
    Ref<ui::Text> _nameText;
    Ref<ui::Node> _chosenMark;
    Ref<ui::Panel> _focusOutline;
    Ref<ui::Button> _buyButton;
    Ref<ui::Text> _priceText;
    Ref<ui::Node> _rewardedPriceMark;
    Ref<ui::Button> _useButton;
};
