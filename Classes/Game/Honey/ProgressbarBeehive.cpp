/*
 * Drives the popup of a single beehive from two stored values, the tree and the beehive index.
 * initWithModelAction records them, setTimeOnProgress looks the beehive up through them to refresh
 * bar and text, and onButtonRelease hands them to HoneyObjectMgr, so a tap acts on the beehive
 * last shown. initGUI must come first, since the later steps use the bar unchecked.
 */
#include "Game/Honey/ProgressbarBeehive.h"

#include "Effect/EffectMgr.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/MapLayer.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Gui/VisibleRect.h"
#include "Utility/CCLocalizedString.h"

namespace {
LabelBM* popupLabel(const char* text) {
    return LabelBM::create(text, FontType(1), -1, eng::TextHAlignment::Center);
}
}  // namespace

void ProgressbarBeehive::initGUI() {
    bar = new Progressbar("guiInfo/imageProgressNectar.png", "guiInfo/imageBgExp.png");
    surface->addChild(bar);
    const float barWidth = bar->getWidth();
    const float barHeight = bar->getHeight();
    // Both label texts and the price of 1 below are placeholders until a beehive is bound.
    nameLabel = popupLabel("2345");
    if (nameLabel) {
        surface->addChild(nameLabel, 2);
        nameLabel->setPos(0, barHeight / 2);
    }
    nectarLabel = popupLabel("0/0");
    if (nectarLabel) {
        surface->addChild(nectarLabel, 2);
        nectarLabel->setPos(0, -barHeight / 2);
    }
    bar->setPercent(100, false);
    rubyButton = addButton(kRubyButton, "payment_gem/btn_time_gem_1.png");
    rubyButton->addBehavior(new BubbleBehavior());
    rubyButton->addBehavior(new DoubleTouchBehavior());
    // Half the bar plus half the button puts the button against the bar's right end: widths of 200
    // and 60 give x 130.
    rubyButton->setPosition(barWidth / 2 + rubyButton->image->getWidth() / 2, 0);
    priceLabel = ContextProgressbar::addRubyPrice(rubyButton, "1");
    hide();
}

void ProgressbarBeehive::initWithModelAction(BeehiveTreeModel* model, int beehiveIndex) {
    // A null tree, or one in a state other than 1, leaves the popup on the beehive it showed
    // before.
    if (!model || model->getState() != 1) return;
    bar->setVisible(true);
    // Index and tree are stored before setTimeOnProgress runs, which finds the beehive through
    // them.
    index = beehiveIndex;
    tree = model;
    setPosByModel(model, beehiveIndex);
    const std::string key = model->getTypeId() + "_name";
    if (nameLabel) nameLabel->setText(CCLocalizedString(key.c_str(), key.c_str()).c_str());
    BeehiveTreeObject* record = model->getBehiveTreeObj();
    BeehiveObject* beehive = record ? record->getBeehiveObject(beehiveIndex) : nullptr;
    if (priceLabel && beehive) priceLabel->setText(std::to_string(beehive->getRubiQuickFull()).c_str());
    // Shown first, so that setTimeOnProgress can hide the popup again when the beehive is already
    // full.
    setVisible(true);
    setTimeOnProgress();
}

void ProgressbarBeehive::setTimeOnProgress() {
    if (!tree) return;
    const Beehive_Config* config = HoneyConfig::shared()->getBeehiveConfig();
    BeehiveTreeObject* record = tree->getBehiveTreeObj();
    BeehiveObject* beehive = record ? record->getBeehiveObject(index) : nullptr;
    // Without a config, a beehive or a positive store there is no ratio to show, and the widgets
    // keep their last values.
    if (!config || !beehive || config->nectarStore <= 0) return;
    // With 30 nectar and a store of 120 the ratio is 0.25 and the bar stands at 25; at 120 it is 1
    // and the popup hides.
    const float ratio = static_cast<float>(beehive->getCurNectar()) / static_cast<float>(config->nectarStore);
    if (ratio >= 1) {
        // A full beehive is collected, not waited for.
        setVisible(false);
        return;
    }
    bar->setPercent(ratio > 0 ? ratio * 100 : 0, false);
    if (nectarLabel)
        nectarLabel->setText(
            (std::to_string(beehive->getCurNectar()) + "/" + std::to_string(config->nectarStore)).c_str());
}

void ProgressbarBeehive::setPosByModel(BeehiveTreeModel* model, int beehiveIndex) {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    // The button is required here because its width is part of the area kept on screen.
    if (!model || !map || !rubyButton) return;
    if (surface) surface->setStandingBy(model->mapKey());
    eng::Point p = model->convertToWorldSpace(model->getPosBoneBeehive(beehiveIndex));
    // Lowers the popup by two bar heights from the beehive's bone.
    p.y -= 2 * bar->getHeight();
    const float buttonWidth = rubyButton->image->getWidth();
    const float width = bar->getWidth() + buttonWidth;
    const float height = bar->getHeight();
    // Bar and button count as one block. With the bar at x 0 and widths of 200 and 60, width is
    // 260, left is 30 - 130 = -100 and the right edge is 160.
    const float left = bar->getPositionX() + buttonWidth / 2 - width / 2;
    const float bottom = bar->getPositionY() - height / 2;
    p = VisibleRect::keepOnScreen(p, left, left + width, bottom, bottom + height);
    map->moveViewPointTo(model->getPosition(), p);
    setPos(p.x, p.y);
}

void ProgressbarBeehive::onButtonRelease(int id, eng::Touch*) {
    if (id != kRubyButton || !tree) return;
    const int price = HoneyObjectMgr::shared()->doQuickFullNectarBeehive(index, tree->getBehiveTreeObj());
    // A price below 1 means nothing was bought, so the popup stays open and no effect plays.
    if (price < 1) return;
    // The effect needs the tree's parent to turn its position into world space; without one it is
    // skipped, and the popup still closes.
    if (effMgr && tree->getParent())
        effMgr->addEffUseItem(tree->getParent()->convertToWorldSpace(tree->getPosition()), "ruby", -price, 0,
                              3);
    setVisible(false);
}
