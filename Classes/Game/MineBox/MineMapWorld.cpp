/*
 * Runs the mine: keeps the cells and their records, works out which cells can be reached, and
 * applies tools and chests at once, before the server has answered. Requests that take something
 * leave an entry in the queue of their kind; the reply removes the front entry, and a refusal uses
 * it to undo the action. Map data is used in two stages: initData takes the schedule and counts,
 * initMapData lays the cells. After a change to the board, updateMineWorld searches again from the
 * entrance, refreshes the cells and lets a waiting tutorial step start.
 */
#include "Game/MineBox/MineMapWorld.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/MineBox/EffAnimationAutoRelease.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/GuiEndMineMapAnnounce.h"
#include "Game/MineBox/GuiIntroduceMineMap.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapLoading.h"
#include "Game/MineBox/Train.h"
#include "Game/MineBox/TrainConfig.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/MineBox/net/ReceiveDropItemMineMap.h"
#include "Game/MineBox/net/ReceiveFinishMineMap.h"
#include "Game/MineBox/net/ReceiveGiftMineMap.h"
#include "Game/MineBox/net/ReceiveMineMapData.h"
#include "Game/MineBox/net/SendFeedMonsterMineMap.h"
#include "Game/MineBox/net/SendFinishMineMap.h"
#include "Game/MineBox/net/SendGetDataMineMap.h"
#include "Game/MineBox/net/SendReceiveGiftMineMap.h"
#include "Game/MineBox/net/SendStepTutMineMap.h"
#include "Game/MineBox/net/SendUseToolMineMap.h"
#include "Game/MineBox/net/SendUserListToolMineMap.h"
#include "Game/Model.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"

namespace {

constexpr int kTrainNpc = 10;
// Requests waiting for their replies beyond which the player's actions wait for the server.
constexpr size_t kMaxInFlight = 64;

// The steps to the four side neighbours: right, up, left, down. Diagonal cells do not connect.
const int hx[] = {1, 0, -1, 0};
const int hy[] = {0, 1, 0, -1};

// What a tool hits and shows. The offsets from..to apply to both axes around the target, ends
// included; offered is the amount the missing-item dialog proposes, and animationPoint is in cells
// from the target's lower left corner.
struct ToolRule {
    const char* itemId;
    int from;
    int to;
    int offered;
    const char* sound;
    const char* animation;
    eng::Point animationPoint;
};

// Tool numbers start at 1, so tool n is row n - 1. The areas are 1 x 1, 2 x 2, 3 x 3 and 4 x 4
// cells: the range -1..2, for one, covers four columns and four rows.
const ToolRule kTools[MineMapWorld::kToolCount] = {
    {"tool_pickaxe", 0, 0, 10, "mine_map_xeng", "pickaxe", eng::Point(1.1f, 1.2f)},
    {"tool_dynamite", 0, 1, 1, "mine_map_small_explosion", "thuocno_1", eng::Point(0.5f, 0.5f)},
    {"tool_demolition_charge", -1, 1, 1, "mine_map_big_explosion", "thuocno_2", eng::Point(0.5f, 0.5f)},
    {"tool_shovel", -1, 2, 1, "mine_map_xeng", "xeng", eng::Point(0.5f, 0.5f)},
};

const ToolRule* rule(int tool) {
    return tool >= 1 && tool <= MineMapWorld::kToolCount ? &kTools[tool - 1] : nullptr;
}

bool ownFarm() {
    return Game::isMyFarm();
}

// Looked up at each use and not kept, because the world may be absent; the cast also gives null
// when that id is not a train. Callers test the result.
Train* train() {
    GameWorld* world = game ? game->world : nullptr;
    return world ? dynamic_cast<Train*>(world->getNpcById(kTrainNpc)) : nullptr;
}

GuiMineMain* hud() {
    return guiMgr ? guiMgr->mineMain : nullptr;
}

GuiIntroduceMineMap* overlay() {
    return guiMgr ? guiMgr->introduceMineMap : nullptr;
}

void hideContexts() {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
}

// "x_y"; "null" is (0, 0) and "free" (-1, -1).
eng::Point parsePosition(const std::string& text) {
    if (text == "free") return eng::Point(-1, -1);
    std::vector<std::string> parts;
    CStringUtils::split(text, '_', parts);
    // "5_12" gives (5, 12). Text with fewer than two parts is logged and ends as (0, 0), the same
    // as "null".
    if (text == "null" || parts.size() < 2) {
        if (text != "null") eng::log("mine tutorial: position \"%s\" is not x_y", text.c_str());
        return eng::Point();
    }
    return eng::Point(static_cast<float>(textToInt(parts[0])), static_cast<float>(textToInt(parts[1])));
}

// Takes the second part of the key, so "npc_walk" gives "walk"; "null" and a key without an
// underscore give an empty name.
std::string parseMovement(const std::string& text) {
    if (text == "null") return "";
    std::vector<std::string> parts;
    CStringUtils::split(text, '_', parts);
    if (parts.size() < 2) {
        eng::log("mine tutorial: animation key \"%s\" names no movement", text.c_str());
        return "";
    }
    return parts[1];
}

}  // namespace

MineMapWorld::MineMapWorld() {
    mineMap = MineMap::create();
    if (mineMap) {
        mineMap->setVisible(false);
        if (Layer* layer = layerMgr ? layerMgr->getLayerByIndex(0) : nullptr) layer->addChild(mineMap, 0);
    }
    // The steps are read before the listener is registered, so they are in place when the first
    // reply comes.
    readTutConfig();
    if (game && game->clientListener) {
        game->clientListener->addClientListener(this);
        registered = true;
    }
}

MineMapWorld::~MineMapWorld() {
    // Leaves the listener list first, so that no reply can reach an object half taken down. The
    // flag keeps a world that was never registered from being removed.
    if (registered && game && game->clientListener) game->clientListener->removeClientListener(this);
    // The cells, their records and the map go with the members, the map last.
    if (mineMap) mineMap->removeFromParent();
}

template <class Entry>
void MineMapWorld::keep(std::deque<Entry>& queue, Entry entry) {
    // Never shortened here: each reply takes the front, so a dropped entry would shift every later match.
    queue.push_back(std::move(entry));
}

bool MineMapWorld::canSendMore() const {
    // Counts requests already sent; tool uses still gathering in toolBatch are not among them, and
    // neither are finishes.
    const size_t waiting =
        dataRequests.size() + singleUses.size() + batches.size() + chests.size() + feedings.size();
    if (waiting < kMaxInFlight) return true;
    eng::log("mine: %d requests wait for the server, the action is not taken", static_cast<int>(waiting));
    return false;
}

// --- Creation and data ---

void MineMapWorld::initMineWorld() {
    if (!mineMap) return;
    for (int y = kBoardSide - 1; y >= 0; --y)
        for (int x = kBoardSide - 1; x >= 0; --x) {
            // A cell that already exists is kept, so calling this again only fills gaps.
            if (grids[x][y]) continue;
            GridContainer* cell = GridContainer::create();
            grids[x][y] = cell;
            // Every cell gets its own order, and lower rows lie in front: (3, 2) has 1024 + 3 - 64
            // = 963, while (3, 1) below it has 995.
            mineMap->addCell(cell, x, y, 1024 + x - 32 * y);
            cell->setVisible(false);
            cell->setPosLogic(x, y);
            // The node is placed at the cell's upper left corner, hence y + 1 with y running
            // upwards.
            cell->setPosition(
                mineMap->logicToLocation(eng::Point(static_cast<float>(x), static_cast<float>(y + 1))));
        }
}

void MineMapWorld::initData(ReceiveMineMapData* reply) {
    // Takes over the schedule, the counters and the train, but no cells. receiveMapData calls it
    // only once the gate is built; the cells wait for initMapData.
    if (!reply) return;
    timeDeparture = reply->departureTime;
    timeArrive = reply->arrivalTime;
    // Holds the side within 0..32, the size of the arrays: a width of 40 becomes 32, a negative
    // one 0.
    mapSize = std::max(0, std::min(reply->width, static_cast<int>(kBoardSide)));
    entranceX = reply->entranceX;
    entranceY = reply->entranceY;
    numberGiftLeft = reply->giftLeft;
    pickaxeNum = reply->pickaxes;
    tutStep = reply->tutorialStep;
    if (Train* t = train()) {
        t->setVisible(true);
        // No departure time means no train at the mine, so it is hidden whatever driveIn says.
        if (timeDeparture < 1) {
            t->setVisible(false);
        } else if (ownFarm()) {
            if (reply->driveIn) {
                if (!t->isMoving()) t->doGetOrder();
            } else {
                t->setPosNearDock();
            }
        }
    }
    stepRunning = false;
}

void MineMapWorld::initMapData() {
    // Lays the cells of the last received map once; without newer data a second call does nothing,
    // so the player's progress on the board is not overwritten.
    if (!hasNewData || !lastMapData) return;
    hasNewData = false;
    clearMap();
    const ReceiveMineMapData* reply = lastMapData.get();
    timeDeparture = reply->departureTime;
    timeArrive = reply->arrivalTime;
    mapSize = std::max(0, std::min(reply->width, static_cast<int>(kBoardSide)));
    entranceX = reply->entranceX;
    entranceY = reply->entranceY;
    for (int x = 0; x < mapSize; ++x)
        for (int y = 0; y < mapSize; ++y) {
            const MineGridItem* source = reply->getCell(x, y);
            if (!source) continue;
            // The board works on its own copy of each record, because digging and opening change
            // it while lastMapData stays as received. The cell gets only a plain pointer;
            // gridItems owns the record.
            gridItems[x][y] = std::make_unique<MineGridItem>(*source);
            if (grids[x][y]) grids[x][y]->setGridItem(gridItems[x][y].get());
        }
    numberGiftTotal = 0;
    // The total is counted from the list of chest cells, without those off the board, while the
    // number left comes from the server as it is.
    for (const eng::Point& chest : reply->chestCells)
        if (isInBoard(static_cast<int>(chest.x), static_cast<int>(chest.y))) ++numberGiftTotal;
    numberGiftLeft = reply->giftLeft;
    pickaxeNum = reply->pickaxes;
    tutStep = reply->tutorialStep;
    updateMineWorld();
    if (GuiMineMain* screen = hud()) screen->refreshGiftBox();
    if (mineMap) {
        mineMap->setDefautPositionCenter(mineMap->logicToLocation(
            eng::Point(static_cast<float>(entranceX), static_cast<float>(entranceY))));
        mineMap->viewDefaultPosition();
    }
    for (int x = 0; x < kBoardSide; ++x)
        for (int y = 0; y < kBoardSide; ++y) {
            if (!grids[x][y]) continue;
            const MineGridItem* record = gridItems[x][y].get();
            // Puts every monster above every other cell: monsters range from 1024 - 992 = 32 up to
            // 1024, the others from -992 up to 31.
            grids[x][y]->setZOrder(record && record->isMonster() ? 1024 - 32 * y : x - 32 * y);
        }
    stepRunning = false;
}

void MineMapWorld::updateTime(float frameDelta) {
    // The tick adds one frame's delta a second, so the batch goes out about every sixth or seventh
    // second; a chest, a finish and a feeding send it first themselves.
    batchTimer += frameDelta;
    if (static_cast<double>(batchTimer) > kBatchDelay) {
        sendListToolUse();
        batchTimer = 0;
    }
    if (canArriveOrder()) doUpdateArriveOrder(false);
    if (canDeparture()) {
        // Cleared before anything is sent, so the next tick does not handle the same departure
        // again.
        timeDeparture = 0;
        if (ownFarm()) sendGetDataMineMap(false, true);
        if (Train* t = train()) t->doPayOrder();
    }
    if (mineMap && mineMap->isVisible()) MineMapLoading::getInstane()->updateTime();
}

// Empties the world when a farm is left. The cell nodes stay, to be filled again by the next map.
void MineMapWorld::clean() {
    clearMark();
    clearMap();
    numberGiftLeft = 0;
    numberGiftTotal = 0;
    callNowState = kCallNone;
    curForcusGrid = nullptr;
    curForcusCloud = nullptr;
    timeArrive = 0;
    timeDeparture = 0;
    // The answers still due, and the tool uses not sent yet, belong to the farm being left: the next
    // connection must not carry them.
    dataRequests.clear();
    singleUses.clear();
    batches.clear();
    toolBatch.reset();
    batchUses.clear();
    batchTimer = 0;
    chests.clear();
    feedings.clear();
    finishesInFlight = 0;
}

void MineMapWorld::clearMap() {
    for (int x = 0; x < kBoardSide; ++x)
        for (int y = 0; y < kBoardSide; ++y) {
            if (GridContainer* cell = grids[x][y]) {
                // The cell has to let go of the record before the reset below frees it, or it
                // would keep a dangling pointer.
                cell->setGridItem(nullptr);
                cell->setNeedUpdateImage(true);
            }
            gridItems[x][y].reset();
        }
}

void MineMapWorld::clearMark() {
    for (auto& column : openMarks) std::fill(std::begin(column), std::end(column), 0);
}

void MineMapWorld::visibleGridObj(bool visible) {
    for (auto& column : grids)
        for (GridContainer* cell : column)
            if (cell) cell->setVisible(visible);
}

void MineMapWorld::removeMineEffects() {
    for (auto& column : grids)
        for (GridContainer* cell : column)
            if (cell) cell->removeHitAnimation();
    EffAnimationAutoRelease::removeAll();
}

// --- Schedule ---

bool MineMapWorld::canArriveOrder() const {
    // Zero means that no arrival is due. The moment itself does not count yet: the clock has to be
    // past it.
    return timeArrive > 0 && timeArrive < GameClock::now();
}

bool MineMapWorld::canDeparture() const {
    return timeDeparture > 0 && timeDeparture < GameClock::now();
}

void MineMapWorld::doUpdateArriveOrder(bool paid) {
    // Cleared first, so that updateTime asks once and not at every tick until the reply comes.
    timeArrive = 0;
    if (ownFarm()) sendGetDataMineMap(paid, true);
}

void MineMapWorld::doUpdateDeparture() {
    timeDeparture = 0;
    if (Train* t = train()) t->doPayOrder();
}

// Pays to have the train arrive now. Clearing timeArrive keeps the timed arrival from asking as
// well, and the price goes into dataRequests so that a refusal can return exactly that amount.
void MineMapWorld::doGetMineMapNow() {
    if (!dataMgr) return;
    const int price = TrainConfig::share()->getRubyCallArrive();
    if (!dataMgr->checkUseGem(price, true)) return;
    timeArrive = 0;
    if (ownFarm()) sendRequestData(true, true, price);
    dataMgr->addXu(-price);
    callNowState = kCallPaid;
}

void MineMapWorld::checkFinish() {
    // The map is finished only when no chest is left. The gathered tool uses are sent before the
    // finish, so the server gets them in the order they were played.
    if (!hasMineMapCurrent() || numberGiftLeft != 0) return;
    sendListToolUse();
    sendFinishMineMap();
    if (Train* t = train()) t->doPayOrder();
}

void MineMapWorld::processReceiveFinish(ReceiveFinishMineMap* reply) {
    if (!reply) return;
    timeArrive = reply->arrivalTime;
    timeDeparture = 0;
}

void MineMapWorld::sendGetDataMineMap(bool paid, bool refresh) {
    sendRequestData(paid, refresh, 0);
}

void MineMapWorld::sendRequestData(bool paid, bool refresh, int price) {
    if (!ConfigBuild::checkFeaturesOpen()) return;
    sendPacket<SendGetDataMineMap>(paid, refresh);
    // Each request sent needs its entry, a free one with price 0: replies are matched by order
    // alone, and a gap would give a later refusal the wrong price.
    keep(dataRequests, price);
}

void MineMapWorld::sendFinishMineMap() {
    sendPacket<SendFinishMineMap>();
    // A finish takes nothing from the player, so a count is enough to match its replies.
    ++finishesInFlight;
}

// --- Cells ---

GridContainer* MineMapWorld::node(int x, int y) const {
    // The quiet lookup, giving null off the board; getGridAt below asserts there, for callers that
    // must already hold a valid cell.
    if (x < 0 || y < 0 || x >= kBoardSide || y >= kBoardSide) return nullptr;
    return grids[x][y];
}

GridContainer* MineMapWorld::getGridAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kBoardSide || y >= kBoardSide) {
        ENG_ASSERT(false, "Grid must in board");
        return nullptr;
    }
    return grids[x][y];
}

GridContainer* MineMapWorld::getGridForPosLogic(const eng::Point& point) const {
    return node(static_cast<int>(point.x), static_cast<int>(point.y));
}

// True for the current map plus kCloudBorder cells beyond each side; it follows mapSize, not the
// full 32 cells.
bool MineMapWorld::inMapCloud(int x, int y) const {
    return x >= -kCloudBorder && y >= -kCloudBorder && x < mapSize + kCloudBorder &&
           y < mapSize + kCloudBorder;
}

MineGridItem* MineMapWorld::getGridItem(int x, int y) const {
    if (x < 0 || y < 0 || x >= kBoardSide || y >= kBoardSide) return nullptr;
    return gridItems[x][y].get();
}

eng::Point MineMapWorld::getEntrance() const {
    return eng::Point(static_cast<float>(entranceX), static_cast<float>(entranceY));
}

// --- Reachability, covering and protection ---

bool MineMapWorld::canGo(int x, int y) const {
    // The entrance can be passed even without a record, so the search always has a way out of its
    // first cell. Otherwise a cell must be floor, or isDat with nothing left to dig.
    if (x == entranceX && y == entranceY) return true;
    const MineGridItem* record = getGridItem(x, y);
    if (!record) return false;
    return record->getType() == MineGridItem::kFloor || (record->isDat() && record->getNumberRequired() == 0);
}

// Marks what can be reached from the point by side steps. The point itself is marked without
// asking canGo; a point off the board marks nothing.
void MineMapWorld::dfsFromPoint(const eng::Point& point) {
    const int sx = static_cast<int>(point.x);
    const int sy = static_cast<int>(point.y);
    if (!isInBoard(sx, sy)) return;
    // Depth first over an explicit stack: the board's 1024 cells never deepen the call stack.
    std::vector<std::pair<int, int>> stack;
    stack.reserve(kBoardSide * kBoardSide);
    openMarks[sx][sy] = 1;
    stack.emplace_back(sx, sy);
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        for (int k = 0; k < 4; ++k) {
            const int nx = x + hx[k];
            const int ny = y + hy[k];
            if (!isInBoard(nx, ny) || openMarks[nx][ny] || !canGo(nx, ny)) continue;
            // Marked when pushed, not when popped: a cell next to several open ones would
            // otherwise go on the stack several times, beyond the reserved size.
            openMarks[nx][ny] = 1;
            stack.emplace_back(nx, ny);
        }
    }
}

// Adds to the marks already there, without clearing them: it can open more cells but never close
// one. It stops at marked cells, so what lies behind them is taken as already searched.
void MineMapWorld::updateFromPoint(int x, int y) {
    if (!isInBoard(x, y)) return;
    openMarks[x][y] = 1;
    for (int k = 0; k < 4; ++k) {
        const int nx = x + hx[k];
        const int ny = y + hy[k];
        if (isInBoard(nx, ny) && canGo(nx, ny) && !openMarks[nx][ny]) updateFromPoint(nx, ny);
    }
}

// The order matters: old marks are cleared, the search sets the new ones, and only then does each
// cell work out its active state from them.
void MineMapWorld::updateMineWorldNotRefresh() {
    clearMark();
    dfsFromPoint(getEntrance());
    for (auto& column : grids)
        for (GridContainer* cell : column)
            if (cell) cell->updateActive();
}

void MineMapWorld::updateMineWorld() {
    const clock_t start = clock();
    updateMineWorldNotRefresh();
    const clock_t searched = clock();
    // A separate pass, so that every cell's active state is settled before the first picture is
    // chosen. The covering and protection tests look at neighbours, which a single pass would
    // leave half updated.
    for (auto& column : grids)
        for (GridContainer* cell : column)
            if (cell) cell->updateImage();
    eng::log("Time update mine map world 1:%ld", static_cast<long>(searched - start));
    eng::log("Time update mine map world 2 :%ld", static_cast<long>(clock() - searched));
    if (GuiMineMain* screen = hud()) screen->refresh();
    // A step that was not ready before, for want of a visible monster or chest, gets another try
    // after each board change.
    startTut();
}

bool MineMapWorld::isOpenGrid(int x, int y) const {
    return isInBoard(x, y) && openMarks[x][y] != 0;
}

bool MineMapWorld::isHideAt(int x, int y) const {
    // A cell is covered when it is neither open nor protected and has no open side neighbour. With
    // only (5, 5) open, (5, 6) and (6, 5) show while (6, 6) stays covered.
    if (!isInBoard(x, y) || openMarks[x][y] || isProtected(x, y)) return false;
    for (int k = 0; k < 4; ++k)
        if (isOpenGrid(x + hx[k], y + hy[k])) return false;
    return true;
}

// Asks the cell for its own state, unlike isHideAt, which works it out from the marks. A place
// without a cell counts as hidden.
bool MineMapWorld::isHide(int x, int y) const {
    const GridContainer* cell = node(x, y);
    return !cell || cell->isHide();
}

bool MineMapWorld::isMonsterActiveAt(int x, int y) const {
    const MineGridItem* record = isInBoard(x, y) ? getGridItem(x, y) : nullptr;
    return record && record->isMonster() && record->isActive();
}

bool MineMapWorld::isProtected(int x, int y) const {
    // An active monster guards the eight cells around it: one at (4, 4) protects (3, 3) to (5, 5)
    // except itself. A monster's own cell is never protected, even beside another monster.
    if (isInBoard(x, y)) {
        const MineGridItem* record = getGridItem(x, y);
        if (record && record->isMonster()) return false;
    }
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (isMonsterActiveAt(x + dx, y + dy)) return true;
    return false;
}

// --- Tools ---

std::string MineMapWorld::getAnimationName(int tool) {
    const ToolRule* r = rule(tool);
    return r ? r->animation : "";
}

bool MineMapWorld::canAttack(const eng::Point& point) const {
    const GridContainer* cell = getGridForPosLogic(point);
    return cell && cell->canActack() && !isProtected(static_cast<int>(point.x), static_cast<int>(point.y));
}

// The target has to be uncovered, but it need not be the cell that is hit: one attackable,
// uncovered cell in the tool's area is enough. Dynamite on (4, 4) looks at (4, 4), (4, 5), (5, 4)
// and (5, 5).
bool MineMapWorld::canAttackByTool(int tool, const eng::Point& target) const {
    const ToolRule* r = rule(tool);
    const int tx = static_cast<int>(target.x);
    const int ty = static_cast<int>(target.y);
    if (!r || !isInBoard(tx, ty) || isHide(tx, ty)) return false;
    for (int i = r->from; i <= r->to; ++i)
        for (int j = r->from; j <= r->to; ++j) {
            const int x = tx + i;
            const int y = ty + j;
            if (isInBoard(x, y) && canAttack(eng::Point(static_cast<float>(x), static_cast<float>(y))) &&
                !isHide(x, y))
                return true;
        }
    return false;
}

void MineMapWorld::attackByTool(int tool, const eng::Point& target) {
    const ToolRule* r = rule(tool);
    if (!r || !dataMgr) return;
    const int stock = dataMgr->getInventory()->getNumByType(r->itemId);
    if (!canAttackByTool(tool, target) || !canSendMore()) return;
    // With none in stock nothing is used or sent yet. Tool and target are remembered, and the
    // dialog's answer comes back through onDoMissItemListener.
    if (stock < 1) {
        pendingTool = tool;
        pendingToolPos = target;
        if (GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr) {
            dialog->initWithDataMiss({{r->itemId, r->offered}});
            dialog->setEventMissItemListener(this);
        }
        return;
    }
    useTool(tool, target, false, 0);
}

void MineMapWorld::onDoMissItemListener(std::map<std::string, int> missing) {
    const ToolRule* r = rule(pendingTool);
    // Tested again because the board may have changed while the dialog was open.
    if (!r || !canAttackByTool(pendingTool, pendingToolPos)) return;
    auto it = missing.find(r->itemId);
    useTool(pendingTool, pendingToolPos, true, it == missing.end() ? 0 : it->second);
}

// Carries out a use that has already been checked: takes one tool, plays sound and animation,
// hands the use to the server side and then hits the cells.
void MineMapWorld::useTool(int tool, const eng::Point& target, bool boughtWithRuby, int bought) {
    const ToolRule* r = rule(tool);
    if (!r || !dataMgr) return;
    if (tool == 1) {
        addPickaxe(-1);
    } else {
        dataMgr->getInventory()->addItem(r->itemId, -1, true);
    }
    const char* sound = boughtWithRuby && tool >= 3 ? "tools_food_produce" : r->sound;
    CSound::shared()->playEffectById(sound, false);
    if (mineMap)
        EffAnimationAutoRelease::create(r->animation, mineMap->logicToScreen(target + r->animationPoint),
                                        mineMap->getScale());
    const int tx = static_cast<int>(target.x);
    const int ty = static_cast<int>(target.y);
    // In the tutorial this can finish the current step at once, before any cell below has changed.
    sendUseToolAtPos(tx, ty, r->itemId, boughtWithRuby ? 1 : 0, bought);
    eng::log("actackByTool(): Actack at pos %d %d", tx, ty);
    // The target comes first, then the rest of its area, so the cell the player chose is hit
    // before its neighbours.
    std::vector<std::pair<int, int>> cells{{0, 0}};
    for (int i = r->from; i <= r->to; ++i)
        for (int j = r->from; j <= r->to; ++j)
            if (i != 0 || j != 0) cells.emplace_back(i, j);
    for (const auto& [i, j] : cells) {
        const int x = tx + i;
        const int y = ty + j;
        GridContainer* cell = isInBoard(x, y) ? node(x, y) : nullptr;
        if (!cell || !cell->canActack()) continue;
        cell->setVisible(true);
        // Draws the cell as it was before the hit; the flag set after the hit has it drawn anew
        // later.
        cell->updateImage();
        MineGridItem* record = cell->getGridItem();
        record->isAttackedByTool(tool);
        cell->setNeedUpdateImage(true);
        // Run after each hit, so that the marks and active states already include it when the next
        // cell is examined.
        updateMineWorldNotRefresh();
        cell->beHitByTool(tool);
        // Experience is given only for the hit that brings the required number to 0, not for each
        // hit on the way.
        if (record->getNumberRequired() == 0) dataMgr->addExp(record->getExp());
    }
    // The pictures follow 0.2 s later, after the hit has been seen. The callback finds the world
    // through game and holds no pointer to this one, which may be gone by then.
    if (GridContainer* cell = node(tx, ty))
        cell->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([] {
                                                  if (game && game->mineMapWorld)
                                                      game->mineMapWorld->updateMineWorld();
                                              })));
}

void MineMapWorld::effectByTool(int tool, const eng::Point& point) {
    // The previous highlight goes first, so an unknown tool or a hidden cell leaves the board
    // without one.
    removeEffect();
    const ToolRule* r = rule(tool);
    const int px = static_cast<int>(point.x);
    const int py = static_cast<int>(point.y);
    if (!r || isHide(px, py)) return;
    for (int i = r->from; i <= r->to; ++i)
        for (int j = r->from; j <= r->to; ++j) {
            GridContainer* cell = isInBoard(px + i, py + j) ? node(px + i, py + j) : nullptr;
            if (cell && cell->canActack()) cell->addEffect();
        }
}

void MineMapWorld::removeEffect() {
    for (auto& column : grids)
        for (GridContainer* cell : column)
            if (cell) cell->removeEffect();
}

void MineMapWorld::sendUseToolAtPos(int x, int y, const std::string& itemId, int rubyFlag, int bought) {
    // A use paid with ruby took the purchase, not one of the player's tools.
    const ToolUse use{itemId, rubyFlag != 0 ? std::max(1, bought) : 0};
    // In the tutorial each use goes out alone, because a step waits for exactly that command;
    // afterwards uses are gathered into a list.
    if (!isFinishTut()) {
        sendPacket<SendUseToolMineMap>(itemId, x, y, rubyFlag != 0);
        keep(singleUses, use);
        onCallBackTutorial(cmd::kUseToolMineMap);
        return;
    }
    if (!toolBatch) toolBatch = std::make_unique<SendUserListToolMineMap>();
    toolBatch->addUse(itemId, x, y, rubyFlag != 0);
    // batchUses runs in step with toolBatch, one entry per use, so a refused list can be undone
    // use by use.
    batchUses.push_back(use);
    // A use paid with ruby goes out at once, taking the gathered ones with it; otherwise the list
    // goes when it grows past kMaxBatchedUses or updateTime's timer runs out.
    if (rubyFlag == 1 || toolBatch->size() > kMaxBatchedUses) sendListToolUse();
}

void MineMapWorld::sendListToolUse() {
    // No list means nothing is waiting, so callers may call this freely ahead of their own
    // request.
    if (!toolBatch) return;
    toolBatch->putData();
    sendRequest(*toolBatch);
    toolBatch.reset();
    keep(batches, std::move(batchUses));
    // A moved-from vector has no guaranteed content, so it is emptied before the next list begins.
    batchUses.clear();
}

// --- Chests, monsters and drops ---

void MineMapWorld::doGetGiftAt(int x, int y) {
    if (!canSendMore()) return;
    // The uses that uncovered the chest have to reach the server before the request to open it.
    sendListToolUse();
    GridContainer* cell = node(x, y);
    MineGridItem* record = cell ? cell->getGridItem() : nullptr;
    if (!record || !record->isGiftBox()) return;
    // Copied before anything changes: a refusal needs the contents and state the chest had.
    const MineGridItem before = *record;
    // The contents are handed out before the next line empties them.
    addItemToInventory(record->getGifts());
    record->getGifts().clear();
    record->setNumberRequired(0);
    record->updateType();
    --numberGiftLeft;
    // Kept before the request is sent, as its reply takes the front entry.
    keep(chests, ChestOpening{before});
    sendGetGift(x, y);
    cell->setNeedUpdateImage(true);
    updateMineWorld();
}

void MineMapWorld::addItemToInventory(const std::vector<ObjectItemGift>& gifts) {
    if (dataMgr)
        for (const ObjectItemGift& gift : gifts)
            dataMgr->addItemInventory(gift.getItemId(), gift.getCount(), false);
    if (guiMgr && guiMgr->receiveGift) guiMgr->receiveGift->doEffFlyItem();
}

void MineMapWorld::sendGetGift(int x, int y) {
    sendPacket<SendReceiveGiftMineMap>(x, y);
    onCallBackTutorial(cmd::kReceiveGiftMineMap);
}

// Scans the board in the same order as getMonsterType, so entry i of both lists is the same
// monster as long as the board does not change between the calls.
std::vector<GiftObj> MineMapWorld::getMonsterRequire() const {
    std::vector<GiftObj> list;
    for (int x = 0; x < kBoardSide; ++x)
        for (int y = 0; y < kBoardSide; ++y) {
            const MineGridItem* record = gridItems[x][y].get();
            if (record && record->isMonster() && record->isActive())
                list.push_back(GiftObj{record->getFoodRequired(), record->getNumberRequired()});
        }
    return list;
}

std::vector<int> MineMapWorld::getMonsterType() const {
    std::vector<int> kinds;
    for (int x = 0; x < kBoardSide; ++x)
        for (int y = 0; y < kBoardSide; ++y) {
            const MineGridItem* record = gridItems[x][y].get();
            if (record && record->isMonster() && record->isActive())
                kinds.push_back(record->getMonsterKind());
        }
    return kinds;
}

// Each feeding that is sent needs one note, made with the record as it was before the food was
// counted; the reply to sendFeedMonster takes the oldest.
void MineMapWorld::noteFeeding(const MineGridItem& before, int takenFromStorage, int boughtWithRuby) {
    keep(feedings, Feeding{before, takenFromStorage, boughtWithRuby});
}

void MineMapWorld::sendFeedMonster(int x, int y, int count) {
    sendPacket<SendFeedMonsterMineMap>(x, y, count);
    onCallBackTutorial(cmd::kFeedMonsterMineMap);
}

void MineMapWorld::precessReceiveItemDrop(ReceiveDropItemMineMap* drop) {
    if (!drop) return;
    // An empty id or "null" is a valid answer meaning that nothing dropped; the screen is still
    // refreshed.
    const bool nothing = drop->itemId.empty() || drop->itemId == "null";
    if (!nothing && (!CStringUtils::isItemId(drop->itemId) || drop->count <= 0)) {
        eng::log("mine drop with an unusable item id or a count below one, not added");
    } else if (!nothing) {
        // The half cell puts the effect in the middle: a drop at (3, 7) starts from (3.5, 7.5).
        if (effMgr && mineMap)
            effMgr->addEffDropMineMap(mineMap->logicToScreen(eng::Point(static_cast<float>(drop->x) + 0.5f,
                                                                        static_cast<float>(drop->y) + 0.5f)),
                                      drop->itemId, drop->count, 0.1f, nullptr, 0);
        if (dataMgr) dataMgr->addItemInventory(drop->itemId, drop->count, false);
    }
    if (GuiMineMain* screen = hud()) screen->refresh();
}

bool MineMapWorld::canTackeEffect(int x, int y) const {
    const MineGridItem* record = isInBoard(x, y) ? getGridItem(x, y) : nullptr;
    return record && record->isDat();
}

bool MineMapWorld::isDatAt(int x, int y) const {
    return canTackeEffect(x, y);
}

bool MineMapWorld::isWallAt(int x, int y) const {
    const MineGridItem* record = isInBoard(x, y) ? getGridItem(x, y) : nullptr;
    return record && record->isWall();
}

// --- Replies ---

namespace {
// These are the seven commands handled by the switch in onListenerNetwork; a new case there needs
// its command here as well.
const ListenedCommands& kListened = ListenedCommands::declare(
    "MineMapWorld", ReplySocket::game,
    {cmd::kGetDataMineMap, cmd::kUseToolMineMap, cmd::kFeedMonsterMineMap, cmd::kUseListToolMineMap,
     cmd::kReceiveGiftMineMap, cmd::kFinishMineMap, cmd::kDropItemMineMap});
}  // namespace

const ListenedCommands& MineMapWorld::listenedCommands() const {
    return kListened;
}

bool MineMapWorld::onListenerNetwork(int command, const char* payload, int length) {
    // Returns false only when the feature is closed or the command is not one of its own; a
    // dropped or refused reply still counts as handled.
    if (!ConfigBuild::checkFeaturesOpen()) return false;
    // Each answer settles the oldest request of its kind in flight; one to none would lay a map, open
    // a chest or use a tool nobody asked for, and is dropped.
    const bool inFlight = command == cmd::kGetDataMineMap       ? !dataRequests.empty()
                          : command == cmd::kUseToolMineMap     ? !singleUses.empty()
                          : command == cmd::kFeedMonsterMineMap ? !feedings.empty()
                          : command == cmd::kUseListToolMineMap ? !batches.empty()
                          : command == cmd::kReceiveGiftMineMap ? !chests.empty()
                          : command == cmd::kFinishMineMap      ? finishesInFlight > 0
                                                                : true;
    if (!inFlight) {
        eng::log("mine reply %d answers no request, dropped", command);
        return true;
    }
    // A body shorter than its fields is dropped (readReply logs it) and, like a refusal, gives back
    // what its request took.
    switch (command) {
        case cmd::kGetDataMineMap:
            receiveMapData(payload, length);
            return true;
        case cmd::kUseToolMineMap:
        case cmd::kFeedMonsterMineMap:
        case cmd::kUseListToolMineMap: {
            ReceiveGeneral reply(payload, length);
            // An unreadable reply is treated like a refusal, so each reply that gets this far
            // removes one entry, whichever way it went.
            if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() != 0) {
                refused(command);
            } else if (command == cmd::kUseToolMineMap && !singleUses.empty()) {
                singleUses.pop_front();
            } else if (command == cmd::kFeedMonsterMineMap && !feedings.empty()) {
                feedings.pop_front();
            } else if (command == cmd::kUseListToolMineMap && !batches.empty()) {
                batches.pop_front();
            }
            return true;
        }
        case cmd::kReceiveGiftMineMap: {
            ReceiveGiftMineMap reply(payload, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() != 0) {
                refused(command);
                return true;
            }
            if (!chests.empty()) chests.pop_front();
            // Pickaxes are only ever given: a count below none takes none.
            if (reply.count < 0) eng::log("mine map gift of %d pickaxes, refused", reply.count);
            if (GuiEndMineMapAnnounce* popup = guiMgr ? guiMgr->endMineMapAnnounce : nullptr) {
                popup->setNumProduct(std::max(0, reply.count));
                popup->show();
            }
            return true;
        }
        case cmd::kFinishMineMap: {
            // Counted down before the body is read, because a refusal settles the request just as
            // a success does.
            --finishesInFlight;
            ReceiveFinishMineMap reply(payload, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() != 0) {
                refused(command);
                return true;
            }
            // The finished map leaves the board before the next arrival time is taken over.
            clearMap();
            processReceiveFinish(&reply);
            return true;
        }
        case cmd::kDropItemMineMap: {
            ReceiveDropItemMineMap drop(payload, length);
            if (!readReply(drop, ReplyBody::wholeOrRefused)) return true;
            if (drop.getErrorCode() != 0) {
                eng::log("mine drop not applied (error %d)", drop.getErrorCode());
                return true;
            }
            precessReceiveItemDrop(&drop);
            return true;
        }
        default:
            return false;
    }
}

void MineMapWorld::receiveMapData(const char* payload, int length) {
    // Made on the heap because lastMapData keeps it after this call; the refusal path deletes it
    // itself.
    auto* reply = new ReceiveMineMapData(payload, length);
    const bool read = readReply(*reply, ReplyBody::wholeOrRefused);
    if (!read || reply->getErrorCode() != 0) {
        if (read) eng::log("mine map data not applied (error %d)", reply->getErrorCode());
        delete reply;
        refused(cmd::kGetDataMineMap);
        return;
    }
    // The price is dropped with its entry: the call was accepted, so nothing is left to return.
    if (!dataRequests.empty()) dataRequests.pop_front();
    lastMapData.reset(reply);
    // The cells are not laid here; the flag tells initMapData that a newer map waits.
    hasNewData = true;
    if (GameWorld* world = game ? game->world : nullptr) {
        world->initTrainGate(reply->gateBuildSince);
        TrainGate* gate = world->getTrainGate();
        if (gate && gate->isDoneBuild()) initData(reply);
    }
    if (GuiMineMain* screen = hud()) screen->checkHasCurrentMap();
}

void MineMapWorld::giveBack(const ToolUse& use) {
    if (!dataMgr) return;
    // A tool from stock simply comes back.
    if (use.bought == 0) {
        dataMgr->addItemInventory(use.tool, 1, false);
        return;
    }
    // The purchase did not go through: what was bought goes, and the ruby is the server's again.
    const int extra = use.bought - 1;
    const int stock = dataMgr->getNumItemInventory(use.tool);
    if (extra > 0) dataMgr->addItemInventory(use.tool, -std::min(extra, std::max(0, stock)), false);
    askBalance(Balance::ruby);
}

// Finds the cell by the position stored in the saved record. If the board has no record there any
// more, nothing is restored.
void MineMapWorld::restoreCell(const MineGridItem& before) {
    const int x = static_cast<int>(before.getPosLogic().x);
    const int y = static_cast<int>(before.getPosLogic().y);
    MineGridItem* record = getGridItem(x, y);
    if (!record) return;
    *record = before;
    if (GridContainer* cell = node(x, y)) cell->setNeedUpdateImage(true);
    updateMineWorld();
}

void MineMapWorld::refused(int command) {
    // Undoes the oldest request of the command and removes its entry, so later replies still
    // match. With an empty queue there is nothing to undo.
    eng::log("mine command %d refused by the server", command);
    switch (command) {
        case cmd::kGetDataMineMap: {
            const int price = dataRequests.empty() ? 0 : dataRequests.front();
            if (!dataRequests.empty()) dataRequests.pop_front();
            // Only a paid call has a price; the ruby comes back and the paid state is lifted, so
            // the player can call again.
            if (price > 0) {
                if (dataMgr) dataMgr->addXu(price);
                if (callNowState == kCallPaid) callNowState = kCallNone;
            }
            break;
        }
        case cmd::kUseToolMineMap:
            if (!singleUses.empty()) {
                giveBack(singleUses.front());
                singleUses.pop_front();
            }
            if (GuiMineMain* screen = hud()) screen->refresh();
            break;
        case cmd::kUseListToolMineMap:
            if (!batches.empty()) {
                for (const ToolUse& use : batches.front()) giveBack(use);
                batches.pop_front();
            }
            if (GuiMineMain* screen = hud()) screen->refresh();
            break;
        case cmd::kReceiveGiftMineMap:
            if (!chests.empty()) {
                // Copied out first, because pop_front destroys the entry that a reference would
                // point to.
                const MineGridItem before = chests.front().before;
                chests.pop_front();
                // The chest was not opened: its contents go back into it, the experience excepted.
                if (dataMgr)
                    for (const ObjectItemGift& gift : before.getGifts())
                        if (gift.getItemId() != "exp")
                            dataMgr->addItemInventory(gift.getItemId(), -gift.getCount(), false);
                ++numberGiftLeft;
                restoreCell(before);
                if (GuiMineMain* screen = hud()) screen->refreshGiftBox();
            }
            break;
        case cmd::kFeedMonsterMineMap:
            if (!feedings.empty()) {
                const Feeding feeding = feedings.front();
                feedings.pop_front();
                // Food from storage is returned as an item, while for food bought with ruby the
                // balance is asked from the server.
                if (dataMgr && feeding.taken > 0)
                    dataMgr->addItemInventory(feeding.before.getFoodRequired(), feeding.taken, false);
                if (feeding.bought > 0) askBalance(Balance::ruby);
                restoreCell(feeding.before);
            }
            break;
        case cmd::kFinishMineMap:
            // The map is still the server's current one: its data brings the train back.
            sendGetDataMineMap(false, true);
            break;
        default:
            break;
    }
}

// --- Tutorial ---

void MineMapWorld::readTutConfig() {
    tutSteps.clear();
    if (!config) return;
    std::unique_ptr<ConfigTable> table = config->readMineMapTutConfig();
    if (!table) return;
    const int count = static_cast<int>(table->size());
    // Sized by the row count and filled with empty steps first, so a skipped row leaves a blank
    // step and does not shift the ones after it.
    tutSteps.assign(static_cast<size_t>(count), ConfigTutorialMineMap());
    for (const auto& [key, row] : *table) {
        const int number = textToInt(key);
        // Row numbers start at 1 and list places at 0: of 12 rows, row 3 goes to place 2, and a
        // row 13 is skipped.
        if (number < 1 || number > count) {
            eng::log("mine tutorial: row \"%s\" is not a step 1..%d, skipped", key.c_str(), count);
            continue;
        }
        ConfigTutorialMineMap step;
        step.stepNumber = number;
        step.idStep = cellInt(&row, "id_step");
        step.type = cellInt(&row, "type");
        step.textIntro = cellText(&row, "text_intro");
        step.animation = cellText(&row, "animation");
        step.cmdAction = cellInt(&row, "cmd_action");
        step.titleTut = cellText(&row, "title_tut");
        step.exp = cellInt(&row, "exp");
        step.gold = cellInt(&row, "gold");
        step.posMap = parsePosition(cellText(&row, "pos_map"));
        step.keyAnimation = parseMovement(cellText(&row, "key_animation"));
        step.numAction = cellInt(&row, "num_action");
        step.typeIdAction = cellInt(&row, "type_id_action");
        step.typeModelAction = cellText(&row, "type_model_action");
        tutSteps[static_cast<size_t>(number - 1)] = step;
    }
}

void MineMapWorld::startTut() {
    if (isFinishTut()) return;
    // stepRunning keeps the repeated calls from updateMineWorld from starting a step that is
    // already on screen.
    if (mineMap && mineMap->isVisible() && !stepRunning) doStep();
}

void MineMapWorld::doStep() {
    if (tutStep >= 0 && tutStep < static_cast<int>(tutSteps.size())) doStep(tutStep);
}

void MineMapWorld::doStep(int index) {
    hideContexts();
    if (index < 0 || index >= static_cast<int>(tutSteps.size())) return;
    const ConfigTutorialMineMap& step = tutSteps[static_cast<size_t>(index)];
    // Leaves before stepRunning is set, so startTut can try the same step again later.
    if (!isReadyDoStep(index)) return;
    stepRunning = true;
    if (GameWorld* world = game ? game->world : nullptr)
        if (Model* model = world->getModelByPosLogic(step.posMap, false)) model->setTouchable(true);
    GuiIntroduceMineMap* screen = overlay();
    if (!screen) return;
    switch (step.type) {
        case 1:
            screen->initWithTutNpc(step);
            break;
        case 2:
            screen->initWithTutMov(step);
            break;
        case 3: {
            // (-1, -1) stands for no target and is passed on when the step's command is none of
            // these three.
            eng::Point target(-1, -1);
            if (step.cmdAction == cmd::kReceiveGiftMineMap)
                target = getGiftPos();
            else if (step.cmdAction == cmd::kFeedMonsterMineMap)
                target = getMonsterTutPos();
            else if (step.cmdAction == cmd::kUseToolMineMap)
                target = getGridTutPos();
            screen->initWithTutAction(step, target);
            break;
        }
        default:
            break;
    }
}

bool MineMapWorld::isReadyDoStep(int index) const {
    // Places count from 0, so these are rows 6 and 9 of the table. They wait until an uncovered
    // monster or an uncovered, unprotected chest exists; the other steps start at once.
    if (index == 5) return isReadyStepMonster();
    if (index == 8) return isReadyStepGiftBox();
    return true;
}

bool MineMapWorld::isReadyStepMonster() const {
    const eng::Point p = getMonsterTutPos();
    return p.x >= 0 && p.y >= 0;
}

bool MineMapWorld::isReadyStepGiftBox() const {
    const eng::Point p = getGiftPos();
    return p.x >= 0 && p.y >= 0;
}

eng::Point MineMapWorld::getGridTutPos() const {
    // The last match wins, the one with the highest x and then the highest y: of (2, 7) and (4, 1)
    // it returns (4, 1). getMonsterTutPos and getGiftPos choose the same way.
    eng::Point found(-1, -1);
    for (int x = 0; x < mapSize; ++x)
        for (int y = 0; y < mapSize; ++y) {
            const GridContainer* cell = node(x, y);
            const MineGridItem* record = cell ? cell->getGridItem() : nullptr;
            if (record && record->isDat() && !cell->isHide())
                found = eng::Point(static_cast<float>(x), static_cast<float>(y));
        }
    return found;
}

eng::Point MineMapWorld::getMonsterTutPos() const {
    eng::Point found(-1, -1);
    for (int x = 0; x < mapSize; ++x)
        for (int y = 0; y < mapSize; ++y) {
            const GridContainer* cell = node(x, y);
            const MineGridItem* record = cell ? cell->getGridItem() : nullptr;
            if (record && record->isMonster() && !cell->isHide())
                found = eng::Point(static_cast<float>(x), static_cast<float>(y));
        }
    return found;
}

eng::Point MineMapWorld::getGiftPos() const {
    eng::Point found(-1, -1);
    for (int x = 0; x < mapSize; ++x)
        for (int y = 0; y < mapSize; ++y) {
            const GridContainer* cell = node(x, y);
            const MineGridItem* record = cell ? cell->getGridItem() : nullptr;
            // A chest beside an active monster cannot be opened yet, so the tutorial does not
            // point at it.
            if (record && record->isGiftBox() && !cell->isHide() && !cell->isProtected())
                found = eng::Point(static_cast<float>(x), static_cast<float>(y));
        }
    return found;
}

void MineMapWorld::onCallBackTutorial(int command) {
    if (isFinishTut()) return;
    // Called when a request is sent, not when it is answered; commands the current step does not
    // wait for change nothing.
    if (tutSteps[static_cast<size_t>(std::max(0, tutStep))].cmdAction == command) doAddBonus();
}

void MineMapWorld::doAddBonus() {
    GuiIntroduceMineMap* screen = overlay();
    const eng::Point from = screen ? screen->getPosImageGift() : eng::Point();
    bool flying = false;
    // Only the bonus step has something to fly. The effect gets this object as its listener, and
    // onListenerEvent then moves on to the next step.
    if (tutStep == pickaxeBonusStep && PICK_AXE_TUT > 0 && effMgr) {
        effMgr->addEffHarvest(from, "tool_pickaxe", PICK_AXE_TUT, 0.2f, this, 0);
        flying = true;
    }
    finishStep();
    // With an effect under way the step must not advance here too, or one bonus would skip a step.
    if (!flying) doNextStep();
    if (GuiMineMain* hudScreen = hud()) hudScreen->refresh();
}

void MineMapWorld::onListenerEvent() {
    doNextStep();
}

void MineMapWorld::finishStep() {
    if (GuiIntroduceMineMap* screen = overlay()) screen->finishStep();
    // From here on startTut may begin a step again.
    stepRunning = false;
}

void MineMapWorld::doNextStep() {
    hideContexts();
    // Raised before it is sent, so the server stores the step to be done next, not the one just
    // finished.
    ++tutStep;
    if (GuiMineMain* screen = hud()) screen->refresh();
    sendStepTut();
    if (guiMgr && guiMgr->shop) guiMgr->shop->offShop();
    // If the new step is not ready, doStep returns without effect and a later updateMineWorld
    // starts it.
    if (!isFinishTut()) doStep(tutStep);
}

void MineMapWorld::sendStepTut() {
    sendPacket<SendStepTutMineMap>(tutStep);
}
