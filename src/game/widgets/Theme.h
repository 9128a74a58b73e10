#pragma once

#include "engine/ui/Graphics.h"
#include "engine/ui/Layouts.h"
#include "game/common/TreasureTypes.h"

// The look of the interface, in one place.
namespace Theme {

inline constexpr Color Cream = Color::Hex(0xFFF6E3);
inline constexpr Color Sand = Color::Hex(0xF3DFB6);
inline constexpr Color Brown = Color::Hex(0x4A2C17);
// To buy or go on; for an ad; for real money; to close.
inline constexpr Color Green = Color::Hex(0x58C23D);
inline constexpr Color Blue = Color::Hex(0x36A3F0);
inline constexpr Color Orange = Color::Hex(0xFF9F1C);
inline constexpr Color Red = Color::Hex(0xEF5350);
inline constexpr Color Yellow = Color::Hex(0xFFD23F);
inline constexpr Color Grey = Color::Hex(0xA89F94);

// Grey-white, blue, violet and gold.
inline Color RarityColor(CollectableRarity rarity) {
    constexpr Color colors[] = {Color::Hex(0xB9B2A8), Color::Hex(0x3D8BEA), Color::Hex(0x9B59D6),
                                Color::Hex(0xF2B51D)};
    return colors[IndexOf(rarity)];
}

// Wide enough to make any panel a pill or a disc.
inline constexpr float Round = 1000;

// On a panel.
inline const TextStyle Ink{.Tint = Brown};
// Over the world, and on buttons.
inline const TextStyle Outlined{.Outline = Brown};

inline const ui::PanelStyle Card{
    .Face = Cream, .Radius = 44, .Border = 7, .BorderColor = Brown, .Lip = 12, .Shadow = 26};
inline const ui::PanelStyle Chip{
    .Face = Cream, .Radius = Round, .Border = 5, .BorderColor = Brown, .Lip = 6};
inline const ui::PanelStyle Invisible{.Face = Colors::Clear};
// Shows that a list goes on past its edge.
inline const ui::ScrollBarStyle ScrollBar{.Track = Brown.WithAlpha(0.14f),
                                          .Thumb = Brown.WithAlpha(0.7f)};

inline ui::PanelStyle Flat(Color color, float radius = Round) {
    return {.Face = color, .Radius = radius};
}

// Lighter at the top, as if lit from above.
inline ui::PanelStyle Glossy(Color color, float radius = Round) {
    return {.Face = Lerp(color, Colors::White, 0.22f), .FaceBottom = color, .Radius = radius};
}

inline ui::PanelStyle Key(Color color, float radius = 32) {
    return {.Face = Lerp(color, Colors::White, 0.2f),
            .FaceBottom = color,
            .Radius = radius,
            .Border = 6,
            .BorderColor = Brown,
            .Lip = 12,
            .Shadow = 10};
}

}  // namespace Theme

// The column down the HUD's left edge: the daily tasks, and the advertised boosts under them.
namespace HudColumn {

inline constexpr float Left = 24;
inline constexpr float Width = 560;
inline constexpr float Right = Left + Width;

}  // namespace HudColumn

// What lies over what.
namespace CanvasOrder {

inline constexpr int Controls = 0;
inline constexpr int Hud = 10;
// The windows that explain a feature when it first comes up.
inline constexpr int Lessons = 15;
inline constexpr int Pointers = 5;
inline constexpr int Station = 20;
// What tasks, levels and daily rewards give, over play and under the shops.
inline constexpr int Rewards = 25;
// Over any station, since a shortage anywhere opens it.
inline constexpr int CurrencyShop = 30;
// The money and gems stay in sight in every shop.
inline constexpr int Counters = 35;
// Over the stations and the counters, whose buttons it points at.
inline constexpr int Tutorial = 40;
// The break for an ad, over play and under the menu.
inline constexpr int AdPause = 45;
inline constexpr int Menu = 50;
// Over the menu, which opens the remove-ads offer, and over the tutorial, which the first offer
// comes during.
inline constexpr int Offers = 55;
// The close button beside the ad's banner, which lies over every window.
inline constexpr int BannerButton = 80;
// Over everything the game shows, while a purchase starts.
inline constexpr int PaymentBlocker = 95;
inline constexpr int Loading = 90;
inline constexpr int Notice = 100;

}  // namespace CanvasOrder

// Pictograms of the icon font.
namespace Glyph {

inline constexpr const char* Caret = "\uf0d8";
inline constexpr const char* Check = "\uf00c";
inline constexpr const char* Close = "\uf00d";
inline constexpr const char* Down = "\uf063";
inline constexpr const char* Gift = "\uf06b";
inline constexpr const char* Hand = "\uf25a";
inline constexpr const char* Info = "\uf129";
inline constexpr const char* Jump = "\uf102";
inline constexpr const char* Lamp = "\uf0eb";
inline constexpr const char* Left = "\uf060";
inline constexpr const char* Marker = "\uf041";
inline constexpr const char* Lock = "\uf023";
inline constexpr const char* Pause = "\uf04c";
inline constexpr const char* Play = "\uf04b";
inline constexpr const char* Power = "\uf011";
inline constexpr const char* Plus = "\uf067";
inline constexpr const char* Radar = "\uf1eb";
inline constexpr const char* Repeat = "\uf021";
inline constexpr const char* Right = "\uf061";
inline constexpr const char* Star = "\uf005";
inline constexpr const char* Up = "\uf062";
inline constexpr const char* Warning = "\uf071";

}  // namespace Glyph
