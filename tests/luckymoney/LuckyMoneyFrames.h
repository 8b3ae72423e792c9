/*
 * Registers a blank picture for each row of a fixed table of names and sizes through
 * guitest::addFrame. Both lucky-money fixtures call it from their addFrames override, so the two
 * suites tap buttons of the same sizes.
 */
#pragma once
// Blank pictures of the lucky-money screens at sizes that place their buttons apart.
#include "gui/GuiTestSupport.h"

namespace luckymoneytest {

inline void addLuckyMoneyFrames() {
    struct Picture {
        const char* name;
        int w;
        int h;
    };
    static const Picture pictures[] = {
        {"event_horse/gift_1.png", 90, 90},
        {"event_horse/gift_2.png", 90, 90},
        {"event_horse/gift_3.png", 90, 90},
        {"event_horse/gift_4.png", 90, 90},
        {"event_horse/gift_5.png", 90, 90},
        {"guiOrderTable/btnCloseInfo.png", 50, 50},
        {"guiInventory/btnCheck.png", 80, 50},
        {"product/ei_lucky.png", 70, 70},
        {"product/ei_vip.png", 70, 70},
        {"product/ei_a.png", 60, 60},
        {"payment_gem/btn_add_item_gem_2.png", 80, 40},
        {"bg/btn_bg_1.png", 120, 50},
        {"bg/btn_help.png", 50, 50},
        {"event_horse/img_guide_1.png", 400, 200},
    };
    // A test that needs another picture adds a row to the table; this loop stays as it is.
    for (const Picture& p : pictures) guitest::addFrame(p.name, p.w, p.h);
}

}  // namespace luckymoneytest
