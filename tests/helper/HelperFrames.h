/*
 * Registers a fixed table of named placeholder frames, each with a width and a height, through
 * guitest::addFrame. HelperFixture::SetUp calls it after loading the GUI packs, and the test
 * classes call initGui only afterwards, so the frames are in place before the screens are built. A
 * screen that measures a further picture needs a row here.
 */
#pragma once
// Blank pictures of the sizes the helper, auto-play and lucky-box screens measure when they are built.
#include "gui/GuiTestSupport.h"

namespace helpertest {

inline void addHelperFrames() {
    struct Picture {
        const char* name;
        int w;
        int h;
    };
    // Each row is name, width, height: the quote bubble is 420 wide and 170 high. Layout computed
    // from these sizes shifts when a row changes.
    static const Picture pictures[] = {
        {"zava/img_npc_zava.png", 160, 200},
        {"zava/quote_zava.png", 420, 170},
        {"zava/slot.png", 120, 90},
        {"zava/bg_slot.png", 120, 90},
        {"zava/img_notify_discount.png", 40, 40},
        {"zava/slot_bag.png", 70, 70},
        {"zava/icon_notify_slot.png", 20, 20},
        {"guiRoadShop/slot.png", 110, 120},
        {"guiRoadShop/bg_price.png", 90, 30},
        {"guiSetting/btn_base_setting.png", 140, 50},
        {"guiRoadShop/create_bg.png", 700, 460},
        {"bg/bg_view_road_shop.png", 300, 280},
        {"guiSetting/btn_close.png", 50, 50},
        {"guiRoadShop/btn_siro.png", 70, 90},
        {"guiRoadShop/btn_ware_house.png", 70, 90},
        {"bg/btn_bg_1.png", 120, 50},
        {"guiOrderTable/btnCloseInfo.png", 50, 50},
        {"guiAuto/btn_add.png", 150, 60},
        {"guiAuto/quote.png", 360, 160},
        {"guiAuto/tab_ufos.png", 60, 80},
        {"guiAuto/tab_check.png", 60, 80},
        {"guiAuto/btnUfos.png", 120, 50},
        {"guiAuto/img_bg_item.png", 300, 300},
        {"guiRoadShop/btn_decrease.png", 40, 40},
        {"guiRoadShop/btn_increase.png", 40, 40},
        {"guiOrderNPC/imgQuoteNpc.png", 80, 70},
        {"lucky_box/icon_lucky_box.png", 100, 100},
        {"product/crop_wheat.png", 60, 60},
        {"product/crop_corn.png", 60, 60},
        {"product/crop_carrot.png", 60, 60},
    };
    // The table is set up once, but the frames are added again on every call, so each test's SetUp
    // gets them.
    for (const Picture& p : pictures) guitest::addFrame(p.name, p.w, p.h);
}

}  // namespace helpertest
