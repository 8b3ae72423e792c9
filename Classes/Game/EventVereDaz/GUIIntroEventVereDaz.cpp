/*
 * Presents the event guide as a scrolling table whose cells each hold one CTNImageIntro page.
 * Cells are reused, so the pages map records which page currently shows which index, and the
 * recover button of the combo page is registered with the screen only while its page carries it.
 * Tapping that button opens a confirmation, whose answer comes back to this screen as listener and
 * goes on to the feeding screen, where the gems are spent. initGUI must come first, since it
 * creates the table.
 */
#include "Game/EventVereDaz/GUIIntroEventVereDaz.h"

#include "Game/EventVereDaz/CTNImageIntro.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TableSetup.h"
#include "Utility/CCLocalizedString.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

namespace {

// A cell that hides its page's recover button while it waits for reuse, so that a page out of the list
// takes no tap.
class IntroCell : public TableViewCell {
  public:
    ENG_CREATE_FUNC(IntroCell)
    void reset() override {
        TableViewCell::reset();
        // The lookup yields null for a cell without a page, which is then left alone.
        if (auto* page = dynamic_cast<CTNImageIntro*>(getChildByTag(GUIIntroEventVereDaz::kPageTag)))
            if (page->getRecoverButton()) page->getRecoverButton()->setVisible(false);
    }
};

}  // namespace

GUIIntroEventVereDaz::~GUIIntroEventVereDaz() {
    // The recover buttons belong to their pages.
    BaseGUI::addBtnInGUI(ID_BUTTON_RECOVER_COMBO, nullptr);
    // The table was created with this object as data source and delegate. Clearing both keeps it
    // from calling back into a screen that is being destroyed.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

void GUIIntroEventVereDaz::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    const float W = background->getWidth();
    const float H = background->getHeight();
    if (CScaleSprite* inner = CScaleSprite::create("bg/bg_view_popup.png")) {
        inner->setAnchorPoint(Point(0.5f, 0.5f));
        inner->setPosition(0, -0.1f * H);
        surface->addChild(inner);
        cellSize = Size(inner->getWidth(), inner->getHeight());
    }
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.45f * W, 0.36f * H);
        close->addBehavior(new BubbleBehavior());
    }
    const std::string title = CCLocalizedString("title_intro_tuan_loc", "title_intro_tuan_loc");
    if (LabelBM* heading = LabelBM::create(title.c_str(), FONT_OUTLINE_LARGE, -1, TextHAlignment::Center)) {
        heading->setAnchorPoint(Point(0.5f, 0.5f));
        heading->setPos(0, 0.38f * H);
        background->addChild(heading);
    }
    viewSize = Size(1.2f * W, 0.685f * H);
    // Needs viewSize and cellSize, so it comes after the frame picture has been measured and the
    // view computed.
    createTable();
    if (tableView) tableView->setPosition(-0.76f * W, -0.43f * H);
    hide();
}

void GUIIntroEventVereDaz::createTable() {
    createWithSize(viewSize, cellSize);
}

void GUIIntroEventVereDaz::createWithSize(const Size& view, const Size& cell) {
    viewSize = view;
    cellSize = cell;
    tableView = TableSetup(viewSize).create(this, this, surface);
}

void GUIIntroEventVereDaz::show() {
    refreshList();
    BaseGUI::show();
}

void GUIIntroEventVereDaz::setPosCombo() {
    // Scrolls after the reload inside setPosByIndexItem, then calls the base show. This class's
    // own show would reload the list once more after the scroll.
    setPosByIndexItem(CTNImageIntro::kComboPage);
    BaseGUI::show();
}

// The map is emptied before the reload, because tableCellAtIndex fills it again as the table asks
// for its cells. The offset right after the reload is kept as the base for scrolling to a page.
void GUIIntroEventVereDaz::refreshList() {
    cleanMapCTN();
    if (!tableView) return;
    tableView->reloadData();
    savedOffset = tableView->getContentOffset();
}

void GUIIntroEventVereDaz::setPosByIndexItem(int index) {
    refreshList();
    // Counts whole cells from the saved base. With a base y of -900 and cells 300 high, index 2
    // gives -900 + 600 = -300.
    if (tableView) tableView->setContentOffset(savedOffset + Point(0, index * cellSize.height), false);
}

float GUIIntroEventVereDaz::getOffsetY() const {
    return tableView ? tableView->getContentOffset().y : 0;
}

void GUIIntroEventVereDaz::setOffSetY(float y) {
    if (tableView) tableView->setContentOffset(Point(0, y));
}

// Renews the recover button of the combo page in place, without a reload. If that page has no cell
// at the moment there is nothing to do, as tableCellAtIndex sets up the button when it appears.
void GUIIntroEventVereDaz::updateCombo() {
    CTNImageIntro* page = getPage(CTNImageIntro::kComboPage);
    if (!page) return;
    if (BaseButton* old = page->getRecoverButton()) {
        // The old button is unregistered before updateBtn may replace it, or the screen would keep
        // a pointer to a button that is gone.
        if (getButton(ID_BUTTON_RECOVER_COMBO) == old) BaseGUI::addBtnInGUI(ID_BUTTON_RECOVER_COMBO, nullptr);
    }
    page->updateBtn();
    if (BaseButton* button = page->getRecoverButton()) addBtnInGUI(ID_BUTTON_RECOVER_COMBO, button, page);
}

CTNImageIntro* GUIIntroEventVereDaz::getPage(int index) const {
    auto it = pages.find(index);
    return it == pages.end() ? nullptr : it->second;
}

// Reuses a waiting cell together with its page or creates both, then gives the page its new index.
// Registry and map are both brought in line here, because a reused page may have stood for another
// index before.
TableViewCell* GUIIntroEventVereDaz::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    CTNImageIntro* page = nullptr;
    if (cell) {
        page = dynamic_cast<CTNImageIntro*>(cell->getChildByTag(kPageTag));
    } else {
        cell = IntroCell::create();
        page = new CTNImageIntro();
        page->setPosition(0.86f * page->getWidth(), 0.44f * page->getHeight());
        cell->addChild(page, 0, kPageTag);
    }
    log("id %d", static_cast<int>(idx));
    if (!page) return cell;
    // The page's old recover button leaves the registry before the page drops it.
    if (BaseButton* old = page->getRecoverButton()) {
        // Cleared only if the registered button is this page's own; another page may have
        // registered its button in the meantime.
        if (getButton(ID_BUTTON_RECOVER_COMBO) == old) BaseGUI::addBtnInGUI(ID_BUTTON_RECOVER_COMBO, nullptr);
    }
    page->refresh(static_cast<int>(idx));
    if (page->getRecoverButton() && page->getIndex() == CTNImageIntro::kComboPage)
        addBtnInGUI(ID_BUTTON_RECOVER_COMBO, page->getRecoverButton(), page);
    // A reused page is still listed under its former index. If it moves from 0 to 3, entry 0 is
    // removed before entry 3 is written, so getPage(0) does not return a page that shows something
    // else.
    for (auto it = pages.begin(); it != pages.end();)
        it = it->second == page ? pages.erase(it) : std::next(it);
    pages[static_cast<int>(idx)] = page;
    return cell;
}

void GUIIntroEventVereDaz::addBtnInGUI(int id, BaseButton* button, Node*) {
    BaseGUI::addBtnInGUI(id, button);
    // The release handler tells buttons apart by id, so the button must carry the id it is
    // registered under.
    if (button) button->id = id;
}

void GUIIntroEventVereDaz::onButtonRelease(int id, Touch*) {
    if (id == ID_BUTTON_RECOVER_COMBO) {
        GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
        if (!dialog) return;
        // Nothing is spent yet. The dialog names the lost combo as the price, and the recovery
        // starts in onDoCorfirmItemListener after the player agrees.
        dialog->confirmDoAction(VereDazManager::share()->getOldCombo(), "confirm_recover");
        dialog->setEventMissItemListener(this);
        return;
    }
    if (id == BTN_CLOSE) {
        hide();
        if (guiMgr && guiMgr->feedVereDaz) guiMgr->feedVereDaz->show();
    }
}

void GUIIntroEventVereDaz::onDoCorfirmItemListener(std::map<std::string, int>) {
    if (guiMgr && guiMgr->feedVereDaz) guiMgr->feedVereDaz->doActionRecoverCombo();
}

// The table is asked first, so a touch it accepts scrolls the list and does not reach the screen's
// own buttons.
bool GUIIntroEventVereDaz::onTouchBegan(Touch* touch, Event* event) {
    if (tableView && tableView->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIIntroEventVereDaz::onTouchMoved(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchMoved(touch, event);
}

void GUIIntroEventVereDaz::onTouchEnded(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchEnded(touch, event);
}
