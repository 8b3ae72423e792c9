/*
 * Covers the screen with a grid of cloud pieces that scatter outwards, and cycles a tip text at
 * the bottom afterwards. The pieces and the label are built once, hidden, by the constructor.
 * After that, show() puts the pieces back in place, sends them flying and restarts the clock that
 * updateTime() reads to fade tips in and out. The piece grid is one flat array stored column by
 * column, and a piece whose picture failed to load stays null in it.
 */
#include "Game/MineBox/MineMapLoading.h"

#include <cstdlib>
#include <string>

#include "Game.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Gui/CScaleSprite.h"
#include "LayerMgr.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/node/Layer.h"

MineMapLoading* MineMapLoading::_instance = nullptr;

namespace {
// This picture gives both the grid step and the pieces: the step is kPieceScale (0.4) of its width
// and height.
constexpr const char* kPiece = "mineMap/may2.png";
constexpr float kPieceScale = 0.4f;
// Pieces end this many piece sizes beyond the grid.
constexpr int kOutside = 3;

// Tip numbers start at 1, while tipIndex starts at 0, so runText passes tipIndex + 1.
std::string tipText(int number) {
    const std::string key = "text_mine_map_monster_tip_talk_" + std::to_string(number);
    return CCLocalizedString(key.c_str(), "");
}

bool mineShown() {
    MineMapWorld* world = game ? game->mineMapWorld : nullptr;
    return world && world->getMineMap() && world->getMineMap()->isVisible();
}
}  // namespace

// The constructor builds the whole layer before _instance is assigned, so nothing called from
// creatMineMap may come back here: it would start a second construction.
MineMapLoading* MineMapLoading::getInstane() {
    if (!_instance) {
        _instance = new MineMapLoading();
        _instance->autoDestroy();
    }
    return _instance;
}

void MineMapLoading::destroy() {
    delete _instance;
    _instance = nullptr;
}

MineMapLoading::MineMapLoading() {
    creatMineMap();
}

MineMapLoading::~MineMapLoading() {
    if (loadingLayer) loadingLayer->removeFromParent();
}

void MineMapLoading::creatMineMap() {
    if (CScaleSprite* probe = CScaleSprite::create(kPiece)) {
        pieceWidth = kPieceScale * probe->getWidth();
        pieceHeight = kPieceScale * probe->getHeight();
    }
    // With no picture the sizes are still 0, and the divisions below need at least 1.
    if (pieceWidth < 1) pieceWidth = 1;
    if (pieceHeight < 1) pieceHeight = 1;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float hw = visible.width / 2;
    const float hh = visible.height / 2;
    loadingLayer = eng::Layer::create();
    if (Layer* top = layerMgr ? layerMgr->getLayerByIndex(5) : nullptr) top->addChild(loadingLayer);
    // Enough columns to pass both edges. With a width of 960 and a step of 100, 2 * (4.8 + 1) =
    // 11.6 is cut to 11, plus 1 gives 12; resetPosition then centres them from x = -120 to x =
    // 980.
    numColumns = static_cast<int>(2 * (hw / pieceWidth + 1)) + 1;
    numRows = static_cast<int>(2 * (hh / pieceHeight + 1)) + 1;
    pieces.assign(static_cast<size_t>(numColumns) * numRows, nullptr);
    for (int i = 0; i < numColumns; ++i)
        for (int j = 0; j < numRows; ++j) {
            CScaleSprite* piece = CScaleSprite::create(kPiece);
            if (!piece) continue;
            loadingLayer->addChild(piece);
            pieces[static_cast<size_t>(i) * numRows + j] = piece;
        }
    tipLabel = LabelBM::create(tipText(static_cast<int>(lrand48() % 3) + 1).c_str(), FONT_OUTLINE_SMALL, -1,
                               eng::TextHAlignment::Center);
    if (tipLabel) {
        loadingLayer->addChild(tipLabel);
        // The label waits one screen width left of the view until runText centres it.
        tipLabel->setPosition(eng::Point(-visible.width, tipLabel->getHeight()));
    }
    loadingLayer->setVisible(false);
}

eng::Sprite* MineMapLoading::getPiece(int column, int row) const {
    if (column < 0 || row < 0 || column >= numColumns || row >= numRows) return nullptr;
    return pieces[static_cast<size_t>(column) * numRows + row];
}

// resetPosition has to come before runHide, because it stops the running actions and would cancel
// the new flight.
void MineMapLoading::show() {
    resetPosition();
    runHide();
    tipIndex = static_cast<int>(lrand48() % kTips);
    if (loadingLayer) loadingLayer->setVisible(true);
    if (MineMapWorld* world = game ? game->mineMapWorld : nullptr) world->startTut();
    elapsed = 0;
    startTime = static_cast<int>(GameClock::now());
}

void MineMapLoading::setVisible(bool visible) {
    if (loadingLayer) loadingLayer->setVisible(visible);
}

void MineMapLoading::resetPosition() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float hw = visible.width / 2;
    const float hh = visible.height / 2;
    for (int i = 0; i < numColumns; ++i)
        for (int j = 0; j < numRows; ++j)
            if (eng::Sprite* piece = getPiece(i, j)) {
                piece->stopAllActions();
                piece->setPosition(
                    eng::Point((i - numColumns / 2) * pieceWidth + hw, (j - numRows / 2) * pieceHeight + hh));
            }
}

// With 12 columns, x is out below -3 or above 15; -3 and 15 themselves are still in.
bool MineMapLoading::isOutVisible(int x, int y) const {
    return x < -kOutside || x > numColumns + kOutside || y < -kOutside || y > numRows + kOutside;
}

void MineMapLoading::runHide() {
    const int ci = numColumns / 2;
    const int cj = numRows / 2;
    for (int i = 0; i < numColumns; ++i)
        for (int j = 0; j < numRows; ++j) {
            eng::Sprite* piece = getPiece(i, j);
            if (!piece) continue;
            // The centre piece goes the way of its right-hand neighbour.
            const int di = (i == ci && j == cj) ? 1 : i - ci;
            const int dj = j - cj;
            // Goes outwards in whole multiples of the piece's offset from the centre. In the
            // centre row of 12 columns, column 8 has di = 2, so k stops at 5, at column 16. The
            // loop ends because di and dj are never both 0.
            int k = 1;
            while (!isOutVisible(di * k + ci, dj * k + cj)) ++k;
            const eng::Point target(static_cast<float>(static_cast<int>((di * k + ci) * pieceWidth)),
                                    static_cast<float>(static_cast<int>((dj * k + cj) * pieceHeight)));
            piece->runAction(eng::MoveTo::create(kFlyTime, target));
        }
}

// Counts on a call in every second: a tip fades in at 2, 22, 42 and out at 7, 27, 47. A second
// without a call loses that fade.
void MineMapLoading::updateTime() {
    elapsed = static_cast<int>(GameClock::now()) - startTime;
    if (elapsed % 20 == 2) runText();
    if (elapsed % 20 == 7 && tipLabel) tipLabel->runAction(eng::FadeTo::create(2.0f, 0));
}

void MineMapLoading::runText() {
    if (!mineShown() || !tipLabel) return;
    tipIndex = (tipIndex + 1) % kTips;
    tipLabel->setText(tipText(tipIndex + 1).c_str());
    tipLabel->setOpacity(0);
    tipLabel->setPositionX(eng::Director::getInstance()->getVisibleSize().width / 2);
    tipLabel->runAction(eng::FadeTo::create(2.0f, 255));
}
