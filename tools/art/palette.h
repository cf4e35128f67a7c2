// The colours the game's art shares: the team colours and the materials of several sheets.
#pragma once

#include "art/canvas.h"

namespace palette {

constexpr Rgba outline = rgb(26, 20, 30);
constexpr Rgba skin = rgb(240, 196, 150);
constexpr Rgba skin_shadow = rgb(204, 150, 108);
constexpr Rgba hair = rgb(150, 90, 40);
constexpr Rgba leather = rgb(104, 64, 34);
constexpr Rgba steel = rgb(214, 222, 234);
constexpr Rgba steel_dark = rgb(128, 138, 156);
constexpr Rgba gold = rgb(236, 190, 52);
constexpr Rgba gold_dark = rgb(168, 122, 30);
constexpr Rgba wood = rgb(156, 102, 54);
constexpr Rgba wood_dark = rgb(104, 64, 32);
constexpr Rgba bomb = rgb(44, 48, 78);
constexpr Rgba spark = rgb(255, 236, 120);
constexpr Rgba flame = rgb(255, 140, 30);
constexpr Rgba white = rgb(255, 255, 255);

// Team colours, index = team number: green, purple, blue, red.
constexpr Rgba team_colours[4] = {rgb(56, 170, 64), rgb(152, 72, 196), rgb(54, 108, 226),
                                  rgb(214, 52, 46)};

}  // namespace palette
