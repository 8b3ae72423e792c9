/*
 * Draws the level bar with a row for storage indicators below it, and gives out the screen points
 * of the experience icon and of that row. updateExp() reads level and experience from dataMgr. For
 * a store, visibleSilo() or visibleWare() comes first and loads the present stock;
 * updateTextSilo() or updateTextWare() then counts on from there while the icon is visible. Both
 * stores share the one counter shownStorage, which is why showing one hides the other.
 */
#include "Game/Hud/GUIExpInfo.h"

#include <string>

#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

constexpr float kIndicatorTime = 2.5f;
constexpr float kIndicatorFade = 1.5f;
constexpr float kMinPercent = 5.0f;

// A label placed on an image's sprite, relative to the sprite's centre.
LabelBM* addOnSprite(Image* image, const std::string& text, const Point& anchor, float dx) {
    LabelBM* label = LabelBM::create(text.c_str(), FONT_OUTLINE_SMALL);
    CScaleSprite* sprite = image->getSprite();
    if (!label || !sprite) return label;
    label->setAnchorPoint(anchor);
    Size size = sprite->getContentSize();
    // dx counts from the sprite's centre: on a sprite 40 wide, a dx of -20 puts the label at x 0,
    // the left edge.
    label->setPos(size.width / 2 + dx, size.height / 2);
    sprite->addChild(label, 1);
    return label;
}

}  // namespace

void GUIExpInfo::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height);
    // The same point as this screen's position. Children are placed relative to it, so adding it
    // gives screen points: on an 800 x 480 view, a child at (-100, -20) is at (300, 460).
    Point origin(visible.width / 2, visible.height);

    progressBar = new Progressbar("guiInfo/imageProgressExp.png", "guiInfo/imageBgExp.png");
    surface->addChild(progressBar, -1);
    progressBar->setPercent(100, false);
    float W = progressBar->getWidth();
    float H = progressBar->getHeight();

    expIcon = addImage("guiInfo/iconExp.png", IMAGE_EXP, 0, 0);
    // Puts the icon to the left of the bar: a bar 200 wide and an icon 40 wide give x = -120.
    expIcon->setPos(-W / 2 - expIcon->getWidth() / 2, -0.4f * expIcon->getHeight());
    expTarget = origin + expIcon->getPosition();
    if (CScaleSprite* sprite = expIcon->getSprite()) {
        levelLabel = LabelBM::create("0", FONT_OUTLINE_LARGE, -1, TextHAlignment::Center);
        if (levelLabel) {
            levelLabel->setAnchorPoint(Point(0.5f, 0.5f));
            Size size = sprite->getContentSize();
            levelLabel->setPos(size.width / 2 + 0.04f * expIcon->getWidth(), size.height / 2);
            sprite->addChild(levelLabel, 1);
        }
    }

    progressBar->setPos(0.05f * W, -0.55f * H);

    // The row lies 1.8 bar heights below the top edge: a bar 20 high gives -36. The value is kept
    // because visibleProgressBar() moves the row and needs its normal place again.
    storageRowY = -0.55f * H - 1.25f * H;
    float rowX = 0.05f * W + W / 2;
    siloIcon = addImage("guiInfo/iconSiloSmall.png", IMAGE_SILO, rowX, storageRowY);
    wareIcon = addImage("guiInfo/iconWareHouseSmall.png", IMAGE_WARE, rowX, storageRowY);
    stationLabel = addImage("guiInfo/stationImg.png", IMAGE_STATION, rowX, storageRowY);
    storageTarget = origin + Point(rowX, storageRowY);
    addStorageLabels(siloIcon, "NAME_SILO", siloName, siloCount);
    addStorageLabels(wareIcon, "NAME_WARE_HOUSE", wareName, wareCount);
    // All three start hidden: reveal() takes a hidden indicator as the sign of a fresh show.
    for (Image* indicator : {siloIcon, wareIcon, stationLabel}) indicator->setVisible(false);

    expText = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (expText) {
        expText->setAnchorPoint(Point(0.5f, 0.5f));
        expText->setPos(0.05f * W, -0.55f * H - expText->getHeight() / 2);
        surface->addChild(expText, 1);
    }
}

void GUIExpInfo::addStorageLabels(Image* icon, const char* nameKey, LabelBM*& name, LabelBM*& count) {
    float half = icon->getWidth() / 2;
    // The name ends at the icon's left edge and the count starts at its right edge.
    name = addOnSprite(icon, CCLocalizedString(nameKey, nameKey), Point(1.0f, 0.5f), -half);
    count = addOnSprite(icon, "0", Point(0.0f, 0.5f), half);
}

Point GUIExpInfo::getPosExp() {
    return expTarget;
}

Point GUIExpInfo::getPosIconStorage() {
    return storageTarget;
}

void GUIExpInfo::onUpdate(float) {
    if (progressBar) progressBar->onUpdate();
}

void GUIExpInfo::playEffIconExpHarvest() {
    if (expIcon) expIcon->addEffectBubble();
}

void GUIExpInfo::updateExp() {
    if (!dataMgr || !progressBar) return;
    UserInfo* info = dataMgr->getCurrentInfo();
    int level = info->getLevel();
    int exp = info->getExp();
    // The target is the row of the next level, so level 7 looks up 8. The saturating add keeps the
    // highest int from overflowing.
    int needed = config ? config->getExpByLevel(sat::add(level, 1)) : 0;
    if (expText) expText->setText((utility->pointNumber(exp) + "/" + utility->pointNumber(needed)).c_str());
    if (levelLabel) levelLabel->setText(utility->pointNumber(level).c_str());
    // Without a table row there is nothing to divide by: the bar shows full.
    float percent = needed > 0 ? exp * 100.0f / needed : 100.0f;
    // Keeps a visible stub at the start of a level: 10 of 1000 is 1 percent but is drawn as 5,
    // while the text still shows the true numbers.
    if (percent < kMinPercent) percent = kMinPercent;
    progressBar->setPercent(percent, true);
}

bool GUIExpInfo::reveal(Image* indicator) {
    if (indicator->getVisible()) return false;
    indicator->setVisible(true);
    // The last fade-out lowered the opacity, so it has to be restored along with the visibility.
    indicator->setOpacity(255);
    return true;
}

void GUIExpInfo::restartTimer(Image* indicator) {
    indicator->addEffFadeOut(kIndicatorFade, kIndicatorTime, [](Node* sprite) { sprite->setVisible(false); });
}

void GUIExpInfo::visibleSilo() {
    if (!siloIcon || !dataMgr) return;
    if (wareIcon->getVisible()) wareIcon->setVisible(false);
    stationLabel->setVisible(false);
    // Only a fresh show loads the stock into shownStorage. If the icon is still visible, the
    // running count goes on and just the timer starts again.
    if (reveal(siloIcon)) {
        shownStorage = dataMgr->getInventory()->getCurSiloStogage();
        updateTextSilo(0);
    }
    restartTimer(siloIcon);
}

void GUIExpInfo::visibleWare() {
    if (!wareIcon || !dataMgr) return;
    // Hiding the silo icon also makes the next visibleSilo() reload its count, which is needed
    // since the counter now holds the warehouse's stock.
    if (siloIcon->getVisible()) siloIcon->setVisible(false);
    if (reveal(wareIcon)) {
        shownStorage = dataMgr->getInventory()->getCurWareStogage();
        updateTextWare(0);
    }
    restartTimer(wareIcon);
}

void GUIExpInfo::visibleTrainStation() {
    if (!stationLabel) return;
    wareIcon->setVisible(false);
    siloIcon->setVisible(false);
    // The station has no count, so the result of reveal() is not needed and shownStorage stays as
    // it was.
    reveal(stationLabel);
    restartTimer(stationLabel);
}

void GUIExpInfo::updateStorageText(Image* indicator, LabelBM* label, int delta, int real, int capacity) {
    // Nothing is counted for a hidden indicator; its next show reads the stock afresh.
    if (!indicator || !indicator->getVisible()) return;
    sat::addTo(shownStorage, delta);  // counts up to a total that may stand at the top of the range
    // Items may be announced after the stock already includes them: 48 shown plus 5 makes 53,
    // which a real stock of 50 cuts to 50.
    if (shownStorage > real) shownStorage = real;
    if (label) label->setText((std::to_string(shownStorage) + "/" + std::to_string(capacity)).c_str());
}

void GUIExpInfo::updateTextSilo(int n) {
    if (!dataMgr) return;
    Inventory* store = dataMgr->getInventory();
    updateStorageText(siloIcon, siloCount, n, store->getCurSiloStogage(), store->getCapacitySiloStorage());
}

void GUIExpInfo::updateTextWare(int n) {
    if (!dataMgr) return;
    Inventory* store = dataMgr->getInventory();
    updateStorageText(wareIcon, wareCount, n, store->getCurWareStogage(), store->getCapacityWareStogage());
}

void GUIExpInfo::changeInMineMap(bool inMineMap) {
    visibleProgressBar(!inMineMap);
}

void GUIExpInfo::visibleProgressBar(bool shown) {
    if (!progressBar) return;
    progressBar->setVisible(shown);
    expIcon->setVisible(shown);
    if (levelLabel) levelLabel->setVisible(shown);
    if (expText) expText->setVisible(shown);
    // Computed from the stored row and not from the present position, so repeated calls do not add
    // up. With a row at -36 and a bar 20 high, the indicators rise to -16 when the bar is hidden.
    float y = shown ? storageRowY : storageRowY + progressBar->getHeight();
    for (Image* indicator : {siloIcon, wareIcon, stationLabel})
        indicator->setPos(indicator->getPositionX(), y);
    Size visible = Director::getInstance()->getVisibleSize();
    // The target has to follow the moved row; its x does not change.
    storageTarget.y = visible.height + y;
}
