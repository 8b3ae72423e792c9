/*
 * Shows how far a growing or unlocking object has come and sells the rest of the wait for rubies.
 * The controls must exist before a target is accepted; after that, each update reads the times
 * afresh, closes the window once the time is up and moves it when its button covers the target.
 * Display and purchase take their times and full price from the same method, getTimeAndRubi, so
 * they follow the same figures. A purchase is then passed to whatever owns the timer, and rubies
 * are taken only if that owner accepts.
 */
#include "Game/Context/ContextProgressbar.h"

#include <algorithm>

#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Deco/Mine.h"
#include "Game/Fishing/FishBoatObject.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/FoundationBuilding.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/Model.h"
#include "Game/NPCAction.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Machine.h"
#include "Game/Production/net/SendSpeedUpGrowing.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Gui/VisibleRect.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {

// Seconds from a start to now. The starts and the clock come from the server: bounded, so that the
// difference cannot overflow.
long long since(long long now, long long start) {
    // Negative when the start lies ahead of the clock: now 1000 and start 1010 give -10. Callers
    // have to allow for this, as the bar does by clamping to zero.
    return sat::boundTime(now) - sat::boundTime(start);
}

// The zoo gate unlocks in half a day.
constexpr long long kZooGateUnlockSeconds = 43200;

// Both parts are needed, since the Fixed kind alone does not identify the gate. getTimeAndRubi and
// finishByOwner share this test, so showing and finishing agree on the object.
bool isZooGate(const Model* model) {
    return model->getKind() == ModelKind::Fixed && model->getTypeId() == "zoo_gate";
}

// A model of another class yields 0, so this is meant to be asked only about models of the
// FishingBoat kind, as the callers do.
int boatIndex(Model* model) {
    auto* boat = dynamic_cast<FishingModel*>(model);
    return boat ? boat->getIndex() : 0;
}

MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

LabelBM* centredLabel(const char* text) {
    return LabelBM::create(text, FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
}

// Takes a null label, so a label that could not be created loses its text without stopping the
// rest of the window.
void setLabel(LabelBM* label, const std::string& text) {
    if (label) label->setText(text.c_str());
}

}  // namespace

void ContextProgressbar::initGUI() {
    progressBar = new Progressbar("guiInfo/imageProgressExp.png", "guiInfo/imageBgExp.png");
    surface->addChild(progressBar);
    // The bar is centred on the window's origin, and the other controls are placed from its width
    // and height.
    progressBar->setPosition(0, 0);
    const float barWidth = progressBar->getWidth();
    const float barHeight = progressBar->getHeight();

    // The text is only a placeholder; initWithModelAction writes the object's name over it.
    nameLabel = centredLabel("2345");
    if (nameLabel) {
        surface->addChild(nameLabel, 2);
        // The name stands on the bar: centred on its top edge it ran into the time written on the bar.
        nameLabel->setAnchorPoint(eng::Point(0.5f, 0));
        nameLabel->setPos(0, barHeight / 2);
    }
    timeLabel = centredLabel("");
    if (timeLabel) surface->addChild(timeLabel, 2);

    rubyButton = addButton(kRubyButton, "payment_gem/btn_time_gem_1.png");
    rubyButton->addBehavior(new BubbleBehavior());
    rubyButton->addBehavior(new DoubleTouchBehavior());
    // The button's left edge meets the bar's right end. With a bar 200 wide and a button 60 wide,
    // the centre is at 130 and the button spans 100 to 160.
    rubyButton->setPosition(barWidth / 2 + rubyButton->image->getWidth() / 2, 0);
    priceLabel = addRubyPrice(rubyButton, "1");
    setVisible(false);
}

LabelBM* ContextProgressbar::addRubyPrice(BaseButton* button, const char* text) {
    const float buttonWidth = button->image->getWidth();
    auto* gem = new Image("payment_gem/icon_gem_small.png");
    // With a button 100 wide and a gem 20 wide, the gem's centre is at 50 - 12 = 38 and the price
    // ends at 38 - 13 = 25.
    const float gemX = buttonWidth / 2 - gem->getWidth() * 0.6f;
    button->addIcon(gem, eng::Point(gemX, 0));
    LabelBM* price = centredLabel(text);
    // The gem is already on the button at this point. The null result ends up in priceLabel, whose
    // users test it.
    if (!price) return nullptr;
    // Anchored at its right edge, so a price with more digits grows to the left, away from the
    // gem.
    price->setAnchorPoint(eng::Point(1, 0.5f));
    price->setPos(gemX - gem->getWidth() * 0.65f, 0);
    button->image->addChild(price);
    return price;
}

void ContextProgressbar::setVisible(bool visible) {
    // Actions still running on the button are stopped on hiding, so that none carries over to the
    // next opening. The null tests allow a call before initGUI has made the button.
    if (!visible && rubyButton && rubyButton->image) rubyButton->image->stopAllActions();
    BaseGUI::setVisible(visible);
}

void ContextProgressbar::addBubbleBtnRubiTut() {
    if (rubyButton && rubyButton->image) rubyButton->image->addEffNotifytint();
}

void ContextProgressbar::initWithModelAction(Model* target) {
    // Nothing to fill before the window has been built. A map building (dock, train gate, mine) keeps
    // its build stage in the model's state: it is growing while it is being built.
    if (!target || !rubyButton) return;
    const auto* building = dynamic_cast<const FoundationBuilding*>(target);
    if (building ? !building->isUnlocking() : target->getState() != 1) return;
    // The button has to be shown again explicitly, because setTimeOnProgress hides it when the
    // previous target's time runs out.
    rubyButton->setVisible(true, true);
    progressBar->setVisible(true);
    if (priceLabel) priceLabel->setVisible(true);
    if (timeLabel) timeLabel->setVisible(true);
    setPosByModel(target);
    show();
    // setTimeOnProgress returns at once without a model or while the window is hidden, so both
    // this assignment and the show above must come before it.
    model = target;

    std::string nameKey = target->getTypeId();
    // A fishing boat is named after the tool in its record. Without a record the key falls back to
    // the boat's type id, like that of any other target.
    if (target->getKind() == ModelKind::FishingBoat)
        if (FishBoatObject* record = FishingObject::share()->getBoatFishObject(boatIndex(target)))
            nameKey = record->getTool();
    nameKey += "_name";
    setLabel(nameLabel, CCLocalizedString(nameKey.c_str(), nameKey.c_str()));

    setTimeOnProgress();
    // Puts the label's bottom edge on the bar's bottom edge: a bar 30 high and a label 20 high
    // give 10 - 15 = -5. It follows setTimeOnProgress because the label's height is read after its
    // text is set.
    if (timeLabel) timeLabel->setPos(0, timeLabel->getHeight() / 2 - progressBar->getHeight() / 2);
    show();

    long long elapsed = 0;
    long long total = 0;
    int fullPrice = 0;
    getTimeAndRubi(target, elapsed, total, fullPrice);
    setLabel(priceLabel, std::to_string(fullPrice));
}

void ContextProgressbar::onUpdate() {
    if (!model || !isVisible()) return;
    setTimeOnProgress();
    // Tested a second time because setTimeOnProgress may just have closed the window, and a closed
    // window must not be moved.
    if (model && isVisible()) keepClearOfModel();
}

void ContextProgressbar::extent(float& left, float& right, float& bottom, float& top) const {
    // Edges are offsets from the window's position. A bar of 200 by 30 at the origin, a button of
    // 60 by 50 and a name 20 high give left -100, right 160, bottom -25 and top 35. The button is
    // used without a null test, so callers check it first.
    const float buttonWidth = rubyButton->image->getWidth();
    const float width = progressBar->getWidth() + buttonWidth;
    const float height = progressBar->getHeight();
    left = progressBar->getPositionX() + buttonWidth / 2 - width / 2;
    right = left + width;
    // The window's extent holds the ruby button, taller than the bar, and the name standing on the
    // bar: held by the bar alone, the button hung off the frame's bottom edge.
    const float buttonHeight = rubyButton->image->getHeight();
    bottom = std::min(progressBar->getPositionY() - height / 2, -buttonHeight / 2);
    top = std::max(progressBar->getPositionY() + height / 2 + (nameLabel ? nameLabel->getHeight() : 0),
                   buttonHeight / 2);
}

namespace {

// Where the skeleton animations under a node draw their bones, in world points: such a node has no
// size of its own.
void addAnimationBoxes(const eng::Node* node, std::vector<eng::Rect>& out) {
    // A hidden node ends the descent for its whole subtree, so invisible parts do not push the
    // window away.
    if (!node || !node->isVisible()) return;
    if (const auto* animation = dynamic_cast<const QELAnimation*>(node)) {
        // An animation with an empty bound adds no box, but its children are still searched below.
        const eng::Rect bound = animation->getBound();
        if (bound.size.width > 0 && bound.size.height > 0)
            out.push_back(animation->getNodeToWorldTransform().apply(bound));
    }
    for (const eng::Node* child : node->getChildren()) addAnimationBoxes(child, out);
}

}  // namespace

void ContextProgressbar::keepClearOfModel() {
    // The button's parent is needed to convert its position to world space, and extent needs the
    // button and the bar.
    if (!rubyButton || !rubyButton->image || !rubyButton->image->getParent() || !progressBar) return;
    const eng::Point at = getPos();
    Image* image = rubyButton->image;
    // Kept as an offset from the window's position, because keepClear moves a position and takes
    // the edges relative to it. The button need not sit at the window's origin.
    const eng::Point centre = image->getParent()->convertToWorldSpace(image->getPosition()) - at;
    const float halfWidth = image->getWidth() / 2, halfHeight = image->getHeight() / 2;
    const eng::Rect button(at.x + centre.x - halfWidth, at.y + centre.y - halfHeight, 2 * halfWidth,
                           2 * halfHeight);
    // Two passes fill the list: the ordinary drawn boxes first, then those of skeleton animations,
    // which the first pass cannot measure by node size.
    std::vector<eng::Rect> drawn;
    VisibleRect::addDrawnBoxes(model, drawn);
    addAnimationBoxes(model, drawn);
    // A walking animal moves after the window is placed in a frame: kept a step's margin away, it
    // cannot walk under the button before the next frame places the window again.
    constexpr float kStep = 16;
    // Each box grows by the margin on all four sides: one at (100, 100) sized 50 by 40 becomes
    // (84, 84) sized 82 by 72.
    for (eng::Rect& box : drawn)
        box = eng::Rect(box.origin.x - kStep, box.origin.y - kStep, box.size.width + 2 * kStep,
                        box.size.height + 2 * kStep);
    bool covers = false;
    for (const eng::Rect& box : drawn) covers = covers || button.intersectsRect(box);
    // A window whose button is already clear stays where it is, so it does not shift from frame to
    // frame without need.
    if (!covers) return;
    std::vector<eng::Rect> obstacles = guiMgr ? guiMgr->hudBoxes() : std::vector<eng::Rect>();
    // The HUD boxes go in first and their number is remembered, so the model's boxes can be cut
    // off the end again for the second placement.
    const size_t hud = obstacles.size();
    obstacles.insert(obstacles.end(), drawn.begin(), drawn.end());
    // The button off the model and the HUD, then the whole window on the frame and off the HUD.
    eng::Point p = VisibleRect::keepClear(at, centre.x - halfWidth, centre.x + halfWidth,
                                          centre.y - halfHeight, centre.y + halfHeight, obstacles);
    // With 3 HUD boxes and 2 drawn ones, cutting back to 3 leaves only the HUD. The bar and the
    // name may lie over the model; if its boxes stayed in, the entire window would have to avoid
    // it.
    obstacles.resize(hud);
    float left, right, bottom, top;
    extent(left, right, bottom, top);
    p = VisibleRect::keepClear(p, left, right, bottom, top, obstacles);
    setPos(p.x, p.y);
}

void ContextProgressbar::getTimeAndRubi(Model* target, long long& elapsed, long long& total, int& fullPrice) {
    // All three outputs are reset first, so a total of 0 means that no usable time was found. The
    // callers stop on that before dividing or charging.
    elapsed = 0;
    total = 0;
    fullPrice = 0;
    if (!target) return;
    const ModelKind kind = target->getKind();
    const std::string& typeId = target->getTypeId();
    // The full price of a boat's trip comes from FishingObject, other prices from the
    // configuration by type and type id. Without a configuration the price stays 0.
    if (kind == ModelKind::FishingBoat)
        fullPrice = FishingObject::share()->getRubiQuickTimeFishingBoat(boatIndex(target));
    else if (config)
        fullPrice = config->calculateGemFromTimeOfModel(target->getType(), typeId, 0);

    const long long now = GameClock::now();
    // Growers are handled before the switch and always return here, so a kind whose class derives
    // from NPCAction never reaches a case below. Without a contract its total stays 0.
    if (auto* grower = dynamic_cast<NPCAction*>(target)) {
        if (Contract* contract = grower->getContract()) {
            elapsed = since(now, contract->getStartTime());
            total = contract->getContractTime();
        }
        return;
    }
    GameWorld* world = GameWorld::current();
    // The start and the length of a build are kept in different places: in the machine, in a
    // shared manager, or in the mine, dock or gate that the world holds. For those last three the
    // target supplies only the kind.
    switch (kind) {
        case ModelKind::Machine:
            if (auto* machine = dynamic_cast<Machine*>(target)) {
                elapsed = since(now, machine->getBuiltSince());
                total = config ? config->getBuildTimeMachine(typeId) : 0;
            }
            break;
        case ModelKind::Fixed:
            if (isZooGate(target)) {
                // Capped at the full length: 50000 seconds after the start, elapsed still reads
                // 43200, which gives a fraction of exactly 1 and closes the window.
                elapsed =
                    std::min(since(now, AnimalManager::share()->getStartUnlockTime()), kZooGateUnlockSeconds);
                total = kZooGateUnlockSeconds;
            }
            break;
        case ModelKind::Mine:
            if (Mine* mine = world ? world->getMine() : nullptr) {
                elapsed = since(now, mine->getBuiltime());
                total = mine->getUnlockTime();
            }
            break;
        case ModelKind::Dock:
            if (Dock* dock = world ? world->getDock() : nullptr) {
                elapsed = since(now, dock->getBuiltime());
                total = dock->getUnlockTime();
            }
            break;
        case ModelKind::FishingHouse:
            elapsed = since(now, FishingObject::share()->getBuildSince());
            total = FishingConfig::share()->getTimeUnlockFishing();
            break;
        case ModelKind::FishingBoat:
            elapsed = since(now, FishingObject::share()->getTimeStartBoatFishing(boatIndex(target)));
            total = FishingObject::share()->getTimeFishing(boatIndex(target));
            break;
        case ModelKind::GuildHouse:
            elapsed = since(now, GuildMgr::share()->getBuiltSince());
            total = GuildConfig::share()->getTimeUnlock();
            break;
        case ModelKind::TrainGate:
            if (TrainGate* gate = world ? world->getTrainGate() : nullptr) {
                elapsed = since(now, gate->getBuiltime());
                total = gate->getUnlockTime();
            }
            break;
        default:
            break;
    }
}

void ContextProgressbar::setTimeOnProgress() {
    if (!model || !isVisible()) return;
    long long elapsed = 0;
    long long total = 0;
    int fullPrice = 0;
    getTimeAndRubi(model, elapsed, total, fullPrice);
    // Without a total there is nothing to divide by, so the display keeps what it showed before.
    if (total <= 0) return;
    // The division is done in double, because whole numbers would give 0 until the very end. With
    // 30 of 120 seconds gone the bar stands at 25 percent and the label shows the remaining 90.
    const double fraction = static_cast<double>(elapsed) / static_cast<double>(total);
    if (fraction < 1) {
        const int price =
            Utility::getRubiWithTime(fullPrice, static_cast<long>(total), static_cast<long>(elapsed));
        const long long remaining = total - elapsed;
        // A start ahead of the clock makes the fraction negative; the bar then stands at zero.
        progressBar->setPercent(static_cast<float>(std::max(0.0, fraction) * 100), false);
        if (utility) setLabel(timeLabel, utility->convertToStringTime2(sat::toInt(remaining)));
        // A long time ("9 minutes 59 seconds") shrinks to the bar it is written on.
        if (timeLabel) {
            // With a bar 200 wide the room is 190, so a text 380 wide is scaled to 0.5. A shorter
            // text goes back to full size, which undoes the shrinking from an earlier, longer one.
            const float room = 0.95f * progressBar->getWidth();
            const float width = timeLabel->getContentSize().width;
            timeLabel->setScale(width > room && width > 0 ? room / width : 1.0f);
        }
        setLabel(priceLabel, std::to_string(price));
        return;
    }
    // Reached when the time is up. This only closes the display; nothing here finishes the object
    // itself.
    rubyButton->setVisible(false, false);
    setVisible(false);
}

void ContextProgressbar::setPosByModel(Model* target) {
    MapLayer* map = mapLayer();
    if (!target || !map || !rubyButton) return;
    surface->setStandingBy(target->mapKey());
    // The object's screen position is the starting point, and the window moves from there only as
    // far as keepClear requires.
    eng::Point p = map->locationToScreen(target->getPosition());
    float left, right, bottom, top;
    extent(left, right, bottom, top);
    // Clear of the HUD as well: by the frame's corner the ruby button lay over the Friends button.
    p = VisibleRect::keepClear(p, left, right, bottom, top,
                               guiMgr ? guiMgr->hudBoxes() : std::vector<eng::Rect>());
    // The map receives the corrected point together with the object's position, and the window is
    // then set to that same point, so the two are placed by one value.
    map->moveViewPointTo(target->getPosition(), p);
    setPos(p.x, p.y);
}

void ContextProgressbar::onButtonRelease(int id, eng::Touch*) {
    if (id != kRubyButton || !model) return;
    long long elapsed = 0;
    long long total = 0;
    int fullPrice = 0;
    // The price is worked out at the moment of the tap instead of being read from the label, which
    // was written at the last update.
    getTimeAndRubi(model, elapsed, total, fullPrice);
    // Without readable times the price is not defined, and a growth without its contract cannot finish.
    if (total <= 0) return;
    const int price =
        Utility::getRubiWithTime(fullPrice, static_cast<long>(total), static_cast<long>(elapsed));
    // A refusal ends the purchase before the window closes or the object is touched, so the player
    // can go on waiting.
    if (!dataMgr || !dataMgr->checkUseGem(price, true)) return;
    hide();

    Model* target = model;
    // Copied by value, so the id used after the finish does not depend on what finishing does to
    // the target.
    const std::string typeId = target->getTypeId();
    std::string analyticsItem;
    const bool charged = finishByOwner(target, analyticsItem, price);
    if (!analyticsItem.empty())
        GALogSender::share()->sendBusinessEvent("PLAYER", "quick_speed_rubi", analyticsItem, price, "ruby",
                                                "AREA_LEVEL_");
    // Everything below belongs to a finish that was accepted. A refusal by the owner leaves the
    // balance and the tutorial's count untouched.
    if (!charged) return;
    // A free tutorial speed-up is spent only by a speed-up that happened.
    if (tutorialMgr) tutorialMgr->updateGrowFreeRuby(typeId, 1);
    dataMgr->addXu(-price);
    // A machine also keeps the price paid; for a price of 12 the balance changes by -12 and
    // setBuildPaid receives 12.
    if (target->getKind() == ModelKind::Machine)
        if (auto* machine = dynamic_cast<Machine*>(target)) machine->setBuildPaid(price);
    if (effMgr) {
        MapLayer* map = mapLayer();
        const eng::Point screen = map ? map->locationToScreen(target->getPosition()) : target->getPosition();
        effMgr->addEffUseItem(screen, "ruby", -price, 0, 1);
        effMgr->playEffParticleCircleInGame(target->getPosition());
    }
}

// True means that the finish was carried out or requested and the caller may charge for it. Only
// the zoo gate and the guild house pass the price on themselves. The zoo gate leaves analyticsItem
// empty, so no event is logged for it.
bool ContextProgressbar::finishByOwner(Model* target, std::string& analyticsItem, int price) {
    GameWorld* world = GameWorld::current();
    switch (target->getKind()) {
        case ModelKind::Machine: {
            analyticsItem = "machine_build";
            auto* machine = dynamic_cast<Machine*>(target);
            return machine && machine->doBuilt();
        }
        case ModelKind::Fixed:
            if (!isZooGate(target)) return false;
            // One finish at a time: a second tap before the answer would be charged again.
            if (AnimalManager::share()->isDealing()) return false;
            AnimalManager::share()->setIsDealing(true);
            AnimalManager::share()->sendQuickUnlock(price);
            return true;
        case ModelKind::Mine: {
            analyticsItem = "mine_build";
            Mine* mine = world ? world->getMine() : nullptr;
            if (!mine) return false;
            mine->doBuitDoneUsingRuby();
            return true;
        }
        case ModelKind::Dock: {
            analyticsItem = "dock_build";
            Dock* dock = world ? world->getDock() : nullptr;
            return dock && dock->doBuitDoneUsingRuby();
        }
        case ModelKind::FishingHouse:
            analyticsItem = "dock_fishing_build";
            return FishingObject::share()->doQuickFinishDockFishing();
        case ModelKind::FishingBoat:
            analyticsItem = "sailIn_fishing";
            return FishingObject::share()->doQuickSailIn(boatIndex(target));
        case ModelKind::GuildHouse:
            analyticsItem = "guild_build";
            return GuildMgr::share()->doQuickFinishUnlock(price);
        case ModelKind::TrainGate: {
            analyticsItem = "train_build";
            TrainGate* gate = world ? world->getTrainGate() : nullptr;
            return gate && gate->doBuitDoneUsingRuby();
        }
        default:
            break;
    }
    // Kinds without a case above arrive here and can be finished only as growers. Without a
    // contract nothing is running, so false is returned and no rubies are taken.
    auto* grower = dynamic_cast<NPCAction*>(target);
    if (!grower || !grower->hasContract()) return false;
    analyticsItem = "speed_up_" + target->getTypeId();
    // The contract is finished locally first, then the request names the object by type and auto
    // id. The price is not part of that data.
    grower->doFinishContract();
    SendSpeedUpGrowing request;
    request.putData(target->getType(), target->getAutoId());
    sendRequest(request);
    return true;
}
