/*
 * Runs the form in which a player founds a guild or edits the own guild's name, logo and required
 * level. initGUI builds the controls once and leaves them hidden; showType then prepares them for
 * creating or editing and lets touches reach the name box. The level buttons change levelRequire,
 * and the action button hands level, logo and name to GuildMgr. keptName carries the typed name
 * from one showType to the next, for instance across a visit to the logo table.
 */
#include "Game/Guild/TabCreateGuild.h"

#include <algorithm>

#include "Effect/EffectMgr.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/RepeatActionBehavior.h"
#include "Gui/RowLayout.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

using namespace eng;

namespace {
// Null without a GUI manager, so each caller tests the result first.
GUITableGuild* window() {
    return guiMgr ? guiMgr->tableGuild : nullptr;
}
int unlockLevel() {
    return GuildConfig::share()->getLevelUnlock();
}
}  // namespace

TabCreateGuild::TabCreateGuild(float width, float height)
    : GuildTabPanel(width, height), levelRequire(unlockLevel()) {}

TabCreateGuild::~TabCreateGuild() {
    // The box hangs on the surface as a node and may outlive this panel; without this it could
    // call a freed delegate.
    if (nameBox) nameBox->setDelegate(nullptr);
}

void TabCreateGuild::initGUI() {
    // The logo doubles as the mark that the panel is built, so a second call adds nothing.
    if (logo) return;
    const float w = widthTab, h = heightTab;
    const float left = -0.38f * w;
    // Row heights from top to bottom: name, logo, level, buttons. They are 0.15h apart: with h =
    // 400 they lie at 30, -30, -90 and -150.
    const float rows[] = {0.075f * h, -0.075f * h, -0.225f * h, -0.375f * h};
    LabelBM* nameCaption = addText(CCLocalizedString("text_name_guild"), FONT_SMALL, left, rows[0], 0);
    fieldBackground = addImage("bg/bg_input_text.png", 0, rows[0]);
    const float captionWidth = nameCaption ? nameCaption->getWidth() : 0;
    fieldBackground->setPos(left + captionWidth / 2 + 0.7f * fieldBackground->getWidth(), rows[0]);
    nameBox = EditBox::create(Size(fieldBackground->getWidth(), fieldBackground->getHeight()),
                              Scale9Sprite::createWithSpriteFrameName("bgBox.png"));
    if (nameBox) {
        nameBox->setAnchorPoint(Point(0, 0));
        nameBox->setPosition(Point(fieldBackground->getPositionX() - fieldBackground->getWidth() / 2,
                                   rows[0] - fieldBackground->getHeight() / 2));
        nameBox->setMaxLength(9);
        nameBox->setPlaceHolder("");
        nameBox->setFontColor(Color3B(72, 38, 0));
        nameBox->setReturnType(EditBox::ReturnType::Done);
        nameBox->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
        nameBox->setDelegate(this);
        // The box takes no touches by itself; the panel's onTouch methods forward them.
        nameBox->setTouchEnabled(false);
        surface->addChild(nameBox, 1);
    }
    addText(CCLocalizedString("text_logo_guild"), FONT_SMALL, left, rows[1], 0);
    logo = addImage("guild/icon_guild_1.png", 0, rows[1]);
    // Lines the logo's left edge up with the name field's: a field 200 wide centred on 50 starts
    // at -50, so a logo 60 wide is centred on -20.
    logo->setPos(fieldBackground->getPositionX() - fieldBackground->getWidth() / 2 + logo->getWidth() / 2,
                 rows[1]);
    BaseButton* choose =
        addPanelButton(kBtnLogo, "bg/btn_bg_2.png", 0, rows[1], "text_btn_choose_logo_guild");
    choose->setPosition(logo->getPositionX() + 0.7f * logo->getWidth() + choose->image->getWidth() / 2,
                        rows[1]);
    LabelBM* levelCaption =
        addText(CCLocalizedString("text_level_require_member"), FONT_SMALL, left, rows[2], 0);
    BaseButton* down = addPanelButton(kBtnDown, "guiRoadShop/btn_decrease.png", 0, rows[2]);
    // Placed from the caption's measured width, so a longer translation pushes the button to the
    // right instead of running under it.
    const float downX = left + (levelCaption ? levelCaption->getWidth() : 0) + 0.7f * down->image->getWidth();
    down->setPosition(downX, rows[2]);
    levelLabel = addText("", FONT_SMALL, downX + 0.8f * down->image->getWidth(), rows[2]);
    BaseButton* up = addPanelButton(kBtnUp, "guiRoadShop/btn_increase.png", 0, rows[2]);
    up->setPosition(downX + 0.8f * down->image->getWidth() + (levelLabel ? levelLabel->getWidth() : 0) +
                        0.8f * up->image->getWidth(),
                    rows[2]);
    down->addBehavior(new RepeatActionBehavior(this));
    up->addBehavior(new RepeatActionBehavior(this));
    actionButton = addPanelButton(kBtnAction, "payment_gem/btn_base_gui.png", 0, rows[3]);
    actionButton->setEnable(false);
    const float bw = actionButton->image->getWidth();
    titleLabel = LabelBM::create("", FONT_OUTLINE_SMALL);
    if (titleLabel) {
        titleLabel->setAnchorPoint(Point(1, 0.5f));
        titleLabel->setPos(0.37f * bw, 0);
        actionButton->image->addChild(titleLabel);
    }
    priceLabel = LabelBM::create("100.000", FONT_OUTLINE_SMALL);
    if (priceLabel) {
        priceLabel->setAnchorPoint(Point(0, 0.5f));
        priceLabel->setPos(-0.35f * bw, 0);
        actionButton->image->addChild(priceLabel);
    }
    goldIcon = new Image(actionButton->image, "guiInfo/icon_gold_small.png", -0.03f * bw, 0);
    backButton = addPanelButton(kBtnBack, "bg/btn_bg_2.png", 0, rows[3], "text_btn_back_guild");
    indexLogo = 1;
    setImageLogo();
    levelRequire = unlockLevel();
    showLevel();
    // The level starts at the unlock level, its lower bound, so there is nothing to lower yet.
    down->setEnable(false);
    up->setEnable(true);
    hide();
}

// Measures the price and title labels, so it has to run after their texts are set. If one of the
// four parts is missing it does nothing.
void TabCreateGuild::layoutActionButton() {
    if (!actionButton || !titleLabel || !priceLabel || !goldIcon) return;
    // Price, coin and title side by side: at fixed shares of the button's width a price of four
    // digits ran into the coin and the title.
    const float bw = actionButton->image->getWidth();
    // The centres come back in the order of the widths passed in (price, coin, title), with one
    // scale common to all three.
    const rowlayout::Row row = rowlayout::centred(
        {priceLabel->getContentSize().width, goldIcon->getWidth(), titleLabel->getContentSize().width},
        0.04f * bw, 0.9f * bw);
    for (LabelBM* label : {priceLabel, titleLabel}) {
        // The centres refer to the middle of each part, so the side anchors set in initGUI are
        // replaced here.
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setScale(row.scale);
    }
    priceLabel->setPos(row.centres[0], 0);
    goldIcon->setScale(row.scale);
    goldIcon->setPos(row.centres[1], 0);
    titleLabel->setPos(row.centres[2], 0);
}

void TabCreateGuild::showLevel() {
    if (levelLabel) levelLabel->setText(std::to_string(levelRequire).c_str());
}

void TabCreateGuild::showType(bool create, int logoArg) {
    // From here on the onTouch methods pass touches to the name box.
    prepared = true;
    GuildMgr* guilds = GuildMgr::share();
    if (backButton) {
        backButton->setPosition(-0.25f * widthTab, backButton->image->getPositionY());
        // The centres are half a back button plus 0.55 of an action button apart, which leaves a
        // gap of 0.05 action widths: 10 when the action button is 200 wide.
        if (actionButton)
            actionButton->setPosition(-0.25f * widthTab + backButton->image->getWidth() / 2 +
                                          0.55f * actionButton->image->getWidth(),
                                      actionButton->image->getPositionY());
    }
    std::string titleKey;
    int price = 0;
    if (create) {
        titleKey = "text_btn_create_guild";
        price = GuildConfig::share()->getPriceCreateGuild();
        if (actionButton) actionButton->setEnable(true);
    } else {
        // Off until a difference is found: a logo or a level other than the guild's own turns it
        // on below.
        if (actionButton) actionButton->setEnable(false);
        titleKey = "text_btn_edit_info_guild";
        price = GuildConfig::share()->getPriceEditInfo();
        // An argument of -1 stands for the guild's present logo. In a guild with logo 3, -1 gives
        // 3 and opens nothing, while 5 gives 5 and opens the action button.
        const int chosen = logoArg == -1 ? guilds->getLogoGuildOwener() : logoArg;
        if (chosen != guilds->getLogoGuildOwener() && actionButton) actionButton->setEnable(true);
        indexLogo = chosen;
        setImageLogo();
        // Just a level equal to the unlock level is replaced by the guild's own. With an unlock
        // level of 10 and a guild level of 20, 10 becomes 20, while 15 stays and counts as a
        // change.
        if (levelRequire == unlockLevel()) levelRequire = guilds->getLevelRequireGuildOwner();
        if (levelRequire != guilds->getLevelRequireGuildOwner() && actionButton)
            actionButton->setEnable(true);
        showLevel();
        if (BaseButton* up = getButton(kBtnUp)) up->setEnable(levelRequire <= kMaxLevel);
        if (BaseButton* down = getButton(kBtnDown)) down->setEnable(levelRequire >= unlockLevel());
    }
    if (titleLabel) titleLabel->setText(CCLocalizedString(titleKey.c_str()).c_str());
    if (priceLabel && utility) priceLabel->setText(utility->pointNumber(price).c_str());
    layoutActionButton();
    if (fieldBackground) fieldBackground->setVisible(true);
    // A typed name goes before the stored one, so it is still there after the logo table has been
    // open.
    if (nameBox) nameBox->setText((keptName.empty() ? guilds->getNameGuildOwner() : keptName).c_str());
}

void TabCreateGuild::setVisible(bool visible) {
    GuildTabPanel::setVisible(visible);
    // The length is counted in bytes: "ab" keeps the button off and "abc" opens it.
    if (visible && actionButton && nameBox)
        actionButton->setEnable(std::string(nameBox->getText()).size() > 2);
}

void TabCreateGuild::onButtonRelease(int id, Touch*) {
    GuildMgr* guilds = GuildMgr::share();
    // Taken from the box and not from keptName; without a box the name is empty.
    const std::string text = nameBox ? nameBox->getText() : "";
    switch (id) {
        case kBtnAction:
            // Being in a guild decides between editing and creating here, not the mode that
            // showType was given.
            if (guilds->hadInGuild())
                guilds->doReadyEditGuild(levelRequire, getIndexLogo(), text);
            else
                guilds->doReadyCreateGuild(text, levelRequire, getIndexLogo());
            // The form has been handed over, so the next showType starts from the guild's stored
            // name again.
            keptName.clear();
            break;
        case kBtnLogo:
            // Hands over the present logo number. keptName and levelRequire are left alone, so the
            // form can be resumed afterwards.
            if (GUITableGuild* w = window()) w->setVisibleTableLogo(true, indexLogo);
            hide();
            break;
        case kBtnUp:
        case kBtnDown:
            doAddActionBtnLevel(id, 1);
            break;
        case kBtnBack:
            if (guilds->hadInGuild()) {
                if (GUITableGuild* w = window()) w->visibleEditInfo(false, -1);
                // Leaving an edit drops the typed name; otherwise the next edit would open with it
                // instead of the guild's own.
                keptName.clear();
            } else if (GUITableGuild* w = window()) {
                w->setVisibleTableCreate(false);
            }
            break;
        default:
            break;
    }
}

void TabCreateGuild::onButtonAction(int id, int count) {
    // The step grows with the repeat count up to 30. The division drops the fraction: count 1
    // gives 1, count 2 gives 2, count 10 gives 6, and 30 is reached at 58.
    const int step = std::min(30, static_cast<int>(count * 50 / 100 + 1));
    doAddActionBtnLevel(id, step);
}

void TabCreateGuild::doAddActionBtnLevel(int id, int step) {
    BaseButton* up = getButton(kBtnUp);
    BaseButton* down = getButton(kBtnDown);
    const int low = unlockLevel();
    if (id == kBtnUp) {
        levelRequire += step;
        // Tested before the clamp below, as after it the condition would hold every time: a step
        // past the limit is what turns the button off.
        if (up) up->setEnable(levelRequire <= kMaxLevel);
        if (down) down->setEnable(levelRequire >= low);
        levelRequire = std::min(levelRequire, kMaxLevel);
    } else if (id == kBtnDown) {
        levelRequire -= step;
        if (down) down->setEnable(levelRequire >= low);
        if (up) up->setEnable(levelRequire <= kMaxLevel);
        // A step can overshoot by far: with an unlock level of 10, 12 - 30 gives -18, which turns
        // the down button off and ends at 10.
        levelRequire = std::max(levelRequire, low);
    }
    showLevel();
    setEnableBtnEdit();
}

void TabCreateGuild::editBoxTextChanged(EditBox* box, const std::string& text) {
    std::string name = text;
    // The filtered text goes back into the box, so the string shown, kept and measured is the
    // same. Without utility it is taken as typed.
    if (utility) name = utility->filterSpecialCharater(utility->standardizedString(name));
    if (box) box->setText(name.c_str());
    keptName = name;
    if (actionButton) actionButton->setEnable(name.size() > 2);
    // Outside a guild this returns at once and the length test above stands.
    setEnableBtnEdit();
}

// Opens the action button when level, logo or name differs from the guild's present value, and
// closes it again when the change is undone. It does nothing for a player without a guild.
void TabCreateGuild::setEnableBtnEdit() {
    GuildMgr* guilds = GuildMgr::share();
    if (!guilds->hadInGuild() || !actionButton) return;
    actionButton->setEnable(false);
    const std::string text = nameBox ? nameBox->getText() : "";
    // Kept here too, so a change of level also saves the name now in the box for the next
    // showType.
    keptName = text;
    if (levelRequire != guilds->getLevelRequireGuildOwner() ||
        getIndexLogo() != guilds->getLogoGuildOwener() || text != guilds->getNameGuildOwner())
        actionButton->setEnable(true);
}

int TabCreateGuild::getIndexLogo() {
    // The correction is stored as well, so a number such as 0 or -1 reaches neither the image path
    // nor GuildMgr.
    if (indexLogo < 1) indexLogo = 1;
    return indexLogo;
}

void TabCreateGuild::setImageLogo() {
    if (logo) logo->setImage(ItemObjectGuild::getNameAvatar(getIndexLogo()));
}

// Puts logo, level and level buttons back to the state initGUI leaves them in, and empties the
// name box.
void TabCreateGuild::clean() {
    if (nameBox) nameBox->setText("");
    indexLogo = 1;
    setImageLogo();
    levelRequire = unlockLevel();
    showLevel();
    if (BaseButton* down = getButton(kBtnDown)) down->setEnable(false);
    if (BaseButton* up = getButton(kBtnUp)) up->setEnable(true);
}

void TabCreateGuild::addEffSubGold(int price) {
    if (!effMgr || !actionButton) return;
    // The button's position is relative to its parent, so the parent converts it to world space.
    // Without a parent the effect starts at the origin.
    const Point at =
        actionButton->image->getParent()
            ? actionButton->image->getParent()->convertToWorldSpace(actionButton->image->getPosition())
            : Point();
    // The price is negated to show a loss: 50 goes in as -50.
    effMgr->addEffUseItem(at, "gold", -price, 0, 1);
}

bool TabCreateGuild::onTouchBegan(Touch* touch, Event* event) {
    // The name box is asked first; a touch it takes does not reach the panel's own handling.
    if (prepared && nameBox && nameBox->ccTouchBegan(touch, event)) return true;
    return GuildTabPanel::onTouchBegan(touch, event);
}

void TabCreateGuild::onTouchMoved(Touch* touch, Event* event) {
    if (prepared && nameBox) nameBox->ccTouchMoved(touch, event);
}

void TabCreateGuild::onTouchEnded(Touch* touch, Event* event) {
    // The box has to hear the end of a touch as well as its start, since its own touch handling is
    // off.
    if (prepared && nameBox) nameBox->ccTouchEnded(touch, event);
}
