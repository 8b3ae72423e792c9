#include "Gui/GUITooltipBonusOrder.h"

#include "Gui/Image.h"
#include "Gui/TooltipGUI.h"
#include "Utility/Saturating.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {
constexpr float kBackgroundScale = 0.7f;
}

void GUITooltipBonusOrder::initGUI() {
    tooltipBackground = addImage("context/imageBgTooltip.png", 1, 0, 0);
    tooltipBackground->setAnchorPointImage(Point(0.5f, 0.0f));
    tooltipBackground->setScale(kBackgroundScale);
    float h = kBackgroundScale * tooltipBackground->getHeight();

    titleLabel = addLabelBM(1, "title", FontType(1), -1);
    // The bonus is a short "+N%" that never wraps; a wrapped label would be as wide as its wrap and,
    // at the right edge where the experience bonus stands, run off the screen.
    descriptionLabel = addLabelBM(2, "descrip", FontType(0), -1);
    timeLabel = addLabelBM(3, "time", FontType(1), -1);
    if (titleLabel) titleLabel->setPos(0, h - 0.6f * titleLabel->getHeight());
    if (descriptionLabel) descriptionLabel->setPos(0, h / 2);
    if (timeLabel) timeLabel->setPos(0, 0.6f * timeLabel->getHeight());
    for (LabelBM* label : {titleLabel, descriptionLabel, timeLabel}) {
        if (!label) continue;
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setZOrder(2);
    }
    for (LabelBM* label : {descriptionLabel, timeLabel}) {
        if (label) label->setColor(Color3B(0, 255, 0));
    }
    hide();
}

void GUITooltipBonusOrder::clean() {
    for (LabelBM* label : {titleLabel, descriptionLabel, timeLabel}) {
        if (label) label->setVisible(false);
    }
}

void GUITooltipBonusOrder::showBonusOrderTooltip(int base, int percent, int flag) {
    clean();
    // The total as the order's note shows it: the bonus taken in 64 bits, the sum at the int's end.
    const long long bonus = static_cast<long long>(base) * percent / 100;
    const std::string texts[] = {std::to_string(base), "+" + std::to_string(percent) + "%",
                                 std::to_string(sat::toInt(bonus + base))};
    LabelBM* lines[] = {titleLabel, descriptionLabel, timeLabel};
    // Ten digits and a sign are wider than the box: such a line is shrunk into it.
    const float width = 0.9f * kBackgroundScale * tooltipBackground->getWidth();
    const float height = kBackgroundScale * tooltipBackground->getHeight();
    for (int i = 0; i < 3; ++i) {
        if (!lines[i]) continue;
        lines[i]->setText(texts[i].c_str());
        lines[i]->fitInto(width, height);
        lines[i]->setVisible(true);
    }
    if (!isVisible()) BaseGUI::show();
    Size visible = Director::getInstance()->getVisibleSize();
    Point at(visible.width * (flag ? 0.95f : 0.8f), visible.height * 0.35f);
    Node* layer = getParent();
    if (layer) at = layer->convertToNodeSpace(at);
    setPos(at.x, at.y);
}

void GUITooltipBonusOrder::setPosByPosOwner(const Point& point) {
    TooltipGUI::placeOverPoint(this, tooltipBackground, point);
}

void GUITooltipBonusOrder::onTouchMoved(Touch* touch, Event* event) {
    setPosByPosOwner(touch->getLocation());
}
