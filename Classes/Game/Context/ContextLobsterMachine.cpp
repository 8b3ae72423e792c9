/*
 * Runs the window over a lobster machine: a racket to harvest with, a timer row with a button that
 * spends rubies to finish the wait, and an upgrade button. initWithLobsterMachine remembers the
 * machine and sets what is visible from the state of the shared LobsterPool. While the window is
 * visible, onUpdate refreshes the row through setTimeOnProgress. The row, the price and the
 * purchase start from runningTimer, which picks the cooking or the building wait, so they agree on
 * what is being timed. initGUI must run first, because the other methods use the bar and buttons
 * it creates.
 */
#include "Game/Context/ContextLobsterMachine.h"

#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Context/ContextAction.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Gui/VisibleRect.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/LabelBM.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {
constexpr int kStateBuilt = 2;
const char* const kLobster = "product_lobster";

MapLayer* mapLayer() {
    return game && game->world ? game->world->getMapLayer() : nullptr;
}

std::string localized(const std::string& key, const std::string& fallback) {
    return CCLocalizedString(key.c_str(), fallback.c_str());
}

}  // namespace

LobsterPool* ContextLobsterMachine::pool() {
    return FishingObject::share()->getLobsterPool();
}

long ContextLobsterMachine::Timer::elapsed() const {
    // The start and the clock come from the server: bounded, so that the difference cannot overflow.
    return GameClock::now() - sat::boundTime(start);
}

float ContextLobsterMachine::Timer::ratio() const {
    // A timer without a duration has nothing left to run.
    return duration > 0 ? static_cast<float>(elapsed()) / static_cast<float>(duration) : 1.0f;
}

int ContextLobsterMachine::Timer::price() const {
    return Utility::getRubiWithTime(fullPrice, duration, elapsed());
}

ContextLobsterMachine::Timer ContextLobsterMachine::runningTimer() const {
    Timer timer;
    LobsterPool* lobsters = pool();
    if (!lobsters) return timer;
    // Cooking is checked first; otherwise the timer describes the building of the pool. A missing
    // config or settings row gives a duration of 0, which ratio() reads as finished.
    if (lobsters->isCooking()) {
        timer.cooking = true;
        timer.start = lobsters->getTimeStartCooking();
        timer.duration = config ? config->getTimeContractItem(5, kLobster) : 0;
        timer.fullPrice = config ? config->calculateGemFromTimeOfProduct(kLobster, 0) : 0;
    } else {
        const LobsterPoolConfig* settings = FishingConfig::share()->getLobsterPoolConfig();
        timer.start = lobsters->getBuilSince();
        timer.duration = settings ? settings->time : 0;
        timer.fullPrice = config && lobsterMachine
                              ? config->calculateGemFromTimeOfModel(modelCode(ModelKind::LobsterMachine),
                                                                    lobsterMachine->getTypeId(), 0)
                              : 0;
    }
    return timer;
}

void ContextLobsterMachine::initGUI() {
    ContextBase::initGUI();
    progressbar = new Progressbar("guiInfo/imageProgressExp.png", "guiInfo/imageBgExp.png");
    addImage(progressbar, kProgressImage);
    const float PW = progressbar->getWidth();
    const float PH = progressbar->getHeight();
    progressbar->setPos(0, -2 * PH);
    const eng::Point at = progressbar->getPosition();

    nameLabel = LabelBM::create("2345", FontType(1));
    timeLabel = LabelBM::create("", FontType(1));
    for (LabelBM* label : {nameLabel, timeLabel})
        if (label && surface) surface->addChild(label, 2);

    rubyButton = addButton(kRubyButton, "payment_gem/btn_time_gem_1.png");
    rubyButton->addBehavior(new BubbleBehavior());
    rubyButton->addBehavior(new DoubleTouchBehavior());
    const float RW = rubyButton->image->getWidth();
    auto* gem = new Image("payment_gem/icon_gem_small.png");
    const float IW = gem->getWidth();
    // The gem sits near the button's right end and the price ends just left of it. With RW 100 and
    // IW 30 the gem is at x 32 and the label's right edge at 12.5; the anchor of 1 makes longer
    // prices grow to the left.
    const eng::Point gemAt(RW / 2 - 0.6f * IW, 0);
    rubyButton->addIcon(gem, gemAt);
    priceLabel = LabelBM::create("1", FontType(1));
    if (priceLabel) {
        priceLabel->setAnchorPoint(eng::Point(1, 0.5f));
        priceLabel->setPos(gemAt.x - 0.65f * IW, 0);
        rubyButton->image->addLabel(priceLabel);
    }
    // Puts the button's left edge against the bar's right edge: with PW 200 and RW 60 its centre
    // is at 130, which is 100 + 30.
    rubyButton->setPosition(PW / 2 + RW / 2, at.y);

    upgradeButton = addButton(kUpgradeButton, "bg/btn_upgrade_machine.png");
    upgradeButton->addBehavior(new BubbleBehavior());
    upgradeButton->setPosition(at.x + upgradeButton->image->getWidth(),
                               at.y + 3 * upgradeButton->image->getHeight());
    upgradeButton->setVisible(false);

    levelLabel = LabelBM::create(localized("text_label_level", "text_label_level").c_str(), FontType(1));
    if (levelLabel) {
        levelLabel->setAnchorPoint(eng::Point(0, 0.5f));
        levelLabel->setPos(0, 0);
        if (surface) surface->addChild(levelLabel);
    }
    hide();
}

void ContextLobsterMachine::initWithLobsterMachine(LobsterMachine* machine) {
    LobsterPool* lobsters = pool();
    // These checks come before any change, so a refused call leaves the window and the remembered
    // machine as they were.
    if (!machine || machine->getState() != 1 || !lobsters) return;
    lobsterMachine = machine;
    itemContext racket;
    racket.id = kRacket;
    racket.icon = "context/racket.png";
    racket.action = action::kLobsterRacket;
    showWithItemList({racket}, 1);

    const eng::Point tile = machine->getPosLogic();
    setPosByPosLogic(eng::Point(tile.x - 2, tile.y - 1));
    if (surface) surface->setStandingBy(machine->mapKey());
    show();

    if (BaseButton* button = getRacket()) {
        if (lobsters->canHarvest()) {
            button->setEnable(true);
        } else {
            // Grey and not draggable, yet touchable so that it can say why.
            button->setDisable();
            button->touchable = true;
        }
    }

    const float PH = progressbar->getHeight();
    const float PW = progressbar->getWidth();
    const float RW = rubyButton->image->getWidth();
    const eng::Point at = progressbar->getPosition();
    // The timer row is shown again first, because an earlier opening may have hidden parts of it.
    // setTimeOnProgress and the checks on the pool's state then hide what does not apply.
    rubyButton->setVisible(true);
    progressbar->setVisible(true);
    if (priceLabel) priceLabel->setVisible(true);
    if (timeLabel) timeLabel->setVisible(true);
    if (nameLabel) {
        nameLabel->setText(localized(machine->getTypeId() + "_name", "ten model").c_str());
        nameLabel->setPos(nameLabel->getPosition().x, at.y + PH / 2);
    }

    // Has to follow the line that shows the ruby button, since it hides that button when the timer
    // has run out. It also sets the time text before the label's height is used to place it.
    setTimeOnProgress();

    if (timeLabel) timeLabel->setPos(0, at.y - PH / 2 + timeLabel->getHeight() / 2);
    rubyButton->setPosition(PW / 2 + RW / 2, at.y);
    upgradeButton->setVisible(false);
    if (levelLabel)
        levelLabel->setText(
            (localized("text_label_level", "text_label_level") + std::to_string(lobsters->getLevel()))
                .c_str());

    const bool built = lobsters->getState() == kStateBuilt;
    if (built) {
        upgradeButton->setVisible(true);
        if (!lobsters->isCooking()) {
            progressbar->setVisible(false);
            if (priceLabel) priceLabel->setVisible(false);
            if (timeLabel) timeLabel->setVisible(false);
        }
        if (lobsters->isMaxLevel()) upgradeButton->setVisible(false);
    }

    if (priceLabel) priceLabel->setText(std::to_string(runningTimer().fullPrice).c_str());

    if (levelLabel) levelLabel->setVisible(built);
    // Until the pool is built there is nothing to harvest, so the racket and its bubble are hidden
    // while the name and timer row remain.
    if (BaseButton* button = getRacket()) button->setVisible(built);
    if (!built)
        if (Image* bubble = getImage(1)) bubble->setVisible(false);
}

void ContextLobsterMachine::onUpdate() {
    if (lobsterMachine && isVisible()) setTimeOnProgress();
}

void ContextLobsterMachine::setTimeOnProgress() {
    if (!pool()) return;
    const Timer timer = runningTimer();
    const float ratio = timer.ratio();
    // A finished timer offers nothing to buy. Returning here also keeps the remaining time
    // computed below above zero.
    if (ratio >= 1) {
        rubyButton->setVisible(false);
        return;
    }
    progressbar->setPercent(ratio * 100, false);
    const long remaining = timer.duration - timer.elapsed();
    if (timeLabel && utility)
        timeLabel->setText(utility->convertToStringTime2(sat::toInt(remaining)).c_str());
    if (priceLabel) priceLabel->setText(std::to_string(timer.price()).c_str());
}

void ContextLobsterMachine::onButtonRelease(int id, eng::Touch*) {
    LobsterPool* lobsters = pool();
    if (!lobsterMachine || !lobsters) return;
    if (id == kUpgradeButton) {
        FishingObject::share()->doUpgradeLobsterPool();
        hide();
        return;
    }
    if (id != kRubyButton) return;
    // The timer is read again at the tap, so the price checked, sent and deducted is one value for
    // this moment, not the one last drawn on the label.
    const Timer timer = runningTimer();
    const int price = timer.price();
    if (dataMgr && dataMgr->checkUseGem(price, true)) {
        bool sent;
        if (timer.cooking) {
            sent = lobsters->doQuickProduce(0, price);
            GALogSender::share()->sendBusinessEvent("PLAYER", "quick_speed_rubi", "quick_product_lobster",
                                                    price, "ruby", "AREA_LEVEL_");
        } else {
            sent = lobsters->doQuickBuild(price);
            GALogSender::share()->sendBusinessEvent("PLAYER", "quick_speed_rubi", "lobster_build", price,
                                                    "ruby", "AREA_LEVEL_");
        }
        // Gems are taken from the player's count only when the request call returned true; a false
        // result deducts nothing here.
        if (sent) {
            dataMgr->addXu(-price);
            MapLayer* map = mapLayer();
            if (effMgr && map)
                effMgr->addEffUseItem(map->logicToScreen(lobsterMachine->getPosLogic()), "ruby", -price, 0,
                                      1);
        }
    }
    hide();
}

void ContextLobsterMachine::doDragItem(eng::Touch* touch, itemContext item) {
    if (item.action != action::kLobsterRacket) return;
    Model* focus = game && game->world ? game->world->getCurForcusModel() : nullptr;
    // The focused model must be a lobster machine and lie under the finger; dragging the racket
    // across other objects does nothing.
    if (focus && focus->isTouched(touch) && focus->getKind() == ModelKind::LobsterMachine)
        FishingObject::share()->doHarvestLobster(touch);
}

void ContextLobsterMachine::checkHarvest(eng::Touch* touch) {
    LobsterPool* lobsters = pool();
    // With two or more ready the drag goes on; with one or none the racket is disabled and the
    // touch is ended in code.
    if (!lobsters || lobsters->getNumCanHarvest() > 1) return;
    if (BaseButton* button = getRacket()) button->setDisable();
    // The lobster just taken was the last: the drag ends here.
    ccTouchEnded(touch, nullptr);
}

void ContextLobsterMachine::onButtonTouched(int id, eng::Touch*) {
    BaseButton* racket = getRacket();
    LobsterPool* lobsters = pool();
    if (!racket || id != racket->id || racket->isEnable() || !lobsters) return;
    std::string key;
    // The negative index is tested first, so its message wins when the pool also cannot be
    // harvested. If neither test holds, the key stays empty and no text appears.
    if (lobsters->getIndexCooking() < 0)
        key = "text_warning_harvest_lobster_wait_2";
    else if (!lobsters->canHarvest())
        key = "text_warning_harvest_lobster_wait_1";
    if (key.empty() || !effMgr) return;
    Image* image = racket->image;
    const eng::Point at = image->getParent() ? image->getParent()->convertToWorldSpace(image->getPosition())
                                             : image->getPosition();
    effMgr->addEffText(at, localized(key, key), 2);
}

void ContextLobsterMachine::setPosByPosLogic(const eng::Point& tile) {
    MapLayer* map = mapLayer();
    if (!map) return;
    eng::Point p = map->logicToScreen(tile);
    Image* bubble = getImage(1);
    if (bubble && progressbar && rubyButton) {
        // The timer row and the bubble above it stay on screen.
        const float PW = progressbar->getWidth();
        const float PH = progressbar->getHeight();
        const float RW = rubyButton->image->getWidth();
        const eng::Point at = progressbar->getPosition();
        // The box is as wide as bar plus button. With PW 200, RW 60, PH 20, a bubble 100 high and
        // the bar at (0, -40), it runs from -100 to 160 across and from -50 to 90 in height,
        // relative to the window's position.
        const float width = PW + RW;
        const float height = 2 * PH + bubble->getHeight();
        const float left = at.x + RW / 2 - width / 2;
        const float bottom = at.y - PH / 2;
        p = VisibleRect::keepOnScreen(p, left, left + width, bottom, bottom + height);
    }
    // The map is moved with the corrected point, and the window is then set to that same point, so
    // that tile and window stay together.
    map->moveViewPointTo(map->logicToLocation(tile), p);
    setPos(p.x, p.y);
}
