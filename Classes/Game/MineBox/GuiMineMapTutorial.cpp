/*
 * Lays out a fixed help page in one pass and then only scrolls it. The sections hang on a single
 * tall node, which a scroll view shows through a window less than a third of its height. The view
 * does not take touches by itself: the screen's touch handlers pass them on, and a touch the view
 * declines at its start goes to the base screen. createScroll can later move the same column into
 * a larger view, so it relies on the column built by initGUI.
 */
#include "Game/MineBox/GuiMineMapTutorial.h"

#include <string>

#include "Game/Hud/GUIReiceiveGift.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "engine/ui/ScrollView.h"

namespace {

// The order matters: the tool at index i is pictured beside a count of (i + 1) squared cells, so
// moving an entry changes the square the page claims for it.
const char* const kTools[] = {"tool_pickaxe", "tool_dynamite", "tool_demolition_charge", "tool_shovel"};

LabelBM* text(const char* key, FontType font, float wrapWidth = -1) {
    return LabelBM::create(CCLocalizedString(key, key).c_str(), font, wrapWidth, eng::TextHAlignment::Center);
}

// A null node is skipped, so the result of text() can be passed straight in. The parent is used
// untested and must exist.
void place(eng::Node* parent, eng::Node* node, float x, float y, float scale = 1.0f) {
    if (!node) return;
    node->setPosition(eng::Point(x, y));
    node->setScale(scale);
    parent->addChild(node);
}

// A section header: the title picture with its text centred on it.
void header(eng::Node* column, const char* key, float x, float y) {
    auto* picture = new Image(column, "mineMap/title.png", x, y);
    place(picture, text(key, FONT_LARGE), 0, 0);
}

}  // namespace

// The RefPtr gives up its hold on the scroll view here. The column is a plain pointer, kept alive
// by the view that contains it.
GuiMineMapTutorial::~GuiMineMapTutorial() = default;

void GuiMineMapTutorial::initGUI() {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    background = addImage("bg_common_popup.png", IMG_PANEL, 0, 0);
    setPos(v.width / 2, v.height / 2);
    const float pw = background->getWidth();
    const float ph = background->getHeight();
    place(background, text("title_tutorial_mineMap", FONT_OUTLINE_LARGE), 0, ph * 0.4f, 0.9f);
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(pw * 0.45f, ph * 0.36f);
        close->addBehavior(new BubbleBehavior());
    }
    auto* inner = new Image(background, "bg/bg_view_popup.png", 0, -ph * 0.1f);
    inner->setAnchorPointImage(eng::Point(0.5f, 0.5f));
    const float w = inner->getWidth();
    const float h = inner->getHeight();
    // Heights in the column count up from its bottom, so the first section has the largest y (3.15
    // h) and the last ones the smallest. The column is 3.2 h tall and the view 0.98 h, which is
    // why the offset set at the end is -2.22 h: that much of the column lies below the window. A
    // new section needs the 3.2 changed here, in the view's content size and in that offset.
    content = eng::Node::create();
    content->setContentSize(eng::Size(w, 3.2f * h));
    scrollView = eng::ScrollView::create(eng::Size(w, 0.98f * h), content);
    scrollView->setDirection(eng::ScrollView::Direction::Vertical);
    // Off because onTouchBegan, onTouchMoved and onTouchEnded hand the touches to the view
    // themselves.
    scrollView->setTouchEnabled(false);
    scrollView->setContentSize(eng::Size(w, 3.2f * h));
    // Minus half of the view's own size (w by 0.98 h), which centres it on the inner panel.
    scrollView->setPosition(eng::Point(-0.5f * w, -0.49f * h));
    inner->addChild(scrollView);

    header(content, "text_mine_map_tut_gift_box", 0.5f * w, 3.15f * h);
    new Image(content, "mineMap/nhanphanthuong.png", 0.5f * w, 2.65f * h);
    header(content, "text_mine_map_tut_tilte_1", 0.5f * w, 2.1f * h);
    // Two columns and two rows: i % 2 picks the column and the whole-number i / 2 the row, so i =
    // 2 lands at 0.15 w and 1.5 h, under i = 0, with the text x9.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.15f * w + (i % 2) * 0.5f * w;
        const float y = 1.8f * h - (i / 2) * 0.3f * h;
        auto* tile = new Image(content, "mineMap/dat80.png", x, y);
        const std::string cells = "x" + std::to_string((i + 1) * (i + 1));
        // The count sits inside the tile's lower right corner: centred on it, it stood half off the tile.
        LabelBM* count = LabelBM::create(cells.c_str(), FONT_OUTLINE_LARGE, -1, eng::TextHAlignment::Center);
        if (count) count->setAnchorPoint(eng::Point(1, 0));
        place(tile, count, tile->getWidth() * 0.45f, -tile->getHeight() * 0.45f);
        new Image(content, GUIReiceiveGift::getIconName(kTools[i]), x + 0.15f * w, y);
    }
    place(content, text("text_mine_map_tut_pick_axe", FONT_LARGE), 0.5f * w, 1.2f * h);
    header(content, "text_mine_map_tut_tilte_2", 0.5f * w, 0.9f * h);
    auto* monster = new Image(content, "NPC/monster_1.png", 0.5f * w, 0.42f * h);
    monster->setScale(0.4f);
    // The last field is the centre of the region as a share of the column's width.
    const struct {
        const char* title;
        const char* picture;
        const char* detail;
        float x;
    } regions[] = {
        {"text_co_chu_region_minemap", "mineMap/slot2.png", "text_minemap_co_chu_region_detail", 0.2f},
        {"text_liberty_region_minemap", "mineMap/slot3.png", "text_liberty_region_minemap_detail", 0.8f}};
    // The detail is wrapped at 0.4 w / 0.9 because it is then drawn at scale 0.9: with w 900 it
    // wraps at 400 and takes up 360 on screen, which is 0.4 w.
    for (const auto& region : regions) {
        place(content, text(region.title, FONT_LARGE), region.x * w, 0.7f * h);
        auto* slot = new Image(content, region.picture, region.x * w, 0.46f * h);
        // The two regions stand side by side: each detail wraps within its own half of the column.
        place(content, text(region.detail, FONT_LARGE, 0.4f * w / 0.9f), region.x * w,
              0.46f * h - slot->getHeight() * 0.9f, 0.9f);
    }
    // The column starts at its top.
    scrollView->setContentOffset(eng::Point(0, 0.98f * h - 3.2f * h));
    hide();
}

// Swaps the scroll view for one covering 0.9 of the whole panel, attached to the background
// instead of the inner picture. Before initGUI there is no background and nothing happens.
void GuiMineMapTutorial::createScroll() {
    if (!background) return;
    const float w = 0.9f * background->getWidth();
    const float h = 0.9f * background->getHeight();
    // The column moves over to the new area.
    content->retain();
    // Leaving its parent drops the parent's hold on the column; the extra retain keeps it alive
    // until the new view has taken it, and is given back right after.
    content->removeFromParentAndCleanup(false);
    eng::ScrollView* view = eng::ScrollView::create(eng::Size(w, h), content);
    content->release();
    if (!view) return;
    // The old view leaves the screen before the member is overwritten, since that member is the
    // way to reach it.
    if (scrollView) scrollView->removeFromParent();
    scrollView = view;
    scrollView->setDirection(eng::ScrollView::Direction::Vertical);
    scrollView->setTouchEnabled(false);
    // Half of 0.9 on each axis, so the new view is centred on the panel.
    scrollView->setPosition(eng::Point(-0.45f * background->getWidth(), -0.45f * background->getHeight()));
    background->addChild(scrollView);
}

// The scroll view is asked first. If it claims the touch, the base screen never sees the start of
// it; otherwise the base handles it as usual.
bool GuiMineMapTutorial::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (scrollView && scrollView->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GuiMineMapTutorial::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (scrollView) scrollView->ccTouchMoved(touch, event);
}

void GuiMineMapTutorial::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (scrollView) scrollView->ccTouchEnded(touch, event);
}

void GuiMineMapTutorial::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) hide();
}
