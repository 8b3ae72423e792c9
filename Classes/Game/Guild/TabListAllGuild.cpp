/*
 * Puts a text field, two buttons and a scrolling table into one panel. initGUI builds them once;
 * the other methods test the pointers because they may run before that. A search goes from the
 * button to the guild manager, and refresh reloads the table and then applies the field's text to
 * it. Touches are passed on by hand to the field, then the table, then the panel itself.
 */
#include "Game/Guild/TabListAllGuild.h"

#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/TableViewListAllGuild.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

using namespace eng;

TabListAllGuild::~TabListAllGuild() {
    // Both widgets were given this panel, as owner and as delegate, so each is cut loose before
    // the panel goes.
    if (table) table->detachOwner();
    if (searchBox) searchBox->setDelegate(nullptr);
}

void TabListAllGuild::initGUI() {
    // The table marks the panel as built, so a second call adds nothing twice.
    if (table) return;
    const float w = widthTab, h = heightTab;
    Image* field = addImage("bg/bg_input_text.png", -0.19f * w, 0.075f * h);
    searchBox = EditBox::create(Size(0.8f * field->getWidth(), field->getHeight()),
                                Scale9Sprite::createWithSpriteFrameName("bgBox.png"));
    if (searchBox) {
        searchBox->setAnchorPoint(Point(0, 0));
        // The field is placed by its centre, the edit box by its lower left corner. With a field
        // 200 wide at x -76, the box runs from -176 to -16 and leaves the last 40 to the search
        // button.
        searchBox->setPosition(Point(field->getPositionX() - field->getWidth() / 2,
                                     field->getPositionY() - field->getHeight() / 2));
        searchBox->setMaxLength(18);
        searchBox->setPlaceHolder("");
        searchBox->setFontColor(Color3B(72, 38, 0));
        searchBox->setReturnType(EditBox::ReturnType::Done);
        searchBox->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
        searchBox->setDelegate(this);
        // The box gets its touches from this panel's touch methods instead.
        searchBox->setTouchEnabled(false);
        surface->addChild(searchBox, 1);
    }
    searchButton = addPanelButton(kBtnSearch, "bg/btn_find.png",
                                  field->getPositionX() + 0.5f * field->getWidth(), field->getPositionY());
    searchButton->setEnable(false);
    addPanelButton(kBtnCreate, "bg/btn_bg_1.png", 0.27f * w, field->getPositionY(), "text_create_new_guild");
    table = TableViewListAllGuild::create();
    Image* probe = new Image("bg/img_bg_item_1.png");  // autoreleased: only measured
    table->createWithSize(Size(1.2f * w, 0.42f * h), Size(probe->getWidth(), probe->getHeight()), this);
    table->setPosition(Point(-0.42f * w, -0.45f * h));
    surface->addChild(table);
    emptyLabel = addText(CCLocalizedString("text_intro_guild_none"), FONT_OUTLINE_SMALL, 0, -0.1f * h);
    hide();
}

void TabListAllGuild::setVisible(bool visible) {
    GuildTabPanel::setVisible(visible);
    if (!visible || !table) return;
    table->refreshList();
    // Follows the number of guilds the manager knows, not how many a search found.
    if (emptyLabel) emptyLabel->setVisible(!GuildMgr::share()->getNumGuildAll());
}

void TabListAllGuild::refresh() {
    if (!table) return;
    // Stays off until editBoxTextChanged reports a new edit.
    if (searchButton) searchButton->setEnable(false);
    table->refreshList();
    const std::string text = searchBox ? searchBox->getText() : "";
    if (!text.empty()) table->searchGuild(text);
}

void TabListAllGuild::onButtonRelease(int id, Touch*) {
    if (id == kBtnSearch) {
        const std::string text = searchBox ? searchBox->getText() : "";
        // Text goes to the manager; an empty field goes straight to the table.
        if (!text.empty())
            GuildMgr::share()->doSearchGuild(text);
        else if (table)
            table->searchGuild("");
    } else if (id == kBtnCreate) {
        if (guiMgr && guiMgr->tableGuild) guiMgr->tableGuild->setVisibleTableCreate(true);
    }
}

void TabListAllGuild::editBoxTextChanged(EditBox*, const std::string&) {
    if (searchButton) searchButton->setEnable(true);
}

bool TabListAllGuild::onTouchBegan(Touch* touch, Event* event) {
    // The first one to claim the touch ends the chain, while moves and ends go to both widgets
    // whoever claimed it.
    if (searchBox && searchBox->ccTouchBegan(touch, event)) return true;
    if (table && table->ccTouchBegan(touch, event)) return true;
    return GuildTabPanel::onTouchBegan(touch, event);
}

void TabListAllGuild::onTouchMoved(Touch* touch, Event* event) {
    if (searchBox) searchBox->ccTouchMoved(touch, event);
    if (table) table->ccTouchMoved(touch, event);
}

void TabListAllGuild::onTouchEnded(Touch* touch, Event* event) {
    if (searchBox) searchBox->ccTouchEnded(touch, event);
    if (table) table->ccTouchEnded(touch, event);
}
