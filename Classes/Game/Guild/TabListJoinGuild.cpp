/*
 * Shows the join requests in a scrolling table and passes the leader's answers to the guild
 * manager. Each row's buttons report to onButtonRelease, and onTouchBtn reads from the button
 * itself what was pressed and for whom.
 */
#include "Game/Guild/TabListJoinGuild.h"

#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/TableViewJoinGuild.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"

using namespace eng;

TabListJoinGuild::~TabListJoinGuild() {
    if (table) table->detachOwner();
}

void TabListJoinGuild::initGUI() {
    // A second call would add another table, so the existing one ends it.
    if (table) return;
    const float w = widthTab, h = heightTab;
    table = TableViewJoinGuild::create();
    Image* probe = new Image("bg/img_bg_item_1.png");  // autoreleased: only measured
    table->createWithSize(Size(1.2f * w, 0.5f * h), Size(probe->getWidth(), probe->getHeight()), this);
    table->setPosition(Point(-0.42f * w, -0.45f * h));
    surface->addChild(table);
    emptyLabel =
        addText(CCLocalizedString("text_info_none_request_join_guild"), FONT_OUTLINE_SMALL, 0, -0.1f * h);
    hide();
}

void TabListJoinGuild::refresh() {
    if (table) table->refreshList();
    // The text stands in for the list when the manager counts no request.
    if (emptyLabel) emptyLabel->setVisible(GuildMgr::share()->getNumRequestJoinGuild() < 1);
}

void TabListJoinGuild::onButtonRelease(int id, Touch*) {
    onTouchBtn(id);
}

// The button's itemId selects the answer and its image's tag carries the user id, so the rows must
// set both. An id without a button or image is ignored.
void TabListJoinGuild::onTouchBtn(int id) {
    BaseButton* button = getButton(id);
    if (!button || !button->image) return;
    const int userId = button->image->getTag();
    if (button->itemId == "accept") {
        GuildMgr::share()->doResponseJoin(true, userId);
    } else if (button->itemId == "cancel") {
        GuildMgr::share()->doResponseJoin(false, userId);
        // A refusal redraws the list at once; accepting does not redraw it here.
        refresh();
    }
}

bool TabListJoinGuild::onTouchBegan(Touch* touch, Event* event) {
    if (table && table->ccTouchBegan(touch, event)) return true;
    return GuildTabPanel::onTouchBegan(touch, event);
}

void TabListJoinGuild::onTouchMoved(Touch* touch, Event* event) {
    if (table) table->ccTouchMoved(touch, event);
}

void TabListJoinGuild::onTouchEnded(Touch* touch, Event* event) {
    if (table) table->ccTouchEnded(touch, event);
}
