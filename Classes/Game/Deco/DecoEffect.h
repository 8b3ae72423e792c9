#pragma once
// The timed effect of a decoration kind, a row of the effect table.
#include <string>

struct DecoEffect {
    static constexpr int kNone = 1;
    static constexpr int kFalling = 2;
    static constexpr int kProduction = 3;
    static constexpr int kRainbow = 4;
    static constexpr int kFirework = 5;

    std::string id;
    int typeEffect = 0;
    // Production: seconds of one product period.
    int time = 0;
    // Production: the item made ("random": the server names it); falling: the pictures' name prefix.
    std::string reward;
    int maxItem = 0;
    int maxPrice = 0;

    bool isDecoEffProdcut() const { return typeEffect == kProduction; }
};
