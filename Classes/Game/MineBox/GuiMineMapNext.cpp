/*
 * Builds the train timetable once, hidden, and then refills it as the train's state changes.
 * Opening the screen reloads the price, the list of wanted food and the arrival countdown;
 * updateTime then reads whether a map is current and swaps the widgets between waiting for the
 * train and waiting for its departure. The food cells are rebuilt from scratch on each refresh. A
 * cell is owned by the cells vector, filed by raw pointer among the screen's buttons, and drawn
 * through an image that belongs to the list node, so those three have to be taken apart together.
 */
#include "Game/MineBox/GuiMineMapNext.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Game.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/MineBox/GiftObj.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Game/MineBox/GuiMineMapTutorial.h"
#include "Game/MineBox/ItemRequiredMineMap.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/TrainConfig.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/RowLayout.h"
#include "Gui/SweepBehavior.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"

namespace {
constexpr int kMaxColumns = 5;

// Looked up again on each call and null while there is no game, so callers test the result before
// using it.
MineMapWorld* world() {
    return game ? game->mineMapWorld : nullptr;
}
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
// The label comes back without a parent: the caller tests it for null and attaches it.
LabelBM* label(const std::string& text, FontType font) {
    return LabelBM::create(text.c_str(), font, -1, eng::TextHAlignment::Center);
}
}  // namespace

// The cells go with their list; the screen's map of filed buttons only points at them.
GuiMineMapNext::~GuiMineMapNext() = default;

// Places are offsets from the centre of the screen, given as shares of the frame picture: on a
// frame 1000 wide the close button stands 450 right of the centre.
void GuiMineMapNext::initGUI() {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    setPos(v.width / 2, v.height / 2);
    background = addImage("bg/bg_order.png", IMG_FRAME, 0, 0);
    // Kept as members because refreshList lays out its cells by the same frame long after this
    // method has run.
    frameWidth = background->getWidth();
    frameHeight = background->getHeight();
    const float W = frameWidth;
    const float H = frameHeight;
    if (BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png")) {
        close->setPosition(0.45f * W, 0.38f * H);
        close->addBehavior(new BubbleBehavior());
    }
    if (BaseButton* help = addButton(BTN_HELP, "eventVereDaz/btnTut.png")) {
        help->setPosition(0.35f * W, 0.38f * H);
        help->addBehavior(new BubbleBehavior());
    }
    if (LabelBM* title = addLabelBM(LABEL_TITLE, localized("TITLE_INFO"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.41f * H);
    countdownLabel = addLabelBM(LABEL_COUNTDOWN, "100:100", FONT_OUTLINE_SMALL, -1);
    if (countdownLabel) {
        // Anchored at the left edge, so the text grows to the right and its start stays put as the
        // countdown changes length.
        countdownLabel->setAnchorPoint(eng::Point(0, 0.5f));
        countdownLabel->setPos(0.2f * W, 0.16f * H);
    }
    captionLabel = label(localized("text_time_train_arrive"), FONT_OUTLINE_SMALL);
    if (captionLabel) {
        captionLabel->setAnchorPoint(eng::Point(0, 0.5f));
        captionLabel->setPos(0.18f * W, 0.25f * H);
        surface->addChild(captionLabel);
    }
    callNowButton = addButton(BTN_CALL_NOW, "btn_bg.png");
    if (callNowButton) {
        callNowButton->setPosition(0, -0.363f * H);
        callNowButton->addBehavior(new BubbleBehavior());
        callNowButton->addBehavior(new DoubleTouchBehavior());
        // Price, ruby and caption become children of the button's picture, so they move and hide
        // with the button.
        Image* picture = callNowButton->image;
        const float w = picture->getWidth();
        const float h = picture->getHeight();
        priceLabel = label("100", FONT_OUTLINE_SMALL);
        if (priceLabel) {
            // This anchor and the places given to the three pieces last only until layoutCallNow
            // sets them side by side. They stay in force if one of the pieces could not be made,
            // since layoutCallNow then returns early.
            priceLabel->setAnchorPoint(eng::Point(1, 0.5f));
            priceLabel->setPos(-0.3f * w, -0.05f * h);
            picture->addChild(priceLabel);
        }
        rubyIcon = new Image(picture, "payment_gem/icon_gem_small.png", -0.22f * w, 0);
        callNowText = label(localized("text_get_now_order_boat"), FONT_OUTLINE_SMALL);
        if (callNowText) {
            callNowText->setPos(0.14f * w, -0.05f * h);
            picture->addChild(callNowText);
        }
    }
    stationButton = addButton(BTN_STATION, "btn_bg.png");
    if (stationButton) {
        // (0.8, 0.363) of the visible size is a point of the screen, not of the frame: from the
        // frame's centre it stood off the screen's right edge.
        stationButton->setPosition(0.8f * v.width - v.width / 2, 0.363f * v.height - v.height / 2);
        stationButton->addBehavior(new BubbleBehavior());
        stationButton->addBehavior(new DoubleTouchBehavior());
    }
    // Shown while no map is current; updateTime hides it and shows the list node instead once
    // there is one.
    arrivingPanel = addImage("guiOrderBoard/bg_slot_next_order.png", IMG_ARRIVING, 0, -0.12f * H);
    if (LabelBM* arriving = label(localized("text_info_train_arriving"), FONT_OUTLINE_SMALL))
        arrivingPanel->addChild(arriving);
    auto* toolPanel = new Image(background, "mineMap/Shape 62.png", -0.15f * W, 0.18f * H);
    // Four icons 0.13 W apart, starting left of the panel's centre: x is -0.21, -0.08, 0.05 and
    // 0.18 of W.
    for (int i = 0; i < GuiMineMain::kTools; ++i) {
        auto* icon = new Image(toolPanel, GUIReiceiveGift::getIconName(GuiMineMain::toolItemId(i)),
                               -0.21f * W + 0.13f * W * i, 0);
        icon->setScale(0.87f);
        LabelBM* count = label("1234", FONT_OUTLINE_SMALL);
        if (count) {
            count->setPos(0.4f * icon->getWidth(), -0.4f * icon->getHeight());
            icon->addChild(count);
        }
        // Pushed even when null, so that the index in toolCounts stays equal to the tool slot.
        toolCounts.push_back(count);
    }
    // Parent of whatever refreshList creates. It starts hidden, and updateTime shows it only while
    // a map is current.
    listNode = eng::Node::create();
    listNode->setPosition(eng::Point(0, -0.3f * H));
    background->addChild(listNode);
    listNode->setVisible(false);
    hide();
}

void GuiMineMapNext::layoutCallNow() {
    if (!callNowButton || !priceLabel || !rubyIcon || !callNowText) return;
    // Price, ruby and caption side by side on the button: at fixed shares of its width the
    // caption ran over the price.
    const float w = callNowButton->image->getWidth();
    // The widths go in as price, ruby, caption, and the centres come back in that order. The price
    // text must be set before this runs, as its width is measured here.
    const rowlayout::Row row = rowlayout::centred(
        {priceLabel->getContentSize().width, rubyIcon->getWidth(), callNowText->getContentSize().width},
        0.04f * w, 0.9f * w);
    // The row gives centres, so both labels are anchored at their middle; the price was anchored
    // at its right edge until now.
    for (LabelBM* text : {priceLabel, callNowText}) {
        text->setAnchorPoint(eng::Point(0.5f, 0.5f));
        text->setScale(row.scale);
    }
    priceLabel->setPos(row.centres[0], 0);
    rubyIcon->setScale(row.scale);
    rubyIcon->setPos(row.centres[1], 0);
    callNowText->setPos(row.centres[2], 0);
}

// Null for a slot out of range and also for a slot whose label could not be made, so callers need
// one test for both.
LabelBM* GuiMineMapNext::getToolCount(int slot) const {
    return slot >= 0 && slot < static_cast<int>(toolCounts.size()) ? toolCounts[static_cast<size_t>(slot)]
                                                                   : nullptr;
}

// The contents are filled before the screen appears. Which group of widgets is visible is left to
// updateTime, which does nothing until the screen is shown.
void GuiMineMapNext::show() {
    refresh();
    BaseGUI::show();
}

void GuiMineMapNext::refresh() {
    MineMapWorld* w = world();
    if (!w) return;
    refreshList();
    if (priceLabel) priceLabel->setText(std::to_string(TrainConfig::share()->getRubyCallArrive()).c_str());
    layoutCallNow();
    if (countdownLabel && utility) {
        // This is the arrival time whether or not a map is current; updateTime replaces it with
        // the departure time when one is.
        const int left = sat::toInt(w->getTimeArrive() - GameClock::now());
        countdownLabel->setText(utility->convertToStringTime2(left).c_str());
        // updateTime hides the label when the time left is 0, so a new positive time has to bring
        // it back.
        if (left > 0 && !countdownLabel->isVisible()) countdownLabel->setVisible(true);
    }
    if (callNowButton) callNowButton->setEnable(w->getCallNowState() != MineMapWorld::kCallPaid);
}

// Skipped while the screen is hidden. The tool counts are read from the inventory on each call, so
// they follow what the player gains or uses while the screen is open.
void GuiMineMapNext::updateTime() {
    MineMapWorld* w = world();
    if (!isVisible() || !w || !dataMgr) return;
    for (int i = 0; i < GuiMineMain::kTools; ++i)
        if (LabelBM* count = getToolCount(i))
            count->setText(
                std::to_string(dataMgr->getInventory()->getNumByType(GuiMineMain::toolItemId(i))).c_str());
    // This one flag drives the rest of the method, which keeps the two groups of widgets from
    // showing together and the caption in step with the time below it.
    const bool current = w->hasMineMapCurrent();
    if (callNowButton) callNowButton->setVisible(!current);
    if (arrivingPanel) arrivingPanel->setVisible(!current);
    if (stationButton) stationButton->setVisible(current);
    if (listNode) listNode->setVisible(current);
    // With a map current and departure at 1000, a clock of 940 leaves 60; with none current the
    // same sum is done on the arrival time.
    const long long remaining = (current ? w->getTimeDeparture() : w->getTimeArrive()) - GameClock::now();
    if (captionLabel)
        captionLabel->setText(
            localized(current ? "text_time_train_depart" : "text_time_train_arrive").c_str());
    if (countdownLabel && utility) {
        countdownLabel->setText(utility->convertToStringTime3(static_cast<long>(remaining)).c_str());
        countdownLabel->setVisible(remaining != 0);
    }
}

void GuiMineMapNext::clearList() {
    if (listNode) listNode->removeAllChildren();
    // The cells are filed in the screen too: unfile them before they go.
    for (const auto& cell : cells) {
        auto filed = buttons.find(cell->getId());
        // Erased only if the id still leads to this very cell; another button filed under that id
        // is left alone.
        if (filed != buttons.end() && filed->second == cell.get()) buttons.erase(filed);
        // A refresh can come while a finger is on a cell, and the pointer would outlive the cell.
        if (pressedButton == cell.get()) pressedButton = nullptr;
        cell->image = nullptr;  // gone with the list node's children
    }
    // Destroys the cells, so it has to follow the loop that reads them. The two labels below were
    // children of the list node and went with it.
    cells.clear();
    needTitle = nullptr;
    tipLabel = nullptr;
}

void GuiMineMapNext::refreshList() {
    MineMapWorld* w = world();
    if (!w || !listNode) return;
    // Both lists are taken as copies and run in parallel: entry i of kinds belongs to need i.
    const std::vector<GiftObj> needs = w->getMonsterRequire();
    const std::vector<int> kinds = w->getMonsterType();
    clearList();
    const float W = frameWidth;
    const float H = frameHeight;
    Image* probe = new Image("guiOrderTable/noteOrder.png");  // autoreleased: only measured
    const float noteW = probe->getWidth();
    const float noteH = probe->getHeight();
    const int n = static_cast<int>(needs.size());
    // Centres the row on the list node, with a shift to the left of 0.05 W for each cell short of
    // five. With 3 needs, a note 100 wide and W 1000, s is 120 and x0 is -120 - 100 = -220, so the
    // cells stand at -220, -100 and 20. From five needs on there is no shift.
    const float s = (n > 4 ? 1.1f : 1.2f) * noteW;
    const int k = std::min(n, kMaxColumns);
    const float x0 = (1 - n) * 0.5f * s - (kMaxColumns - k) * 0.05f * W;
    needTitle = label(localized("text_need_required_mine_map"), FONT_OUTLINE_SMALL);
    if (needTitle) {
        needTitle->setPosition(eng::Point(0, 0.2f * H));
        listNode->addChild(needTitle);
    }
    // With nothing wanted, the title gives way to a talking tip, its text drawn from the keys
    // ending in 1 to 8.
    if (n == 0) {
        if (needTitle) needTitle->setVisible(false);
        auto* tip = new Image(listNode, "mineMap/tip_monster_talk.png", 0, 0.1f * H);
        const int r = static_cast<int>(lrand48() % 8) + 1;
        const std::string key = "text_mine_map_monster_tip_talk_" + std::to_string(r);
        tipLabel = LabelBM::create(CCLocalizedString(key.c_str(), "text talk npc").c_str(), FONT_LARGE,
                                   0.5f * W, eng::TextHAlignment::Center);
        if (tipLabel) {
            tipLabel->setPosition(eng::Point(0.16f * W, 0.02f * H));
            tip->addChild(tipLabel);
        }
    }
    for (int i = 0; i < n; ++i) {
        // Ids run from BTN_CELL_FIRST, above those of the fixed buttons. The raw pointer filed
        // with the screen stays valid after the move into cells, because only the ownership moves
        // and not the object.
        auto owned = std::make_unique<ItemRequiredMineMap>(BTN_CELL_FIRST + i,
                                                           new Image("guiOrderTable/noteOrder.png"));
        ItemRequiredMineMap* cell = owned.get();
        cell->initItem();
        cell->addBehavior(new BubbleBehavior());
        cell->addBehavior(new SweepBehavior());
        cell->refresh(needs[static_cast<size_t>(i)]);
        cell->image->setAnchorPoint(eng::Point(0.5f, 1));
        // A need without a matching kind falls back to kind 1.
        cell->updateMonsterType(i < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(i)] : 1);
        addBtnInGUI(BTN_CELL_FIRST + i, cell);
        cells.push_back(std::move(owned));
        listNode->addChild(cell->image);
        const float x = x0 + i * s;
        // A cell that would cross the frame's edge is hidden but kept, so cells still has one
        // entry per need. With W 1000, a cell 100 wide at x 460 would reach 510, past 500.
        if (x - cell->getWidth() / 2 < -W / 2 || x + cell->getWidth() / 2 > W / 2) cell->setVisible(false);
        cell->setPosition(x, noteH / 2);
    }
}

void GuiMineMapNext::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_CALL_NOW:
            // The screen is hidden again here because onButtonGetOrderNow returns before its own
            // hide when there is no world.
            onButtonGetOrderNow();
            hide();
            break;
        case BTN_HELP:
            if (guiMgr && guiMgr->mineMapTutorial) guiMgr->mineMapTutorial->show();
            hide();
            break;
        default:
            break;
    }
}

void GuiMineMapNext::onButtonGetOrderNow() {
    MineMapWorld* w = world();
    if (!w) return;
    w->doGetMineMapNow();
    // Read again after the call, since the call may have changed the state that decides whether
    // the button is enabled.
    if (callNowButton) callNowButton->setEnable(w->getCallNowState() != MineMapWorld::kCallPaid);
    hide();
}
