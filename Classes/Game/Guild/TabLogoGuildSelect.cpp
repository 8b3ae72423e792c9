/*
 * Lets the player pick a guild logo from a grid and shows the choice in a preview. indexLogo holds
 * the choice and starts at 1. onTouchFirstBegan and onTouchMoved decide whether a touch is a drag,
 * and onTouchBtnLogo reads that flag before it accepts a logo. Confirming leads back to the create
 * or the edit form.
 */
#include "Game/Guild/TabLogoGuildSelect.h"

#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Game/Guild/TableViewLogoGuild.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ScreenUtils.h"
#include "engine/touch/Touch.h"

using namespace eng;

TabLogoGuildSelect::~TabLogoGuildSelect() {
    // The grid's rows own the logo buttons: the registry only refers to them.
    if (table) table->detachOwner();
    // Covers the whole id range of the grid, so no registry entry is left pointing at a button
    // whose row is gone.
    for (int id = TableViewLogoGuild::kFirstLogoId;
         id < TableViewLogoGuild::kFirstLogoId + TableViewLogoGuild::kLogos; ++id)
        addBtnInGUI(id, nullptr);
}

void TabLogoGuildSelect::initGUI() {
    if (preview) return;
    const float w = widthTab, h = heightTab;
    addText(CCLocalizedString("text_logo_guild"), FONT_SMALL, -0.3f * w, 0.1f * h);
    addImage("bg/bg_view_table.png", 0, -0.22f * h);
    preview = addImage("guild/icon_guild_1.png", -0.15f * w, 0.1f * h);
    addPanelButton(kBtnUnused, "bg/btn_bg_2.png", 0.05f * w, 0.1f * h, "text_btn_choose_logo_guild")
        ->setVisible(false);
    addPanelButton(kBtnConfirm, "bg/btn_bg_2.png", 0.3f * w, 0.1f * h, "text_btn_back_guild");
    table = TableViewLogoGuild::create();
    table->createWithSize(Size(1.2f * w, 0.42f * h), Size(0.8f * w, 0.18f * h), this);
    table->setPosition(Point(-0.39f * w, -0.43f * h));
    surface->addChild(table);
    hide();
}

void TabLogoGuildSelect::setVisible(bool visible) {
    GuildTabPanel::setVisible(visible);
    if (!visible) return;
    GuildMgr* guilds = GuildMgr::share();
    // 1 is also the starting value and counts here as no choice yet, so a guild member sees the
    // guild's present logo. Any other value is kept.
    if (guilds->hadInGuild() && indexLogo == 1) indexLogo = guilds->getLogoGuildOwener();
    setImageLogo();
}

void TabLogoGuildSelect::onButtonRelease(int id, Touch*) {
    if (id == kBtnConfirm) {
        GUITableGuild* w = guiMgr ? guiMgr->tableGuild : nullptr;
        if (w) {
            // A guild member returns to the edit form with the chosen logo; a player in no guild
            // returns to the create form, and no logo is passed along.
            if (GuildMgr::share()->hadInGuild())
                w->visibleEditInfo(true, getIndexLogo());
            else
                w->setVisibleTableCreate(true);
        }
        hide();
    }
    onTouchBtnLogo(id);
}

void TabLogoGuildSelect::onTouchBtnLogo(int id) {
    // The release that ends a drag is used up here, so scrolling over a logo does not select it.
    if (dragging) {
        dragging = false;
        return;
    }
    const int logo = id - TableViewLogoGuild::kFirstLogoId;
    if (!getButton(id) || logo < 0 || logo > TableViewLogoGuild::kLogos - 1) return;
    // Logos count from 1: id 100 gives logo 1 and id 105 gives logo 6. The 99 is tied to
    // kFirstLogoId, so the two must change together.
    indexLogo = id - 99;
    if (preview) preview->setImage(ItemObjectGuild::getNameAvatar(indexLogo));
}

int TabLogoGuildSelect::getIndexLogo() {
    // A negative index is corrected in the field itself, not only in the result.
    if (indexLogo < 0) indexLogo = 1;
    return indexLogo;
}

void TabLogoGuildSelect::setImageLogo() {
    if (preview) preview->setImage(ItemObjectGuild::getNameAvatar(getIndexLogo()));
}

void TabLogoGuildSelect::onTouchFirstBegan(Touch* touch, Event*) {
    touchDown = touch->getLocation();
    dragging = false;
}

bool TabLogoGuildSelect::onTouchBegan(Touch* touch, Event* event) {
    if (table && table->ccTouchBegan(touch, event)) return true;
    return GuildTabPanel::onTouchBegan(touch, event);
}

void TabLogoGuildSelect::onTouchMoved(Touch* touch, Event* event) {
    if (table) table->ccTouchMoved(touch, event);
    // The distance is measured from the first touch point, not along the path. At a scale of 2 the
    // limit is 80, and exactly 80 is still a tap. Once set, the flag stays even if the finger
    // returns.
    if (!dragging && touch->getLocation().distance(touchDown) > 40 * ScreenUtils::defaultScale())
        dragging = true;
}

void TabLogoGuildSelect::onTouchEnded(Touch* touch, Event* event) {
    if (table) table->ccTouchEnded(touch, event);
}
