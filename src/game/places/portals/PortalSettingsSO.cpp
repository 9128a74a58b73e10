/*
 * Checks a portal's settings on reading and finds the bomb of the refund in the shop's catalogue.
 */
#include "game/places/portals/PortalSettingsSO.h"

#include "engine/assets/Assets.h"

namespace {

const GoodData* FindBomb(GoodTypes type) {
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        // Both must match; the first such good wins.
        if (good.Category == ShopCategories::Bombs && good.Good.Type == type) {
            return &good;
        }
    }
    return nullptr;
}

}  // namespace

const GoodData& PortalSettingsSO::RefundBombData() const {
    // Dereferenced untested, because AfterRead has already required that the bomb exists.
    return *FindBomb(RefundBomb);
}

void PortalSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(FindBomb(RefundBomb) != nullptr, "RefundBomb must be a bomb of the catalogue");
    in.Require(CloseUpDistance > 0, "CloseUpDistance must be above 0");
    in.Require(Frame && Hum && Open, "a portal needs its Frame, its Hum and its Open sound");
}
