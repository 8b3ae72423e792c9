#pragma once
// The timed effect a decoration kind carries (production, falling leaves, rainbow, firework).

struct DecoEff {
    int typeEffect = 0;
    int time = 0;
};
