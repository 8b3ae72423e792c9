/*
 * Runs a list of steps read from JSON: an index names the current step, doStep shows it through
 * the overlay and the tip character, and doNextStep raises the index and shows the next one. The
 * steps must be read before setIdStepTutInit places the index, and startGame then shows the step
 * found. While a step waits for an action, onGameMessage counts matching packets, and
 * onGameMessageQueued later pays the bonus and moves on, at once or when the reward flight lands.
 * Steps whose target or condition is missing are passed over, so doStep and doNextStep may call
 * each other through several steps. Neighbouring steps with one id_step form a group, reported to
 * the server when it is left.
 */
#include "Game/Tutorial/TutorialMgr.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

#include "CDialog.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextMachine.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/OrderTable.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Hud/GUIChangeName.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Hud/GUIUpLevel.h"
#include "Game/MapLayer.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Machine.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/NPCIntroMap.h"
#include "Game/Tutorial/net/ReceiveGetTutFinish.h"
#include "Game/Tutorial/net/SendGetTutFinish.h"
#include "Game/Tutorial/net/SendUpdateStatusTut.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/SendPacket.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/BoundedJson.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

TutorialMgr* tutorialMgr = nullptr;

namespace {

// Both are markers in a field that otherwise holds a tile: (0, 0) means the step has no target,
// and (-1, -1) means the target is searched for when the step is shown. A step therefore cannot
// aim at tile (0, 0) itself.
const eng::Point kNoTarget(0, 0);
const eng::Point kLookUp(-1, -1);

// Both are compared with type_id_action of a delivery step: 90 in isTutOrderNpc, 11 in truckStep.
constexpr int kVisitorOrder = 90;
constexpr int kFixedObject = 11;

const char* const kTipId = "npc_intro_in_map";
const char* const kCoopId = "chicken_habitat";

// A member's value as text: strings as they are, numbers in decimal, anything else empty.
std::string memberText(const rapidjson::Value& step, const char* key) {
    auto it = step.FindMember(key);
    if (it == step.MemberEnd()) {
        eng::log("tutorial step: member %s missing", key);
        return "";
    }
    const rapidjson::Value& v = it->value;
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    if (v.IsInt64()) return std::to_string(v.GetInt64());
    if (v.IsUint64()) return std::to_string(v.GetUint64());
    if (v.IsDouble()) return std::to_string(v.GetDouble());
    return "";
}

// Going through text lets the file hold either 12 or "12". A missing member or text without
// leading digits gives 0, and 3.7 becomes "3.700000" and then 3.
int memberInt(const rapidjson::Value& step, const char* key) {
    return std::atoi(memberText(step, key).c_str());
}

// Empty parts are kept, so "a__b" gives "a", "" and "b". Text without an underscore comes back as
// one part, so the result has at least one element.
std::vector<std::string> splitUnderscore(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('_', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// "12_7" becomes (12, 7) and parts after the second are ignored. Malformed text is logged and
// treated as no target, so the step is still kept.
eng::Point readPosMap(const std::string& text) {
    if (text == "null") return kNoTarget;
    if (text == "free") return kLookUp;
    const std::vector<std::string> parts = splitUnderscore(text);
    if (parts.size() < 2) {
        eng::log("tutorial step: pos_map \"%s\" is not x_y, no target", text.c_str());
        return kNoTarget;
    }
    return eng::Point(static_cast<float>(std::atoi(parts[0].c_str())),
                      static_cast<float>(std::atoi(parts[1].c_str())));
}

// Keeps the second part alone: "a_b_c" gives "b". Both "null" and text without an underscore give
// an empty key, but the latter is logged.
std::string readKeyAnimation(const std::string& text) {
    if (text == "null") return "";
    const std::vector<std::string> parts = splitUnderscore(text);
    if (parts.size() < 2) {
        eng::log("tutorial step: key_animation \"%s\" has no movement part", text.c_str());
        return "";
    }
    return parts[1];
}

// No member is mandatory here: a missing one reads as 0 or empty text. A missing id thus becomes
// 0, which makes readSteps reject the whole list, since ids must start at 1.
ConfigTutorial readStep(const rapidjson::Value& step) {
    ConfigTutorial s;
    s.id_step = memberInt(step, "id_step");
    s.id = memberInt(step, "id");
    s.type = memberInt(step, "type");
    s.text_intro = memberText(step, "text_intro");
    s.animation = memberText(step, "animation");
    s.cmd_action = memberInt(step, "cmd_action");
    s.title_tut = memberText(step, "title_tut");
    s.exp = memberInt(step, "exp");
    s.gold = memberInt(step, "gold");
    s.pos_map = readPosMap(memberText(step, "pos_map"));
    s.key_animation = readKeyAnimation(memberText(step, "key_animation"));
    s.num_action = memberInt(step, "num_action");
    s.type_id_action = memberInt(step, "type_id_action");
    s.type_model_action = memberText(step, "type_model_action");
    s.text_in_map = memberText(step, "text_in_map");
    return s;
}

GameWorld* world() {
    return game ? game->world : nullptr;
}

GUITutorial* overlay() {
    return guiMgr ? guiMgr->tutorial : nullptr;
}

GUIMain* hud() {
    return guiMgr ? guiMgr->mainHud : nullptr;
}

void hideContexts() {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
}

OrderTable* orderTable() {
    GameWorld* w = world();
    return w ? w->getOrderTable() : nullptr;
}

std::string localized(const std::string& key) {
    return CCLocalizedString(key.c_str(), key.c_str());
}

void sendStatus(int idStep) {
    sendPacket<SendUpdateStatusTut>(idStep);
}

// A step of the truck's board: delivering one of its orders, or collecting what the truck brought.
bool truckStep(const ConfigTutorial& s) {
    return (s.cmd_action == cmd::kDeliverOrder && s.type_id_action == kFixedObject) ||
           s.cmd_action == cmd::kReceiveTruckBonus;
}

// The truck on the farm, or none; never made here.
Car* truckOnFarm() {
    GameWorld* w = world();
    if (!w) return nullptr;
    const auto& npcs = w->getNpcs();
    const auto it = npcs.find(NpcOrderMgr::kTruckId);
    return it == npcs.end() ? nullptr : dynamic_cast<Car*>(it->second);
}

// Where the truck's picture stands once it waits at its stop, in the map layer's points; no size
// before its animation has been drawn.
eng::Rect truckPictureAtStop(Car* truck) {
    const QELAnimation* body = truck->getAnimation();
    if (!body) return eng::Rect();
    // The transform takes the animation's bounds into the truck's own space; adding the first
    // point of the route then places them at the stop, wherever the truck is now. The caller must
    // make sure that the route is not empty.
    eng::Rect box = body->getNodeToParentTransform().apply(body->getBound());
    box.origin = box.origin + truck->getOutRoute().front();
    return box;
}

// The truck's tutorial drive, the map following it and the arrow at its return belong to the board's
// steps; past them the truck is left to drive as it always does.
void releaseTruck() {
    if (Car* truck = truckOnFarm()) truck->endTutorial();
}

}  // namespace

void TutorialMgr::readConfigTut() {
    readSteps(Utility::readFileJsonToString(kStepFile));
    readFreeRuby(Utility::readFileJsonToString(kFreeRubyFile));
}

bool TutorialMgr::readSteps(const std::string& json) {
    // The list is emptied first and filled after the checks have passed, so a false return leaves
    // no steps, which setIdStepTutInit treats as a finished tutorial.
    listStep.clear();
    idStepFinish = kStepFinish;
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, json) || !doc.IsObject() || !doc.HasMember("1") || !doc["1"].IsArray()) {
        eng::log("tutorial: %s is not a step list, no tutorial", kStepFile);
        return false;
    }
    // The map sorts by id, so the order of the steps in the file does not matter.
    std::map<int, ConfigTutorial> byId;
    for (const rapidjson::Value& step : doc["1"].GetArray()) {
        if (!step.IsObject()) continue;
        ConfigTutorial s = readStep(step);
        byId.emplace(s.id, s);  // the first step of an id wins
    }
    // The steps are kept at index id - 1: the ids must run from 1 without gaps.
    int expected = 1;
    // With ids 1, 2, 4 the loop stops at 4, where 3 was expected. An empty array passes the check
    // and gives an empty list with a true result.
    for (const auto& [id, s] : byId) {
        if (id != expected++) {
            eng::log("tutorial: step ids of %s do not run 1..%zu (id %d), no tutorial", kStepFile,
                     byId.size(), id);
            return false;
        }
    }
    for (auto& entry : byId) listStep.push_back(entry.second);
    return true;
}

void TutorialMgr::readFreeRuby(const std::string& json) {
    freeRubyConfig.clear();
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, json) || !doc.IsObject()) {
        eng::log("tutorial: %s is not an object, no free speed-ups", kFreeRubyFile);
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        // An item whose value is not a whole number gets no entry, and isActionGrownFreeRuby then
        // refuses it.
        if (!it->value.IsInt()) continue;
        freeRubyConfig.emplace(it->name.GetString(),
                               it->value.GetInt());  // the first of two equal names wins
    }
}

// Finds where to resume from the id_step the server last recorded. The index lands on the first
// step of a later group, and may then be moved further in by the value stored on the device.
void TutorialMgr::setIdStepTutInit(int idStep) {
    sendPacket<SendGetTutFinish>();
    finishedAsked.sent(cmd::kGetTutFinish);
    // Without steps there is nothing to lead, so the player is past the tutorial.
    finished = idStep >= idStepFinish || listStep.empty();
    const int n = static_cast<int>(listStep.size());
    if (!finished) {
        // With id_step values 1, 1, 2, 2, 3 and idStep 1, the loop stops at index 2, the start of
        // group 2.
        for (int i = 0; i < n; ++i) {
            if (listStep[static_cast<size_t>(i)].id_step > idStep) {
                indexStepCur = i;
                break;
            }
        }
    }
    // doNextStep stores the index of the step being left. It is used when it lies ahead of the
    // group's start, inside the list and in the group right after idStep: with the steps above and
    // a stored 3, the index moves from 2 to 3. A value left from another group or a longer list
    // fails these tests.
    const int cached = DataUtility::sharedUserDefault()->getIntegerForKey(kStoreKey, 0);
    if (cached > 0 && indexStepCur < cached && cached < n &&
        listStep[static_cast<size_t>(cached)].id_step == idStep + 1)
        indexStepCur = cached;
    // Steps before the resume point count as paid, so stepping back to one of them gives no second
    // bonus.
    bonusPaidBelow = indexStepCur;
    // A flight of the session before carries nothing into this one.
    bonusFlightPending = false;
}

// startGame takes the action count of a chicken step from this map, so it has to be filled before
// startGame runs.
void TutorialMgr::setGrownFreeRubyMap(const std::map<std::string, int>& used) {
    grownFreeRubyMap = used;
}

// The answer is just stored here; startGame acts on it, so one that arrives afterwards does not
// stop a tutorial already running.
void TutorialMgr::processGetFinishedTut(ReceiveGetTutFinish* reply) {
    if (reply) finishedOnServer = reply->finished;
}

void TutorialMgr::startGame() {
    // Without the data manager the level stays at -1, which doUplevel takes as not yet known.
    levelCur = dataMgr ? dataMgr->getMyInfo()->getLevel() : -1;
    if (ConfigBuild::LANGUAGE_VERSION != 0) CDialog::shared()->consumeBegin();
    if (finishedOnServer && !finished) {
        finished = true;
        setHudFinished(true);
        return;
    }
    if (!finished) {
        // Made once and reused by later starts; the other methods test the pointer because the
        // world may be absent or the cast may fail.
        if (!npcIntroMap && world())
            npcIntroMap = dynamic_cast<NPCIntroMap*>(world()->createModel(ModelKind::TutorialGuide, kTipId));
        // Free speed-ups already used count towards the step: with 2 of 3 used earlier, one more
        // packet completes it. This has to happen before doStep, which compares the count when it
        // decides whether to pass the step over.
        if (const ConfigTutorial* s = current(); s && s->type_model_action == "chicken")
            numActDone = getNumActDoneFree("chicken");
        doStep(indexStepCur);
        if (GUIMain* main = hud()) {
            main->setEnableBtnFriend(false);
            main->setVisibleBtnTut(true);
        }
        return;
    }
    setHudFinished(false);
}

// With withChat false the chat button is left as it is; with true it is shown to a guild member
// and otherwise untouched.
void TutorialMgr::setHudFinished(bool withChat) {
    GUIMain* main = hud();
    if (!main) return;
    main->setEnableBtnFriend(true);
    main->setVisibleBtnTut(false);
    if (withChat && GuildMgr::share()->hadInGuild()) main->setVisibleBtnChat(true);
}

// Null is a normal answer, as the index stands one past the end once the last step is done. The
// pointer leads into listStep and must not be held across a new reading of the steps.
const ConfigTutorial* TutorialMgr::current() const {
    if (indexStepCur < 0 || indexStepCur >= static_cast<int>(listStep.size())) return nullptr;
    return &listStep[static_cast<size_t>(indexStepCur)];
}

void TutorialMgr::moveTipNear(Model* model, const ConfigTutorial& s) {
    if (!model || !npcIntroMap) return;
    npcIntroMap->setPosNearModel(model);
    npcIntroMap->showTip(localized(s.text_in_map));
}

void TutorialMgr::doStep(int i) {
    hideContexts();
    if (i < 0 || i >= static_cast<int>(listStep.size())) {
        checkLevel();
        return;
    }
    // This is a working copy: the handlers below fill in its target tile and write it back to the
    // list themselves.
    ConfigTutorial s = listStep[static_cast<size_t>(i)];
    eng::log("tutorial: step %d of %zu", s.id, listStep.size());
    GameWorld* w = world();
    if (w && s.pos_map != kNoTarget) {
        if (Model* model = w->getModelByPosLogic(s.pos_map, false)) {
            model->setTouchable(true);
            moveTipNear(model, s);
        }
    }
    switch (s.type) {
        case ConfigTutorial::kTalk:
            if (GUITutorial* o = overlay()) o->initWithTutNpc(s);
            break;
        case ConfigTutorial::kDemonstration:
            if (GUITutorial* o = overlay()) o->initWithTutMov(s);
            break;
        case ConfigTutorial::kAction:
            doActionStep(i, s);
            break;
        case ConfigTutorial::kSpecial:
            doSpecialStep(i, s);
            break;
        default:
            break;
    }
    // A step passed over was followed by the next one, whose own showing did the check.
    if (indexStepCur == i) checkLevel();
}

// Prefers the model already standing on the step's tile, if its kind and id match, and otherwise
// searches the farm. A coop that is no longer on the configured tile is found this way.
Model* TutorialMgr::checkModelTut(Model* m, std::optional<ModelKind> kind, const std::string& id) const {
    if (!kind) return nullptr;
    if (m && m->getKind() == *kind && m->getTypeId() == id) return m;
    GameWorld* w = world();
    return w ? w->getModelByType(*kind, id) : nullptr;
}

// Writes the tile really found into the list, because updateTime and getModelFocusTutCur look the
// target up again by the current step's pos_map. Without a target the step keeps its old tile.
void TutorialMgr::remember(int i, ConfigTutorial& s, const Model* target) {
    if (!target) return;
    s.pos_map = target->getPosLogic();
    listStep[static_cast<size_t>(i)] = s;
}

// The flag opens onGameMessage, which ignores packets while it is false.
void TutorialMgr::showAction(const ConfigTutorial& s) {
    if (GUITutorial* o = overlay()) o->initWithTutAction(s);
    waitAction = true;
}

// Moves on without a bonus, since doAddBonus is not involved. The flag stays set for the following
// step, so its packets are counted even if it is not shown through showAction.
void TutorialMgr::pass() {
    waitAction = true;
    doNextStep();
}

// Each command settles two things: the model the step points at, and whether the step has nothing
// to ask for now and is passed over. Showing the step comes after that decision, so a step passed
// over never reaches the overlay.
void TutorialMgr::doActionStep(int i, ConfigTutorial& s) {
    GameWorld* w = world();
    // A target looked up only now had no tip beside it yet: doStep found nothing at (-1, -1).
    const bool lookedUp = s.pos_map == kLookUp;
    if (lookedUp && w) {
        // A code that names no kind finds nothing, as the search for it would.
        const std::optional<ModelKind> kind = modelKindFromCode(s.type_id_action);
        s.pos_map = kind ? w->getPosModelByType(*kind, s.type_model_action) : eng::Point(-1, -1);
        // Storing the tile found means that a later showing of this step starts from it and does
        // not search again.
        listStep[static_cast<size_t>(i)] = s;
    }
    Model* m = w ? w->getModelByPosLogic(s.pos_map, false) : nullptr;
    Model* target = nullptr;
    bool passOver = false;
    switch (s.cmd_action) {
        case cmd::kSpeedUpGrowing: {
            const bool chicken = s.type_model_action == "chicken";
            // A chicken step carries the animal's kind code, but its target is the coop, so the
            // coop is looked up by its own kind and id.
            target = chicken ? checkModelTut(m, ModelKind::Coop, kCoopId)
                             : checkModelTut(m, modelKindFromCode(s.type_id_action), s.type_model_action);
            remember(i, s, target);
            if (s.type_id_action == modelCode(ModelKind::Animal) && chicken) {
                auto* coop = dynamic_cast<Coop*>(target);
                // Both conditions are needed: with 1 of 3 actions done the step still waits, even
                // if an animal is already ready. The machine below has no such count, and a
                // finished product is enough.
                passOver = !coop || (coop->isHasReadyHarvestAnimal() && numActDone >= s.num_action);
            } else if (s.type_id_action == modelCode(ModelKind::Machine) && s.type_model_action == "bakery") {
                auto* machine = dynamic_cast<Machine*>(target);
                passOver = !machine || machine->hasProductComplete();
            }
            break;
        }
        case cmd::kSeedingOnField:
            target = checkModelTut(m, ModelKind::Field, "empty_field");
            remember(i, s, target);
            passOver = !target;
            break;
        case cmd::kPutAnimalIntoCoop: {
            TestGUIShop* shop = guiMgr ? guiMgr->shop : nullptr;
            // The shop is asked before the coop is looked for, so its tab may be open when the
            // step is passed over; doNextStep then closes it with offShop.
            const bool opened = shop && shop->showTabPetTut();
            target = checkModelTut(m, ModelKind::Coop, kCoopId);
            remember(i, s, target);
            passOver = !opened || !target;
            break;
        }
        case cmd::kFeedAnimal: {
            target = checkModelTut(m, ModelKind::Coop, kCoopId);
            remember(i, s, target);
            auto* coop = dynamic_cast<Coop*>(target);
            // With no hungry animal the step is passed over, and pass does not clear the counter,
            // so it is cleared here to keep old actions from counting towards a later step.
            if (target && (!coop || !coop->isHasHungryAnimal())) numActDone = 0;
            passOver = !coop || !coop->isHasHungryAnimal();
            break;
        }
        case cmd::kHarvestAnimal: {
            target = checkModelTut(m, ModelKind::Coop, kCoopId);
            remember(i, s, target);
            auto* coop = dynamic_cast<Coop*>(target);
            passOver = !coop || !coop->isHasReadyHarvestAnimal();
            break;
        }
        case cmd::kHarvestProduct:
        case cmd::kEnqueueProduct: {
            target = checkModelTut(m, modelKindFromCode(s.type_id_action), s.type_model_action);
            remember(i, s, target);
            auto* machine = dynamic_cast<Machine*>(target);
            // Harvesting needs a finished product, while enqueueing is passed over when
            // checkMaxEnque returns true. The same target lookup serves both.
            passOver = !machine || (s.cmd_action == cmd::kHarvestProduct ? !machine->hasProductComplete()
                                                                         : machine->checkMaxEnque());
            break;
        }
        case cmd::kPlaceObject: {
            TestGUIShop* shop = guiMgr ? guiMgr->shop : nullptr;
            passOver = !shop || !shop->showTabFieldTut();
            break;
        }
        case cmd::kDeliverOrder:
        case cmd::kReceiveTruckBonus:
            // These steps are not passed over. The tip goes to the order table first and is moved
            // below if the truck can be pointed at.
            if (OrderTable* table = orderTable()) moveTipNear(table, s);
            break;
        default:
            break;
    }
    if (passOver) {
        // The return below is essential: pass has already shown a later step, and going on would
        // put this one over it.
        pass();
        return;
    }
    if (lookedUp && target) {
        target->setTouchable(true);
        moveTipNear(target, s);
    }
    showAction(s);
    // The board's steps point at the truck, which opens the board and brings its reward: the hint
    // stands beside the truck's stop, by its arrow, not at the order table the view may have left.
    Car* truck = truckOnFarm();
    // The route is tested for points because both branches read its first one.
    if (truckStep(s) && npcIntroMap && truck && truck->isVisible() && !truck->getOutRoute().empty()) {
        const eng::Rect picture = truckPictureAtStop(truck);
        if (picture.size.width > 0 && picture.size.height > 0) {
            // Before the animation has been drawn the picture has no size, so the tip falls back
            // to the tile of the stop.
            npcIntroMap->setPosBeside(picture);
        } else if (MapLayer* map = w ? w->getMapLayer() : nullptr) {
            npcIntroMap->setPosNearTile(map->locationToLogic(truck->getOutRoute().front()));
        }
        npcIntroMap->showTip(localized(s.text_in_map));
    }
}

// The animation text selects what to open. These steps move on themselves and open their window
// over the next step; an animation matching none of the three leaves the step current.
void TutorialMgr::doSpecialStep(int i, ConfigTutorial& s) {
    GameWorld* w = world();
    Model* m = w ? w->getModelByPosLogic(s.pos_map, false) : nullptr;
    if (s.animation == "set_name_farm") {
        // The next step is shown first, so the hiding of contexts and the closing of the shop in
        // doNextStep happen before the name window opens.
        pass();
        if (guiMgr && guiMgr->changeName) guiMgr->changeName->setShowTut(true);
        return;
    }
    if (s.animation == "gui_progress_chicken") {
        Model* target = checkModelTut(m, ModelKind::Coop, kCoopId);
        remember(i, s, target);
        auto* coop = dynamic_cast<Coop*>(target);
        Model* growing = coop ? coop->getPetContrating() : nullptr;
        // Without such an animal there is no progress to show, so the step is passed over without
        // opening the bar.
        if (!growing) {
            pass();
            return;
        }
        // Moving on has to come before the progress bar is opened, because doNextStep and doStep
        // both hide the contexts and would close it again. checkSpeedUp then concerns the step
        // that has just become current, which updateTime watches.
        doNextStep();
        checkSpeedUp = true;
        if (guiMgr && guiMgr->contextProgressbar) {
            guiMgr->contextProgressbar->initWithModelAction(growing);
            guiMgr->contextProgressbar->addBubbleBtnRubiTut();
        }
        waitAction = true;
        return;
    }
    if (s.animation == "gui_progress_bakery") {
        Model* target = checkModelTut(m, ModelKind::Machine, "bakery");
        remember(i, s, target);
        auto* machine = dynamic_cast<Machine*>(target);
        // An empty queue leaves nothing to speed up. Otherwise the order is the same as for the
        // coop: first the next step, then the machine's context.
        if (!machine || !machine->hasProductInQueue()) {
            pass();
            return;
        }
        doNextStep();
        checkSpeedUp = true;
        if (guiMgr && guiMgr->contextMachine) {
            guiMgr->contextMachine->initWithMachine(machine);
            guiMgr->contextMachine->addBubbleBtnRubiTut();
        }
        waitAction = true;
    }
}

void TutorialMgr::doNextStep() {
    const int n = static_cast<int>(listStep.size());
    if (indexStepCur < 0 || indexStepCur >= n) return;  // nothing is current
    // Stored before the index is raised, so the value names the step being left; setIdStepTutInit
    // may resume there after a restart.
    DataUtility::sharedUserDefault()->setIntegerForKey(kStoreKey, indexStepCur);
    hideContexts();
    ++indexStepCur;
    // Set before the calls below because isTutOrderTable reads it: after the last step it answers
    // false and the truck is released.
    finished = indexStepCur >= n;
    const ConfigTutorial done = listStep[static_cast<size_t>(indexStepCur - 1)];
    // Closed before the next step is shown, since that step may open a shop tab of its own.
    if (guiMgr && guiMgr->shop) guiMgr->shop->offShop();
    // The hint told what the step done asked for; the next step with a target puts it back beside that.
    if (npcIntroMap) npcIntroMap->setVisible(false);
    // The index already points at the next step, so the truck keeps its tutorial drive between two
    // board steps in a row.
    if (!isTutOrderTable()) releaseTruck();
    if (finished) {
        processFinish();
        sendStatus(done.id_step);
        return;
    }
    // With id_step values 1, 1, 2, leaving the first step sends nothing and leaving the second
    // sends 1. The report goes out before doStep, which may pass over more steps and report their
    // groups, so the reports keep the order of the steps.
    if (listStep[static_cast<size_t>(indexStepCur)].id_step != done.id_step) sendStatus(done.id_step);
    doStep(indexStepCur);
}

// Runs with finished already true, so the isTut queries answer false to whatever is refreshed from
// here.
void TutorialMgr::processFinish() {
    eng::log("tutorial: finished");
    if (GUITutorial* o = overlay()) o->finishTutorial();
    if (OrderTable* table = orderTable()) table->updateOrder();
    checkLevel();
    setHudFinished(true);
    Game::initAutoPlay();
    if (npcIntroMap) npcIntroMap->setVisible(false);
}

void TutorialMgr::onGameMessage(CPacket* packet) {
    // Packets count only while a step waits for its action; after the last needed one the flag is
    // false, and further packets change nothing until it is set again.
    if (finished || listStep.empty() || !waitAction || !packet) return;
    const ConfigTutorial* cur = current();
    if (!cur || packet->getCommandId() != cur->cmd_action) return;
    ++numActDone;
    // With num_action 3 the first two packets go on to the replay below and the third completes
    // the step. Completion is just noted here; onGameMessageQueued pays and moves on, so the
    // current step does not change within this branch.
    if (numActDone >= cur->num_action) {
        waitAction = false;
        numActDone = 0;
        stepDoneByMessage = true;
        return;
    }
    if (cur->cmd_action == cmd::kSpeedUpGrowing) {
        // A speed-up of another kind of object counts but does not replay.
        const int modelType = packet->getSize() > 0 ? static_cast<signed char>(packet->getData()[0]) : -1;
        if (modelType != cur->type_id_action) return;
    }
    // The step before is shown again; the player returns through its own completion. The first step
    // has none before it and stays.
    if (indexStepCur > 0) --indexStepCur;
    doStep(indexStepCur);
}

void TutorialMgr::onGameMessageQueued() {
    if (!stepDoneByMessage) return;
    // Cleared before the bonus is handled, because that may show further steps right away and must
    // not find the old mark.
    stepDoneByMessage = false;
    doAddBonus();
}

void TutorialMgr::onListenerEvent() {
    // The mark is read and cleared together, so one flight moves the tutorial once and a second
    // event finds nothing awaited.
    const bool awaited = bonusFlightPending;
    bonusFlightPending = false;
    // A flight that lands after the tutorial ended, or after its farm was left, moves nothing.
    if (!awaited || finished) return;
    doNextStep();
}

void TutorialMgr::doAddBonus() {
    // A true result means that a flight is on its way and onListenerEvent will move on; moving on
    // here as well would skip a step.
    if (!addBonus(indexStepCur)) doNextStep();
}

bool TutorialMgr::addBonus(int i) {
    if (i < 0 || i >= static_cast<int>(listStep.size())) return false;
    // A step replayed from the tip character or from a repeated action has been paid already.
    if (i < bonusPaidBelow) return false;
    // With bonusPaidBelow at 4, a replayed step 3 is refused, while step 4 is paid and raises the
    // mark to 5.
    bonusPaidBelow = i + 1;
    const ConfigTutorial& s = listStep[static_cast<size_t>(i)];
    const eng::Director* director = eng::Director::getInstance();
    const eng::Point centre =
        director->getVisibleOrigin() +
        eng::Point(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2);
    bool goldFlight = false;
    if (s.gold > 0) {
        // Gold is credited before its flight starts, and experience likewise below, so neither
        // depends on the flight landing.
        if (dataMgr) dataMgr->addGold(s.gold);
        if (effMgr) effMgr->addEffHarvest(centre, "gold", s.gold, 0, this, 0);
        goldFlight = true;
    }
    bool expFlight = false;
    if (s.exp > 0) {
        if (dataMgr) dataMgr->addExp(s.exp);
        // Just one flight gets this object as its listener: the gold flight if there is one,
        // otherwise this one. A step with both rewards thus reports back once.
        if (effMgr)
            effMgr->addEffHarvest(centre, "exp", s.exp, goldFlight ? 0.2f : 0, goldFlight ? nullptr : this,
                                  0);
        expFlight = true;
    }
    // Without the effect manager no flight reports back, so the step moves on at once.
    bonusFlightPending = effMgr && (goldFlight || expFlight);
    return bonusFlightPending;
}

void TutorialMgr::checkLevel() {
    if (doUplevel()) doHideTutAfterUpLevel();
}

bool TutorialMgr::doUplevel() {
    if (!dataMgr) return false;
    const int level = dataMgr->getMyInfo()->getLevel();
    // The first known level is taken as the starting point and not reported as a rise.
    if (levelCur == -1) {
        levelCur = level;
        return false;
    }
    // A jump from 3 to 5 is reported once, and a lower level leaves the stored one unchanged.
    if (levelCur < level) {
        levelCur = level;
        return true;
    }
    return false;
}

void TutorialMgr::doHideTutAfterUpLevel() {
    if (!guiMgr || !guiMgr->upLevel || !guiMgr->upLevel->isVisible()) return;
    // Only an overlay on screen is brought back when the level-up screen closes: during an action
    // step the overlay is hidden, and showing it then would put an empty fog over the farm.
    GUITutorial* o = overlay();
    if (!o || !o->isVisible()) return;
    o->hideGui();
    hideForUpLevel = true;
}

// Ends the tutorial from any step once the level is high enough. The index goes past the end, so
// current() gives null, and a second call returns at once because finished is set.
void TutorialMgr::doCheckLevelFinishTut(int level) {
    if (level < kLevelFinish || finished) return;
    indexStepCur = static_cast<int>(listStep.size());
    finished = true;
    eng::log("tutorial: finished at level %d", level);
    // Just the last step's group is sent; the groups jumped over are not reported one by one.
    if (!listStep.empty()) sendStatus(listStep.back().id_step);
    if (GUITutorial* o = overlay()) {
        o->finishTutorial();
        o->hide();
    }
    // The level-up screen that hid the overlay must not bring it back when it closes.
    hideForUpLevel = false;
    // Nothing of the ended tutorial stays on the farm: its hint, or the truck's tutorial drive.
    if (npcIntroMap) npcIntroMap->setVisible(false);
    releaseTruck();
    if (OrderTable* table = orderTable()) table->updateOrder();
    setHudFinished(true);
}

// Polls for growth that ends without the awaited packet, for instance when the time simply runs
// out. It works only after a progress step has set checkSpeedUp.
void TutorialMgr::updateTime() {
    if (finished || !checkSpeedUp) return;
    const ConfigTutorial* cur = current();
    if (!cur || cur->cmd_action != cmd::kSpeedUpGrowing) return;
    GameWorld* w = world();
    Model* model = w ? w->getModelByPosLogic(cur->pos_map, false) : nullptr;
    // With the target gone the polling stops, but the step stays current and can still be
    // completed by packets.
    if (!model) {
        checkSpeedUp = false;
        return;
    }
    if (cur->type_id_action == modelCode(ModelKind::Animal)) {
        auto* coop = dynamic_cast<Coop*>(model);
        if (!coop) {
            checkSpeedUp = false;
        } else if (coop->isHasReadyHarvestAnimal() && numActDone >= cur->num_action) {
            waitAction = true;
            // Cleared before doNextStep, because a following progress step may set it again and
            // that must not be undone.
            checkSpeedUp = false;
            doNextStep();
        }
    } else if (cur->type_id_action == modelCode(ModelKind::Machine)) {
        auto* machine = dynamic_cast<Machine*>(model);
        if (!machine) {
            // A wrong type of model ends the polling as a missing one does. For a machine the
            // finished product alone decides, with no count of actions.
            checkSpeedUp = false;
        } else if (machine->hasProductComplete()) {
            waitAction = true;
            checkSpeedUp = false;
            doNextStep();
        }
    }
}

void TutorialMgr::showIntro() {
    if (finished) return;
    const int n = static_cast<int>(listStep.size());
    // The clamp covers an index one past the end, and an empty list gives -1 and returns below.
    const int from = std::min(indexStepCur, n - 1);
    if (from < 0) return;
    // Only within the group the server has not been told of: a step of a group reported done would be
    // played again, its free speed-ups spent and its group reported a second time.
    const int group = listStep[static_cast<size_t>(from)].id_step;
    // With a talk at 3, a demonstration at 4 and an action at 5 in one group, a tap at step 5
    // replays step 4. The index goes back with it, so the player comes forward again through the
    // normal completion, while bonusPaidBelow prevents a second bonus.
    for (int i = from; i >= 0 && listStep[static_cast<size_t>(i)].id_step == group; --i) {
        if (listStep[static_cast<size_t>(i)].type == ConfigTutorial::kAction) continue;
        indexStepCur = i;
        doStep(i);
        return;
    }
    // Every step of the group up to here is an action: there is nothing to replay, the current step stays.
}

// Setting finished keeps the packet, polling and replay methods idle until setIdStepTutInit works
// it out again. The steps read and the tip character are kept, the latter merely hidden.
void TutorialMgr::clean() {
    indexStepCur = 0;
    finished = true;
    numActDone = 0;
    stepDoneByMessage = false;
    levelCur = -1;
    hideForUpLevel = false;
    finishedOnServer = false;
    if (npcIntroMap) npcIntroMap->setVisible(false);
}

bool TutorialMgr::isActionGrownFreeRuby(const std::string& item, int n) const {
    if (finished) return false;
    auto allowed = freeRubyConfig.find(item);
    if (allowed == freeRubyConfig.end()) return false;
    auto used = grownFreeRubyMap.find(item);
    // With 3 allowed and 2 used, one more is granted and two more are refused.
    if (used != grownFreeRubyMap.end()) return used->second + n <= allowed->second;
    return allowed->second > 0;
}

void TutorialMgr::updateGrowFreeRuby(const std::string& item, int n) {
    // An item not seen before starts at zero, so the first call stores n itself.
    grownFreeRubyMap[item] += n;
}

int TutorialMgr::getNumActDoneFree(const std::string& item) const {
    auto used = grownFreeRubyMap.find(item);
    return used == grownFreeRubyMap.end() ? 0 : used->second;
}

bool TutorialMgr::isTutOrderNpc() const {
    // The finished test matters because clean sets the index to 0, where current() would still
    // return the first step. The two queries below rely on it in the same way.
    const ConfigTutorial* cur = finished ? nullptr : current();
    return cur && cur->cmd_action == cmd::kDeliverOrder && cur->type_id_action == kVisitorOrder;
}

bool TutorialMgr::isTutOrderTable() const {
    const ConfigTutorial* cur = finished ? nullptr : current();
    return cur && truckStep(*cur);
}

bool TutorialMgr::isTutBuyChicken() const {
    const ConfigTutorial* cur = finished ? nullptr : current();
    return cur && cur->cmd_action == cmd::kPutAnimalIntoCoop;
}

Model* TutorialMgr::getModelFocusTutCur() const {
    const ConfigTutorial* cur = current();
    GameWorld* w = world();
    if (!cur || cur->type != ConfigTutorial::kAction || !w) return nullptr;
    // Relies on the tile that remember or the search stored for the step; a tile without a model
    // gives null.
    return w->getModelByPosLogic(cur->pos_map, false);
}
