#pragma once

#include "game/catalogue/GoodData.h"

// Gives what a good gives, straight into the record. It needs no window, so a store purchase that
// is answered after the shop has closed still arrives.
namespace ShopGrant {

// Opens, upgrades, stocks or pays out, chooses a tool that was opened, and raises `Shop.OnBuy` or
// `Shop.OnUpgrade` with what was paid. False when the good gives nothing.
bool Grant(const GoodData& good, const PriceData& paid);
// Makes the good the model in use; a second choice of the hat in use takes it off.
void Choose(const GoodData& good);

}  // namespace ShopGrant
