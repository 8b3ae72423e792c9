/*
 * Moves two identical rows of amounts leftwards, one behind the other, and puts a row that has
 * left the strip back behind its partner, so the text seems endless. initWithType builds the rows
 * and starts the updates; until then the other methods do nothing.
 */
#include "Game/Payment/InfoCardNode.h"

#include "Game/Payment/TextCardInfo.h"
#include "Utility/ScreenUtils.h"

using namespace eng;

bool InfoCardNode::init() {
    return CClipNode::init();
}

void InfoCardNode::initWithType(bool gold) {
    // The rows are built once: a later call, even with another type, changes nothing.
    if (textFirst || textSecond) return;
    textFirst = TextCardInfo::create();
    textSecond = TextCardInfo::create();
    if (!textFirst || !textSecond) return;
    const int pairs = gold ? 5 : 8;
    for (TextCardInfo* copy : {textFirst, textSecond}) {
        copy->initText(pairs, gold);
        copy->setAnchorPoint(Point(0, 0));
        addChild(copy);
    }
    // Comes after initText, because the second row's start is the first row's width.
    restart();
    scheduleUpdate();
}

void InfoCardNode::restart() {
    if (!textFirst || !textSecond) return;
    const float width = textFirst->getContentSize().width;
    textFirst->setPosition(0, 0);
    textSecond->setPosition(width, 0);
    posFirst = 0;
    posSecond = width;
}

void InfoCardNode::updateText(const std::vector<std::string>& texts) {
    if (!textFirst || !textSecond) return;
    textFirst->updateText(texts);
    textSecond->updateText(texts);
    // New texts can change the width, so both rows are lined up afresh.
    restart();
}

void InfoCardNode::update(float dt) {
    if (!isVisible() || !textFirst || !textSecond) return;
    const float v = -kSpeed * ScreenUtils::defaultScale();
    const float first = textFirst->getContentSize().width;
    const float second = textSecond->getContentSize().width;
    posFirst += v * dt;
    posSecond += v * dt;
    // A row is wrapped by the width of both. With rows 500 wide, one at -501 jumps to 499, just
    // behind its partner at -1.
    if (posFirst < -first) posFirst += first + second;
    if (posSecond < -second) posSecond += first + second;
    textFirst->setPositionX(posFirst);
    textSecond->setPositionX(posSecond);
}
