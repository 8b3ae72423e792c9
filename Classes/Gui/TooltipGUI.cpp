/*
 * Drives one bubble that is reused for item, machine, food, unlock, bonus and plain text tips.
 * Each kind starts with clean, fills the labels it needs and ends with showIfHidden; placing the
 * bubble is a separate call. initGUI must have run before, since the machine tip uses the
 * background and the store icon unchecked. Ingredient icons and their labels are made on first
 * use, kept by item id and only hidden between tips.
 */
#include "Gui/TooltipGUI.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/VisibleRect.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/node/Node.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {
const char* const kBackground = "context/imageBgTooltip.png";
const char* const kMachineBackground = "context/imageBgTooltip3.png";
const Color3B kShortStock(185, 0, 0);
const Color3B kEnoughStock(72, 38, 0);

std::string localized(const std::string& key) {
    return CCLocalizedString(key.c_str(), "", false);
}

long stockOf(const std::string& item) {
    // Without a data manager everything counts as out of stock.
    return dataMgr ? dataMgr->getNumItemInventory(item) : 0;
}

void showLabel(LabelBM* label, const std::string& text) {
    if (!label) return;
    label->setText(text.c_str());
    label->setVisible(true);
}
}  // namespace

void TooltipGUI::initGUI() {
    tooltipBackground = addImage(kBackground, 1, 0, 0);
    // With the anchor at the bottom middle, x on the panel runs from -w/2 to w/2 and y from 0 to
    // h. The positions below rely on this.
    tooltipBackground->setAnchorPointImage(Point(0.5f, 0.0f));
    float w = tooltipBackground->getWidth();
    float h = tooltipBackground->getHeight();

    storeIcon = new Image("guiInfo/iconWareHouseSmall.png");
    tooltipBackground->addChild(storeIcon);
    float iconH = storeIcon->getHeight();
    storeIcon->setPos(0.46f * w, h + 0.2f * iconH);
    storeCountLabel = LabelBM::create("0", FontType(0), -1, eng::TextHAlignment::Center);
    if (storeCountLabel) {
        storeIcon->addChild(storeCountLabel);
        storeCountLabel->setPos(0, -iconH / 2);
    }

    titleLabel = addLabelBM(1, "title", FontType(1), -1);
    descriptionLabel = addLabelBM(2, "descrip", FontType(0), 0.9f * w);
    timeLabel = addLabelBM(3, "time", FontType(1), -1);
    leftTitleLabel = addLabelBM(1, "title", FontType(2), -1);
    leftTimeLabel = addLabelBM(3, "time", FontType(2), -1);
    leftDescriptionLabel = addLabelBM(3, "descrip", FontType(2), -1);
    if (descriptionLabel) descriptionLabel->setColor(Color3B(89, 34, 3));

    float titleH = titleLabel ? titleLabel->getHeight() : 0.0f;
    float timeH = timeLabel ? timeLabel->getHeight() : 0.0f;
    struct Row {
        LabelBM* centred;
        LabelBM* left;
        // Each line exists twice at the same height, once centred and once starting at the left; a
        // tip shows the set it needs.
        float y;
    } rows[] = {{titleLabel, leftTitleLabel, h - 0.6f * titleH},
                {descriptionLabel, leftDescriptionLabel, h / 2},
                {timeLabel, leftTimeLabel, 0.6f * timeH}};
    for (const Row& row : rows) {
        if (row.centred) {
            row.centred->setAnchorPoint(Point(0.5f, 0.5f));
            row.centred->setPos(0, row.y);
            row.centred->setZOrder(2);
        }
        if (row.left) {
            row.left->setAnchorPoint(Point(0.0f, 0.5f));
            row.left->setScale(0.9f);
            row.left->setPos(-0.45f * w, row.y);
            row.left->setZOrder(2);
        }
    }
    hide();
}

// Undoes whatever the last tip left behind. A label that a show method does not fill stays hidden,
// so skipping this call would mix two tips.
void TooltipGUI::clean() {
    for (LabelBM* label :
         {titleLabel, descriptionLabel, timeLabel, leftTitleLabel, leftTimeLabel, leftDescriptionLabel}) {
        if (label) label->setVisible(false);
    }
    for (auto& entry : iconCache) {
        entry.second->setVisible(false);
        entry.second->setPos(0, 0);
    }
    for (auto* cache : {&haveCache, &needCache}) {
        for (auto& entry : *cache) {
            if (!entry.second) continue;  // no font for it
            entry.second->setVisible(false);
            entry.second->setPos(0, 0);
        }
    }
    if (storeIcon) storeIcon->setVisible(false);
    // A machine tip swaps the picture, so the ordinary one is put back here.
    if (tooltipBackground) tooltipBackground->replaceTexture(kBackground);
}

void TooltipGUI::showIfHidden() {
    if (!isVisible()) BaseGUI::show();
}

int TooltipGUI::productionTime(const std::string& item, bool slow, int percent) {
    int t = config ? config->getTimeWaitMakeItem(item) : 0;
    // The slow factor comes first and both steps drop fractions: 15 becomes 22, and 20 percent off
    // that gives 17.
    if (slow) t = static_cast<int>(t * 1.5);
    return t * (100 - percent) / 100;
}

void TooltipGUI::showTime(const std::string& item, bool slow, int percent) {
    int t = productionTime(item, slow, percent);
    // An item with no waiting time gets no time line, as clean has already hidden the label.
    if (t > 0) showLabel(timeLabel, utility->convertToStringTime2(t));
}

void TooltipGUI::showItemName(const std::string& item) {
    showLabel(titleLabel, localized(item + "_name"));
}

void TooltipGUI::showStorageTooltip(const std::string& item, bool slow, int percent) {
    clean();
    showItemName(item);
    showLabel(descriptionLabel, localized(item + "_description"));
    showTime(item, slow, percent);
    showIfHidden();
}

void TooltipGUI::showMachineTooltip(const std::string& item, bool slow, int percent) {
    clean();
    showItemName(item);
    showTime(item, slow, percent);
    // Swapped after clean, which would restore the ordinary picture, and before the panel's size
    // is read for the layout.
    tooltipBackground->replaceTexture(kMachineBackground);
    storeIcon->setVisible(true);
    if (storeCountLabel) storeCountLabel->setText(utility->pointNumber(stockOf(item)).c_str());

    std::map<std::string, int> needs;
    if (config) needs = config->getRequireItemProductMachine(item);
    float w = tooltipBackground->getWidth();
    float h = tooltipBackground->getHeight();
    float x0 = -w / 2;
    float y0 = h / 2;
    // More than two ingredients need a second row, so the first moves up by half a title's height.
    if (needs.size() > 2 && titleLabel) y0 += titleLabel->getHeight() / 2;
    float x = x0;
    float y = y0;
    int n = 0;
    for (const auto& entry : needs) {
        ++n;
        creatImageIcon(entry, x, y);
        // Two ingredients to a row: after the second, x returns to the left edge and y drops by
        // half an icon height, after the fourth by a whole one. The icon is in the cache by then,
        // because creatImageIcon has just put it there.
        if (n % 2 == 0) {
            x = x0;
            y = y0 - (n / 2) * 0.5f * iconCache[entry.first]->getHeight();
        }
    }
    showIfHidden();
}

// Shows one ingredient as icon, stock and need, and moves x past what it drew so that the next one
// follows on the same row. y is only read; the caller changes rows.
void TooltipGUI::creatImageIcon(const std::pair<const std::string, int>& entry, float& x, float& y) {
    const std::string& id = entry.first;
    bool ruby = id == "ruby";
    Image* icon;
    LabelBM* have;
    LabelBM* need;
    auto cached = iconCache.find(id);
    if (cached != iconCache.end()) {
        icon = cached->second;
        // The three caches are filled together, so an id found in the first is in the other two,
        // possibly with a null label.
        have = haveCache[id];
        need = needCache[id];
    } else {
        icon = addImage(ruby ? "payment_gem/icon_gem_small.png" : "product/" + id + ".png", 100 + iconCounter,
                        x, y);
        if (ruby) {
            icon->setAnchorPointImage(Point(0.0f, 0.5f));
        } else {
            icon->setScale(0.5f);
        }
        ++iconCounter;
        // A font that failed to load gives no label: the icon then stands alone, and is still
        // cached so that the rows below it and the next tooltip find it.
        have = addLabelBM(30000 + iconCounter, "0", FontType(0), -1);
        need = addLabelBM(100 + iconCounter, "0", FontType(0), -1);
        if (have) have->setAnchorPoint(Point(0.0f, 0.5f));
        if (need) need->setAnchorPoint(Point(0.0f, 0.5f));
        iconCache[id] = icon;
        haveCache[id] = have;
        needCache[id] = need;
    }
    icon->setVisible(true);
    float w = icon->getWidth();
    // An icon is placed at x plus a widths and its numbers b widths further on. A product with a
    // width of 40 stands at x + 20 with its numbers at x + 32; a ruby of width 30 stands at x + 30
    // with its numbers at x + 60.
    float a = ruby ? 1.0f : 0.5f;
    float b = ruby ? 1.0f : 0.3f;
    x += a * w;
    icon->setPos(x, y);
    x += b * w;
    if (!have || !need) return;
    long stock = stockOf(id);
    have->setVisible(true);
    need->setVisible(true);
    have->setText(utility->pointNumber(stock).c_str());
    // Stock equal to the need counts as enough: 3 of 5 takes the short colour, 5 of 5 does not.
    have->setColor(stock < entry.second ? kShortStock : kEnoughStock);
    need->setText(("/" + utility->pointNumber(entry.second)).c_str());
    have->setPos(x, y);
    // Measured after setText, since the width depends on the digits just written.
    need->setPos(x + have->getWidth(), y);
    have->setZOrder(2);
    need->setZOrder(2);
    x += have->getWidth() + need->getWidth();
}

void TooltipGUI::showFoodVereDazTolltip(const std::string& item, int weight, int percent, int combo) {
    clean();
    std::string name =
        utility->replaceString(localized("tooltip_food_tuan_loc_name"), "@Name", localized(item + "_name"));
    showLabel(leftTitleLabel, utility->replaceString(name, "#", std::to_string(weight)));
    std::string comboText =
        utility->replaceString(localized("tooltip_food_tuan_loc_combo"), "@", std::to_string(combo));
    showLabel(leftDescriptionLabel, utility->replaceString(comboText, "#Num", std::to_string(percent)));
    showLabel(leftTimeLabel,
              utility->replaceString(localized("tooltip_food_tuan_loc_sum"), "@Num",
                                     std::to_string(sat::toInt(sat::withPercent(weight, percent)))));
    // The three lines share the bubble: each keeps to its third of the height and to the width
    // right of where it starts, shrinking a long food name or large figures instead of spilling.
    if (tooltipBackground) {
        const float w = tooltipBackground->getWidth(), h = tooltipBackground->getHeight();
        // The middle of the top third: a panel 120 high puts the lines at 100, 60 and 20.
        float y = 5 * h / 6;
        for (LabelBM* label : {leftTitleLabel, leftDescriptionLabel, leftTimeLabel}) {
            if (label) {
                label->fitInto(0.9f * w, h / 3, 0.9f);
                label->setPos(-0.45f * w, y);
            }
            // Outside the check, so a missing label still leaves its third empty and the others
            // keep their places.
            y -= h / 3;
        }
    }
    showIfHidden();
}

void TooltipGUI::showTipUnlock(int level) {
    clean();
    showLabel(descriptionLabel, localized("text_unlock") + " " + std::to_string(level));
    showIfHidden();
}

void TooltipGUI::showTipWithString(const std::string& text) {
    clean();
    showLabel(descriptionLabel, text);
    showIfHidden();
}

void TooltipGUI::showBonusOrderTooltip(int base, int percent) {
    clean();
    // Widened before multiplying, so a large base cannot overflow int. Base 250 at 15 percent
    // gives 37, the half being dropped, and a total of 287.
    const long long bonus = static_cast<long long>(base) * percent / 100;
    showLabel(titleLabel, std::to_string(base));
    showLabel(descriptionLabel, std::to_string(sat::toInt(bonus)));
    showLabel(timeLabel, std::to_string(sat::toInt(bonus + base)));
    showIfHidden();
}

// Picks the spot for the tip's bottom middle from the visible area v, the tip's box t and the
// point p. Later checks win: passing the right edge overrides all the others, while passing the
// bottom changes only y. With a height of 120, a tip that fits goes 20 above p, and one past the
// right edge goes 180 left and 144 down.
Point TooltipGUI::balancingPos(const Rect& v, const Rect& t, const Point& p) {
    float h = t.size.height;
    Point r(p.x, p.y + h / 6);
    if (t.getMinX() < v.getMinX()) r = Point(p.x + h, p.y - h / 2 - h / 6);
    if (t.getMinY() < v.getMinY()) r.y = p.y + h;
    if (t.getMaxY() > v.getMaxY()) r = Point(p.x + h, p.y - 1.2f * h);
    if (t.getMaxX() > v.getMaxX()) r = Point(p.x - 1.5f * h, p.y - 1.2f * h);
    return r;
}

// The point is in the space of the screen's parent. It goes to world space to be compared with the
// visible area, and the result comes back for setPos. Without a parent or panel the position stays
// as it is.
void TooltipGUI::placeOverPoint(BaseGUI* screen, Image* panel, const Point& point) {
    Node* layer = screen->getParent();
    if (!layer || !panel) return;
    Point world = layer->convertToWorldSpace(point);
    float w = panel->getWidth();
    float h = panel->getHeight();
    // The box stands on the point, matching the panel's bottom middle anchor.
    Point r = balancingPos(VisibleRect::getVisibleRect(), Rect(world.x - w / 2, world.y, w, h), world);
    Point local = layer->convertToNodeSpace(r);
    screen->setPos(local.x, local.y);
}

Point TooltipGUI::pointOverButton(BaseButton* button) {
    Image* image = button ? button->image : nullptr;
    if (!image) return Point();
    Point p = image->getParent() ? image->getParent()->convertToWorldSpace(image->getPosition())
                                 : image->getPosition();
    // Half a width right and a full height up from the image's position: an 80 by 60 image at
    // (200, 100) gives (240, 160).
    return Point(p.x + image->getWidth() / 2, p.y + image->getHeight());
}

void TooltipGUI::hideShared() {
    if (TooltipGUI* tooltip = sharedTooltip()) tooltip->hide();
}

void TooltipGUI::setPosByPosOwner(const Point& point) {
    placeOverPoint(this, tooltipBackground, point);
}

void TooltipGUI::onTouchMoved(Touch* touch, Event* event) {
    // Only while the tooltip itself holds the touch, which it claims for nothing but a fog or its
    // panel; a tooltip opened by a button of another screen is moved by that button's behaviour.
    setPosByPosOwner(touch->getLocation());
}

Image* TooltipGUI::getIngredientIcon(const std::string& item) const {
    // Looked up with find, which adds nothing: clean uses each cached icon unchecked, so an empty
    // entry must not get in.
    auto it = iconCache.find(item);
    return it == iconCache.end() ? nullptr : it->second;
}

LabelBM* TooltipGUI::getHaveLabel(const std::string& item) const {
    auto it = haveCache.find(item);
    // Null can mean that the item has not been shown yet or that its label could not be made.
    return it == haveCache.end() ? nullptr : it->second;
}

LabelBM* TooltipGUI::getNeedLabel(const std::string& item) const {
    auto it = needCache.find(item);
    return it == needCache.end() ? nullptr : it->second;
}
