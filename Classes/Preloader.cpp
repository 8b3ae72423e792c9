/*
 * Takes the game from an empty screen to a server connection. creatPreload builds the widgets, and
 * the configuration request is sent by onEnter in a release game or by the login button otherwise.
 * The answer reaches finishCheckMaintain, which either stops on a maintenance notice or goes on to
 * preloadAssets. The asset loader then reports back through onLoadingProcess and
 * onFinishLoadAssets, and the latter starts the connection. A failed or malformed answer does not
 * stop the start-up; its settings are just not applied.
 */
#include "Preloader.h"

#include <rapidjson/document.h>

#include <cctype>
#include <ctime>

#include "CDialog.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/Hud/GuiDialog.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "ResMgr/AssetLoader.h"
#include "Utility/BoundedJson.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

// Made with new and never deleted here, so no destructor runs at exit and static objects torn down
// late can still use the reference.
Preloader& preloader = *new Preloader();

namespace {

constexpr const char* kArea = "AREA_LEVEL_";
constexpr const char* kDevServer = "127.0.0.1";
constexpr int kConnectTimeoutSeconds = 5;

using Json = rapidjson::Value;

// HasMember is asked first because rapidjson's operator[] asserts on a key that is not there.
bool isText(const Json& object, const char* key) {
    return object.HasMember(key) && object[key].IsString();
}
bool isInt(const Json& object, const char* key) {
    return object.HasMember(key) && object[key].IsInt();
}
bool isBoolOrAbsent(const Json& object, const char* key) {
    return !object.HasMember(key) || object[key].IsBool();
}

// These codes are both the keys in the JSON maps and the names handed to setActiveProvider and
// setActiveSmsProvider.
const char* const kProviders[] = {"VTT", "VNP", "VMS"};

// A provider map is absent, or an object whose three providers are all booleans.
bool isProviderMap(const Json& store, const char* key) {
    if (!store.HasMember(key)) return true;
    const Json& map = store[key];
    if (!map.IsObject()) return false;
    // A map that is present must be complete: one with VTT and VNP but no VMS makes the whole
    // answer malformed.
    for (const char* code : kProviders)
        if (!map.HasMember(code) || !map[code].IsBool()) return false;
    return true;
}

bool isAddress(const Json& doc, const char* key) {
    return doc.HasMember(key) && doc[key].IsObject() && isText(doc[key], "ip") && isInt(doc[key], "port");
}

// The seasonal events' switches: the Christmas event absent, or whether it runs and the seconds left to
// exchange candy; the lucky-money event absent or a boolean.
bool isSeasonalSwitch(const Json& doc) {
    if (!isBoolOrAbsent(doc, "horseEvent")) return false;
    if (!doc.HasMember("noelEvent")) return true;
    const Json& noel = doc["noelEvent"];
    return noel.IsObject() && noel.HasMember("running") && noel["running"].IsBool() &&
           isInt(noel, "exchangeSeconds");
}

// Every member the game reads is present and of the type it reads.
bool isWellFormed(const Json& doc) {
    if (!doc.IsObject() || !isInt(doc, "man") || !isText(doc, "txt")) return false;
    // With man at 1 or more only txt is read afterwards, so an answer of just man 1 and a text
    // passes without any addresses.
    if (doc["man"].GetInt() >= 1) return true;
    if (!isAddress(doc, "store") || !isAddress(doc, "chat")) return false;
    const Json& store = doc["store"];
    for (const char* key : {"customPayment", "vuri", "smsVuri", "canVote", "atm", "pcard"})
        if (!isBoolOrAbsent(store, key)) return false;
    if (!isProviderMap(store, "mcard") || !isProviderMap(store, "sms")) return false;
    if (!isSeasonalSwitch(doc)) return false;
    return !doc.HasMember("country") || doc["country"].IsString();
}

// Needs a document that passed isWellFormed, because members are read here without testing their
// type. An optional member that is absent leaves its setting as it was.
void applyConfiguration(const Json& doc) {
    GameConfig* settings = GameConfig::shared();
    ExchangePaymentObject* payment = ExchangePaymentObject::share();
    const Json& store = doc["store"];
    const Json& chat = doc["chat"];
    settings->setIpServerAndPot(store["ip"].GetString(), store["port"].GetInt());
    eng::log("ipserver and port %s %d", settings->getServerIp().c_str(), settings->getServerPort());
    settings->setIpServerAndPortChat(chat["ip"].GetString(), chat["port"].GetInt());
    eng::log("%s %d ip and port chat", settings->getIpServerChat().c_str(), settings->getPortServerChat());
    if (store.HasMember("customPayment")) payment->setDealingPayment(store["customPayment"].GetBool());
    if (store.HasMember("mcard"))
        for (const char* code : kProviders) payment->setActiveProvider(code, store["mcard"][code].GetBool());
    if (store.HasMember("vuri")) payment->setCanPayVuri(store["vuri"].GetBool());
    if (store.HasMember("smsVuri")) payment->setCanPaySmsVuri(store["smsVuri"].GetBool());
    // The vote switch is skipped while there is no game object to take it.
    if (store.HasMember("canVote") && game) game->setCanVoteTillora(store["canVote"].GetBool());
    if (store.HasMember("sms"))
        for (const char* code : kProviders) payment->setActiveSmsProvider(code, store["sms"][code].GetBool());
    if (store.HasMember("atm")) payment->setActiveProvider("atm", store["atm"].GetBool());
    if (store.HasMember("pcard")) payment->setActiveProvider("PC", store["pcard"].GetBool());
    if (doc.HasMember("noelEvent"))
        NoelEventMgr::shared()->checkEventValid(doc["noelEvent"]["running"].GetBool(),
                                                doc["noelEvent"]["exchangeSeconds"].GetInt());
    if (doc.HasMember("horseEvent")) EventHorse2014::share()->checkEventValid(doc["horseEvent"].GetBool());
    // Without a country, the language, the store type and the tracker below are left alone.
    if (!doc.HasMember("country")) return;

    std::string country = doc["country"].GetString();
    int storeType = utility->getStoreTypeByCountry(country);
    int language = utility->getLanguageByCountry(country);
    ConfigBuild::setLanguageVersion(language);
    CCLocalizedString("", "", true);
    settings->setStoreType(storeType);
    eng::log("store lang %d %d", storeType, language);
    // Language 1 shares one tracker name; with another language the name ends in the country text
    // exactly as received.
    GALogSender::initQelTracker(language == 1 ? "tillora_inter" : "tillora_" + country);
}

}  // namespace

Preloader::Preloader() = default;

Preloader::~Preloader() = default;

void Preloader::creatPreload(::Layer* parent) {
    // Sized to the window, which exists only now; a second start-up in the process starts afresh.
    removeAllChildren();
    init();
    setVisible(true);
    // removeAllChildren has dropped the nodes these pointers named, so they are cleared before the
    // init methods fill them again. In a release game loginButton stays null, which hideBtnSignIn
    // allows for.
    loginButton = nullptr;
    loadingLabel = nullptr;
    progressBar = nullptr;
    progressFrame = nullptr;
    // Dropping the loader makes preloadAssets create a new one, which starts with an empty pack
    // list and zero counts.
    assetLoader = nullptr;
    std::string png = ScreenUtils::fileFull("loading.png");
    eng::Texture2D* texture = Utility::createTexture(png.c_str());
    // initLoading creates indicator.png by frame name, so the sheet's frames are registered before
    // it runs.
    if (texture)
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ScreenUtils::fileFull("loading.plist"),
                                                                      texture);

    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    CScaleSprite* picture = CScaleSprite::create("preloader.png");
    if (picture) {
        picture->setAnchorPoint(eng::Point(0.5f, 0.5f));
        addChild(picture);
        eng::Size size = picture->getContentSize();
        // The larger ratio makes the picture cover the window and overflow on the other axis: 1000
        // x 500 in a 1200 x 900 window scales by max(1.2, 1.8) = 1.8, giving 1800 x 900. An empty
        // picture is left unscaled to avoid dividing by zero.
        if (size.width > 0 && size.height > 0)
            picture->setScale(std::max(visible.width / size.width, visible.height / size.height));
        picture->setPosition(eng::Point(visible.width / 2, visible.height / 2));
    }
    parent->addChild(this);
    setTouchEnabled(false);
    initLoading();
    // onEnter tests the same switch the other way round, so the request is started either by
    // entering the scene or by the button, not by both.
    if (!GameConfig::shared()->isReleaseGame()) initLogin();
    setZOrder(1);
    CDialog::shared();
}

// Builds the bar and the loading text at the same spot, both hidden. preloadAssets shows the bar,
// and onFinishLoadAssets replaces it with the text.
void Preloader::initLoading() {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    progressFrame = CScaleSprite::create("bgLoading.png");
    progressFrame->setAnchorPoint(eng::Point(0.5f, 0));
    addChild(progressFrame);

    progressBar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName("indicator.png"));
    progressBar->setType(eng::ProgressTimer::Type::Bar);
    // A midpoint at x 0 with a change rate of (1, 0) makes the bar grow from left to right at full
    // height.
    progressBar->setMidpoint(eng::Point(0, 0.5f));
    progressBar->setBarChangeRate(eng::Point(1, 0));
    progressBar->setPercentage(0);
    progressBar->setAnchorPoint(eng::Point(0.5f, 0.5f));
    eng::Size frame = progressFrame->getContentSize();
    progressBar->setPosition(eng::Point(frame.width / 2, frame.height * 0.5f));
    progressFrame->addChild(progressBar);

    loadingLabel = LabelBM::create(CCLocalizedString("text_loading", "").c_str(), FONT_OUTLINE_LARGE, -1,
                                   eng::TextHAlignment::Center);
    if (loadingLabel) {
        addChild(loadingLabel);
        loadingLabel->setAnchorPoint(eng::Point(0.5f, 0));
        loadingLabel->setPosition(eng::Point(visible.width / 2, visible.height / 20));
        loadingLabel->setVisible(false);
    }
    progressFrame->setPosition(eng::Point(visible.width / 2, visible.height / 20));
    progressFrame->setVisible(false);
}

void Preloader::initLogin() {
    initButton();
}

void Preloader::initButton() {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    CScaleSprite* normal = CScaleSprite::create("btnLogin.png");
    CScaleSprite* pressed = CScaleSprite::create("btnLoginDown.png");
    loginButton = eng::MenuItem::create(normal, pressed, this, &Preloader::meneLoginCallback);
    loginButton->setScale(1.5f);
    loginButton->setAnchorPoint(eng::Point(0.5f, 0));
    loginButton->setPosition(eng::Point(visible.width / 2, visible.height / 16));
    eng::Menu* menu = eng::Menu::createWithItem(loginButton);
    // With the menu at the origin, the button's position is counted from the corner of the screen.
    menu->setPosition(eng::Point(0, 0));
    addChild(menu);
}

void Preloader::onEnter() {
    eng::Layer::onEnter();
    if (GameConfig::shared()->isReleaseGame()) checkMaintain();
}

// The link must not have a query of its own, since the question mark is added here. User -1,
// version 7 and store 2 give the link followed by ?uId=-1&ver=7&store=2%20.
std::string Preloader::makeMaintainUrl(const std::string& link, const std::string& userId, int version,
                                       int storeType) {
    return link + "?uId=" + CStringUtils::percentEncode(userId) + "&ver=" + std::to_string(version) +
           "&store=" + std::to_string(storeType) + "%20";
}

void Preloader::checkMaintain() {
    // finishCheckMaintain reports the time since this mark, so it is set before the request goes
    // out.
    clockMark = static_cast<int>(clock());
    GameConfig* settings = GameConfig::shared();
    // A player whose id was never stored is sent as -1.
    std::string userId = DataUtility::sharedUserDefault()->getStringForKey("_user", "-1");
    std::string url = makeMaintainUrl(settings->getLinkRequest(), userId, settings->getCurrentVersion(),
                                      settings->getStoreType());
    eng::log("link main tain %s", url.c_str());

    eng::HttpClient* client = eng::HttpClient::getInstance();
    client->setTimeoutForConnect(kConnectTimeoutSeconds);
    auto* request = new eng::HttpRequest();
    request->setUrl(url.c_str());
    request->setRequestType(eng::HttpRequest::Type::Get);
    request->setTag("Check Maintain");
    request->setResponseCallback(this, &Preloader::finishCheckMaintain);
    client->send(request);
    // Gives up the reference that came with new; request must not be used after this.
    request->release();
}

bool Preloader::applyMaintainAnswer(const std::string& answer, bool& maintenance,
                                    std::string& maintenanceText) {
    maintenance = false;
    std::string text = answer;
    // Whatever follows the last closing brace is cut off, so an object with stray bytes behind it
    // still parses. Text without a closing brace is passed on whole and fails below, as it cannot
    // be an object.
    size_t end = text.rfind('}');
    if (end != std::string::npos) text.resize(end + 1);
    eng::log("lading %s", text.c_str());
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, text) || !isWellFormed(doc)) {
        eng::log("Parse maintain Error");
        return false;
    }
    // Returns before applyConfiguration, so a maintenance answer changes no settings. The result
    // is still true, because the answer was usable; the caller has to look at maintenance as well.
    if (doc["man"].GetInt() >= 1) {
        maintenance = true;
        maintenanceText = doc["txt"].GetString();
        return true;
    }
    applyConfiguration(doc);
    return true;
}

// Reports the failure and starts the tracker under its general name, which otherwise happens in
// applyConfiguration when a country is given. The server addresses are not touched, and the caller
// carries on with loading.
void Preloader::fallbackMaintain() {
    GALogSender::share()->sendDesignEvent("LOADING", "load_in_game", "response_fail_maintain", 1, kArea, 0,
                                          0);
    GALogSender::initQelTracker("tillora_inter");
}

// Reports the time since the last mark and moves the mark, so successive calls measure successive
// stages. The value is in clock() ticks: a mark at 5000 and a call at 12000 send 7000. A stage of
// zero or negative length sends nothing, but the mark still moves.
void Preloader::timingEvent(const char* name) {
    int now = static_cast<int>(clock());
    int elapsed = now - clockMark;
    clockMark = now;
    if (elapsed > 0)
        GALogSender::share()->sendDesignEvent("LOADING", "load_in_game", name, static_cast<float>(elapsed),
                                              kArea, 0, 0);
}

// Every path except maintenance ends in preloadAssets. A missing response, a failed one and an
// unusable answer pass through fallbackMaintain first.
void Preloader::finishCheckMaintain(eng::Ref*, eng::HttpResponse* response) {
    if (!response || !response->getHttpRequest()) {
        eng::log("Get maintain Error");
        fallbackMaintain();
    } else {
        if (!response->getHttpRequest()->getTag().empty())
            eng::log("%s completed", response->getHttpRequest()->getTag().c_str());
        if (!response->isSucceed()) {
            eng::log("Response maintain Error");
            fallbackMaintain();
        } else {
            const std::vector<char>& body = *response->getResponseData();
            bool maintenance = false;
            std::string notice;
            if (!applyMaintainAnswer(std::string(body.begin(), body.end()), maintenance, notice)) {
                fallbackMaintain();
            } else if (maintenance) {
                // Final: only the dialog; nothing is loaded and the screen stays as it is.
                if (guiMgr && guiMgr->dialog) guiMgr->dialog->showDialogMaintain(notice.c_str());
                return;
            }
        }
    }
    // This comes after the answer is applied, so in development mode the local addresses replace
    // the ones it brought.
    if (ConfigBuild::isModeDev()) {
        GameConfig::shared()->setIpServerAndPot(kDevServer, 443);
        GameConfig::shared()->setIpServerAndPortChat(kDevServer, 8081);
    }
    // Besides reporting the request time this moves the mark, so time_load_start_content covers
    // the loading alone.
    timingEvent("time_response_maintain");
    preloadAssets();
}

void Preloader::preloadAssets() {
    utility->startCheckTime();
    progressBar->setPercentage(0);
    progressFrame->setVisible(true);
    // An existing loader is used again; adopt takes over the reference from new without adding a
    // second one.
    if (!assetLoader) assetLoader = eng::RefPtr<AssetLoader>::adopt(new AssetLoader());
    // The listener has to be in place before loadAssets, because a picture that is already cached
    // calls back during that call.
    assetLoader->setListener(this);
    assetLoader->loadAssets();
}

// The bar runs ten points ahead of the real progress and stops at the end: 35 is shown as 45, and
// 95 as 100.
void Preloader::onLoadingProcess(int percent) {
    progressBar->setPercentage(std::min(100, percent + 10));
}

void Preloader::onFinishLoadAssets() {
    timingEvent("time_load_start_content");
    progressFrame->setVisible(false);
    if (loadingLabel) loadingLabel->setVisible(true);
    utility->finishCheckTime("LoadAssets");
    // The game objects are built before connecting, so they exist when the first reply comes in.
    game->initObject();
    game->connectToServer();
}

void Preloader::show() {
    setVisible(true);
}

// The layer is hidden, not removed, so its widgets are still there when show makes it visible
// again.
void Preloader::hidePreload() {
    setTouchEnabled(false);
    setVisible(false);
}

// A release game has no login button, hence the test.
void Preloader::hideBtnSignIn() {
    if (loginButton) loginButton->setVisible(false);
}

// The button goes first, so a second tap cannot send another request while this one is under way.
void Preloader::meneLoginCallback(eng::Ref*) {
    hideBtnSignIn();
    checkMaintain();
}

// A touch is claimed only while the screen is visible.
bool Preloader::ccTouchBegan(eng::Touch*, eng::Event*) {
    return isVisible();
}
