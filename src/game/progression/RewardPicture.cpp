/*
 * Keeps a model icon and a key glyph in the same place and shows at most one of them. Each show
 * method turns the other off, and construction ends in Clear, so a new picture is empty.
 */
#include "game/progression/RewardPicture.h"

#include "game/widgets/Pieces.h"

RewardPicture::RewardPicture(ui::Node& parent, const ui::Placement& place)
    : _icon(parent.Put<ui::Image>("", place)),
      _key(Pieces::Pictogram(parent, place, KeyGlyph, Theme::Outlined)) {
    Clear();
}

void RewardPicture::ShowModel(std::string_view model) {
    ShowModel(Model::Named(model));
}

void RewardPicture::ShowModel(const Model& model) {
    // Holds the model's address, so the model must outlive its showing.
    _icon->Source = &model;
    _icon->SetActive(true);
    _key->SetActive(false);
}

void RewardPicture::ShowKey(CollectableRarity rarity) {
    _key->SetTint(Theme::RarityColor(rarity));
    _key->SetActive(true);
    _icon->SetActive(false);
}

void RewardPicture::Clear() {
    _icon->SetActive(false);
    _key->SetActive(false);
}
