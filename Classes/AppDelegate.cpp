/*
 * Ties the engine's application events to the game's global managers and shared services. Launch
 * sets up the view, the native handlers and the screen scale before it builds and runs the first
 * scene. Going to the background flags the session and starts the notifications; coming back
 * cancels them and, once connected, either logs in or resumes the session. The destructor takes
 * down the managers first and the shared singletons after them.
 */
#include "AppDelegate.h"

#include "Animation/FlashAnimationMgr.h"
#include "CDialog.h"
#include "CNotification.h"
#include "CSound.h"
#include "DebugMsgNetwork.h"
#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/InputHandler.h"
#include "Game/Model.h"
#include "Game/ObjectPoolMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/RenderingSurface.h"
#include "HelloWorld.h"
#include "LayerMgr.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "ResMgr/ResMgr.h"
#include "SingletonBase.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/http/HttpClient.h"
#include "engine/node/Scene.h"
#include "engine/texture/Texture2D.h"
#include "engine/touch/Touch.h"

namespace eng {
Application* createApplication() {
    return new AppDelegate();
}
}  // namespace eng

namespace {
// Takes the pointer by reference so that the global itself becomes null, and later teardown code
// that tests it does not see a deleted object. A global that was never set is fine, as deleting
// null does nothing.
template <class T>
void deleteGlobal(T*& global) {
    delete global;
    global = nullptr;
}
}  // namespace

AppDelegate::~AppDelegate() {
    deleteGlobal(game);  // and `utility`, which the session made
    deleteGlobal(resMgr);
    deleteGlobal(config);
    deleteGlobal(objectPoolMgr);
    deleteGlobal(animationMgr);
    deleteGlobal(dataMgr);
    deleteGlobal(guiMgr);
    deleteGlobal(friendMgr);
    deleteGlobal(effMgr);
    deleteGlobal(npcOrderMgr);
    deleteGlobal(tutorialMgr);
    deleteGlobal(debugMsgNetwork);
    deleteGlobal(layerMgr);
    deleteGlobal(giftCodeMgr);
    // Runs after the managers are gone, so their destructors can still reach registered
    // singletons.
    SingletonBase::destroyAll();
    eng::HttpClient::destroyInstance();
    GALogSender::destroyInstance();
}

// The farm's own pick: a pet or a visitor walking in front of a building takes its touch.
const eng::Node* AppDelegate::touchTargetAt(const eng::Point& at) {
    if (!inputHandler) return nullptr;
    // A stand-alone touch carrying the point in both view and UI coordinates lets the input
    // handler pick a model without a real touch event.
    eng::Touch probe(-1);
    probe.setTouchInfo(at, eng::Director::getInstance()->convertToUI(at));
    return inputHandler->modelForTouch(&probe);
}

bool AppDelegate::touchAreaOf(const eng::Node* node, eng::Rect& area) {
    // The cast gives null for a null node or one that is not a Model; the answer is then false and
    // the area is left as it was.
    const Model* model = dynamic_cast<const Model*>(node);
    return model && InputHandler::touchAreaOf(model, area);
}

const eng::Node* AppDelegate::unsettledScreen() {
    return RenderingSurface::unsettledIn(eng::Director::getInstance()->getRunningScene());
}

bool AppDelegate::onLaunchFinished() {
    eng::log("applicationDidFinishLaunching");
    eng::Director* director = eng::Director::getInstance();
    director->setGLView(eng::GLView::getShared());
    CDialog::registerNatives();
    // Comes before the first scene is built, so that its layout can use the scale.
    ScreenUtils::share()->setupScreenScale();
    GameConfig::shared();
    if (!GameConfig::shared()->isReleaseGame()) director->setDisplayStats(true);
    director->setAnimationInterval(0.025);
    director->setDefaultValues();
    eng::Scene* root = HelloWorld::scene();
    eng::Texture2D::setDefaultAlphaPixelFormat(eng::PixelFormat::RGBA8888);
    // Drops what an earlier run may have left from onEnterBackground, which starts notifications
    // each time the game is left.
    CNotification::shared()->cancelAll();
    director->runWithScene(root);
    return true;
}

void AppDelegate::onEnterBackground() {
    eng::log("applicationDidEnterBackground");
    // The session may not exist yet when the game is left early.
    if (game) {
        game->inBackground = true;
        game->continueLoadDone = true;
    }
    ChatMgr::share()->clean();
    CNotification::shared()->startNotification();
    eng::Director::getInstance()->stopAnimation();
    CSound::shared()->onEnterBackground();
}

void AppDelegate::onEnterForeground() {
    CNotification::shared()->cancelAll();
    eng::Director::getInstance()->startAnimation();
    CSound::shared()->onResumeFromBackground();
    // Before there is a session and a connection, nothing more is resumed, and the payment flags
    // below keep their values for a later return.
    if (!game || !SocketClientMgr::shared()->getQelClient()->isDoConnection()) return;
    if (!game->loggedIn) {
        // The background flag stays set on this path: no keep-alive until the next clean.
        game->sendLogin();
        return;
    }
    game->inBackground = false;
    eng::log("Back Home!!");
    ExchangePaymentObject* payment = ExchangePaymentObject::share();
    // Coming back from the store, marked by CDialog::sendBuyItemGooglePlay, skips backHome. The
    // next line clears the mark, so it covers one return only.
    if (!payment->returningFromPayment && friendMgr) friendMgr->backHome();
    payment->returningFromPayment = false;
    if (payment->showProcessingOnReturn && guiMgr && guiMgr->textInfo) {
        guiMgr->textInfo->setTextDetail(CCLocalizedString("txt_system_processing", ""), 0);
        guiMgr->textInfo->show();
        // Cleared only once the text has been shown; if the GUI is not there yet, the request
        // waits for a later return.
        payment->showProcessingOnReturn = false;
    }
}
