#include "Game/Deco/TempleHouse.h"

#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/Achievement/TableViewAchivement.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"

TempleHouse::TempleHouse(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void TempleHouse::updateWhenSwitchHouse() {
    const bool shown = notify && Game::isMyFarm();
    if (shown && !mark) {
        mark = ZSprite::create("achivements/notify.png");
        if (mark) addChild(mark, 10);
    }
    if (mark) mark->setVisible(shown);
}

bool TempleHouse::isMarkShown() const {
    return mark && mark->isVisible();
}

void TempleHouse::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    AchivementMgr* achievements = AchivementMgr::getInstance();
    achievements->checkNotify();
    achievements->sortListItem();
    GUIAchivements* window = guiMgr ? guiMgr->achivements : nullptr;
    if (!window) return;
    TableViewAchivement* table = window->getTable();
    if (achievements->isNeedSort()) {
        if (table) table->refreshList();
        achievements->setNeedSort(false);
    }
    if (table && achievements->isMarkOn()) table->setPosByIndexItem(achievements->getTypeNotify());
    window->show();
}
void TempleHouse::showCauVong() {}

void TempleHouse::hideCauVong() {}
