/*
 * Shows the manager's ranking list in two areas: three fixed podium slots and a horizontal strip
 * of rows for the ranks after them. initGUI creates the background, the shared empty record, the
 * podium and the scroll view, and must run before any refresh. Each refresh hides the strip's
 * rows, then addTopList fills the podium and brings back the rows it needs, making new ones only
 * for ranks not shown before. Touches go to the strip first and to BaseGUI only if it refuses
 * them.
 */
#include "Game/ChristmasEvent/GUIRankingNoel.h"

#include "Game/ChristmasEvent/ItemTopNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/ChristmasEvent/RankingObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/ScrollBehavior.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

// Only the placeholder record belongs to this screen; the records taken from the manager's list
// are not deleted here. Deleting null is harmless if initGUI never ran.
GUIRankingNoel::~GUIRankingNoel() {
    delete emptyRecord;
}

void GUIRankingNoel::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    // A little below a quarter of the height: the podium's panel holds the title and the three places
    // inside the popup's inner area.
    addImage("event_noel/bg_contain_top_candy.png", 2, 0, kPodiumPanelY * h);
    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.46f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());
    if (LabelBM* title =
            addLabelBM(1, CCLocalizedString("text_title_ranking_gui", ""), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.37f * h);
    // Has to exist before the loop below, which gives it to each podium slot until a list is
    // filled in.
    emptyRecord = new RankingObject();
    // The podium stands below the title: the first place's name clear of it, the second and third
    // places as much lower, their scores above the strip of the places after them.
    const float places[3][2] = {{0.016f, 0.115f}, {-0.2f, 0.075f}, {0.23f, 0.075f}};
    // Index 0 is the first place in the middle, 1 the second on the left, 2 the third on the
    // right. All three share one button id, so code reaches them through top and not by id.
    for (int i = 0; i < 3; ++i) {
        top[i] = new ItemTopNoel(BTN_TOP);
        addButton(top[i], BTN_TOP);
        top[i]->addBehavior(new BubbleBehavior());
        top[i]->image->setPos(places[i][0] * w, places[i][1] * h);
        top[i]->setNameRoom(kPodiumNameRoom);
        top[i]->addIconTop(i + 1);
        top[i]->addItem(emptyRecord);
    }
    createScroll();
    hide();
}

void GUIRankingNoel::createScroll() {
    if (scroll) return;
    const float w = background->getWidth();
    const float h = background->getHeight();
    scroll = eng::ScrollView::create(eng::Size(0.9f * w, 0.35f * h));
    if (!scroll) return;
    scroll->setDirection(eng::ScrollView::Direction::Horizontal);
    scroll->setPosition(eng::Point(-0.45f * w, -0.45f * h));
    scroll->setTouchEnabled(false);
    scroll->setDelegate(this);
    container = scroll->getContainer();
    surface->addChild(scroll);
}

// The index is rank - 1, so rank 4 is index 3 and id 103. A row hidden by the last refresh is
// still returned, because rows stay in the map.
ItemTopNoel* GUIRankingNoel::getRow(int index) const {
    auto it = rows.find(BTN_ROW + index);
    return it == rows.end() ? nullptr : it->second;
}

// Returns the existing row for an id, so repeated refreshes do not pile up buttons. A new row goes
// into the scroll's container, to move with the strip, and gets a ScrollBehavior tied to that
// scroll view.
ItemTopNoel* GUIRankingNoel::creatBtnItemTop(int id) {
    auto it = rows.find(id);
    if (it != rows.end()) return it->second;
    auto* row = new ItemTopNoel(id);
    addButton(row, id, container);
    row->addBehavior(new BubbleBehavior());
    auto* scrolling = new ScrollBehavior();
    scrolling->addSrollView(scroll);
    row->addBehavior(scrolling);
    rows[id] = row;
    return row;
}

void GUIRankingNoel::cleanItemTop() {
    for (auto& entry : rows) entry.second->setVisible(false);
}

void GUIRankingNoel::addTopList() {
    const float w = background->getWidth();
    const float h = background->getHeight();
    float x = kStripFirstX * w;
    // Low enough in the strip that a row's name above its slot and its score below stay in its view.
    const float y = kStripRowY * h;
    bool placedLower = false;
    const std::vector<RankingObject*> list = NoelEventMgr::shared()->getListRanking();
    const int n = static_cast<int>(list.size());
    // Puts the row for index i at the current x and moves x on by 1.25 row widths: rows 80 wide
    // start 100 apart. Rows share icon 4, so the number text is what tells the ranks apart.
    auto place = [&](int i) {
        ItemTopNoel* row = creatBtnItemTop(BTN_ROW + i);
        row->addIconTop(4);
        row->setTextLbTop(i + 1);
        row->image->setPos(x, y);
        row->setVisible(true);
        x += 1.25f * row->getwidth();
        placedLower = true;
        return row;
    };
    // A shorter list than the one shown before leaves no row with a player it no longer holds.
    for (ItemTopNoel* row : top) row->addItem(emptyRecord);
    for (int i = 0; i < n; ++i) {
        // A null entry is skipped without moving x, so the strip shows no gap, while later rows
        // keep the rank of their own index.
        if (!list[i]) continue;
        if (i < 3) {
            top[i]->addItem(list[i]);
            continue;
        }
        place(i)->addItem(list[i]);
    }
    // Pads the strip up to rank 10. With five players, indices 5 to 9 are filled; with two, the
    // lower bound of 3 keeps podium ranks out of the strip; with ten or more, nothing is added.
    for (int i = std::max(n, 3); i < kPaddedRanks; ++i) place(i)->addItem(emptyRecord);
    if (!scroll || !container) return;
    container->setContentSize(placedLower ? eng::Size(x, h) : eng::Size(x, y));
    scroll->setContainer(container);
    scroll->setContentSize(container->getContentSize());
    // Each refresh puts the strip back to its left end, at the first row.
    scroll->setContentOffset(eng::Point(0, 0), false);
}

void GUIRankingNoel::showGui() {
    refreshList();
    BaseGUI::show();
}

void GUIRankingNoel::refreshList() {
    // Hiding must come first: addTopList shows again just the rows it places, and in the opposite
    // order they would all end up hidden.
    cleanItemTop();
    addTopList();
}

bool GUIRankingNoel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (scroll && scroll->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIRankingNoel::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (scroll) scroll->ccTouchMoved(touch, event);
}

void GUIRankingNoel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (scroll) scroll->ccTouchEnded(touch, event);
}

// Only the close button acts here; releases on podium slots and strip rows carry other ids and are
// ignored.
void GUIRankingNoel::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) hide();
}
