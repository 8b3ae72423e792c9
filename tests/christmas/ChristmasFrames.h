#pragma once
// Blank pictures of the Christmas screens at sizes that place their buttons apart and let the reel's
// selection window hold a food icon.
#include "gui/GuiTestSupport.h"

namespace christmastest {

inline void addChristmasFrames() {
    struct Picture {
        const char* name;
        int w;
        int h;
    };
    static const Picture pictures[] = {
        {"event_noel/bg_menu_food_reindeer.png", 600, 500},
        {"event_noel/img_bg_1_gui_feed_reindeer.png", 400, 250},
        {"event_noel/btn_feed_reindeer.png", 120, 50},
        {"event_noel/btn_select_food_reindeer.png", 120, 50},
        {"event_noel/btn_exchange_candy_reindeer.png", 100, 50},
        {"event_noel/icon_cup.png", 50, 50},
        {"event_noel/icon_help_candy.png", 50, 50},
        {"event_noel/btn_bg_gift_candy.png", 150, 150},
        {"guiOrderTable/btnCloseInfo.png", 50, 50},
        {"product/crop_wheat.png", 60, 60},
        {"product/crop_corn.png", 60, 60},
        {"guiFriend/imgSlotFriend.png", 120, 90},
        {"event_noel/guide_noel_1.png", 400, 200},
    };
    for (const Picture& p : pictures) guitest::addFrame(p.name, p.w, p.h);
}

}  // namespace christmastest
