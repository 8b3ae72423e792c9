// Start-up from the package against the stand-in servers on loopback: the pack and search paths the
// screen gets, the configuration request and its answer, the progress of every pack, and the
// hand-over to the connection; a maintenance answer stops everything, a malformed one falls back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "HelloWorld.h"
#include "LayerMgr.h"
#include "Preloader.h"
#include "ResMgr/AssetLoader.h"
#include "ShellFixture.h"
#include "SingletonBase.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Application.h"
#include "engine/director/GLView.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/touch/KeypadDispatcher.h"
#include "server/config/ConfigServer.h"
#include "server/standin/GameServerStandin.h"
#include "support/LogCapture.h"

namespace {

// Fixture that runs the whole application against two loopback servers: one answers the
// configuration request, the other plays the game server. A test sets the configuration answer,
// calls launch() and then steps frames until the state it waits for appears. The answer has to be
// set before launch(), because the request goes out during start-up.
class Startup : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The language is a static that an answer may change, so it is kept here and put back in
        // TearDown; otherwise one test would choose the texts of the next.
        savedLanguage = ConfigBuild::LANGUAGE_VERSION;
        ASSERT_TRUE(gameServer.start());
        ASSERT_GT(configServer.start(), 0);
        // Both servers must already run at this point: the port, and the link written into the
        // package, are taken from them.
        configServer.answerNormal("127.0.0.1", gameServer.port(), "127.0.0.1", gameServer.port());
        makePackage();
        eng::GLView::getShared()->setFrameSize(800, 480);
    }

    void TearDown() override {
        // Empty when a test never launched or has already shut the application down itself; ending
        // it a second time is avoided that way.
        if (app) {
            eng::Director::getInstance()->end();
            // The step after end() lets the director work off the end request while the
            // application object still exists.
            eng::Director::getInstance()->step(0);
            app.reset();
        }
        configServer.stop();
        gameServer.stop();
        ConfigBuild::LANGUAGE_VERSION = savedLanguage;
        CCLocalizedString("", "", true);
        ShellFixture::TearDown();
    }

    void makePackage() { makeLinkedPackage(configServer.getLinkRequest(), true); }

    // A failed ASSERT leaves only this helper; the calling test runs on with its next statement.
    void launch() {
        app.reset(eng::createApplication());
        ASSERT_TRUE(app->run());
    }

    // Waits first for the request to reach the server, then for its effect. True does not tell
    // which effect it was: a loader, or merely enough frames without one. Tests therefore look at
    // getAssetLoader() or the world themselves.
    bool answered() {
        return stepUntil([&] { return !configServer.getRequests().empty(); }) &&
               stepUntil([&] { return preloader.getAssetLoader() != nullptr || maintenanceSettled(); });
    }
    // A maintenance answer changes nothing visible here; give its delivery a few frames.
    bool maintenanceSettled() { return ++settleFrames > 200; }

    // Names passed to the host's tracker start, in call order. The first argument has to be a
    // string, since std::get throws on another type.
    std::vector<std::string> trackers() {
        std::vector<std::string> names;
        for (const auto& call : host::DesktopHost::shared().callsTo("initQelTracker"))
            names.push_back(std::get<std::string>(call.args[0]));
        return names;
    }

    standin::GameServerStandin gameServer;
    standin::ConfigServer configServer;
    // Declared after the servers, so it would be destroyed before them even if TearDown had not
    // reset it.
    std::unique_ptr<eng::Application> app;
    int savedLanguage = 1;
    int settleFrames = 0;
};

TEST_F(Startup, LoadsEveryPackWithItsProgressAndHandsOverToTheConnection) {
    // The chat port is one above the game port so that mixing up the two addresses shows in the
    // checks below.
    configServer.answerNormal("127.0.0.1", gameServer.port(), "127.0.0.1", gameServer.port() + 1,
                              std::string("th"));
    launch();
    // 800x480 lies between the two packs; the bias picks the larger one.
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{"common/", "960_640/"}));
    ASSERT_TRUE(answered());

    auto requests = configServer.getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/config?uId=-1&ver=100&store=16%20");  // the closing blank, encoded
    EXPECT_EQ(GameConfig::shared()->getServerIp(), "127.0.0.1");
    EXPECT_EQ(GameConfig::shared()->getServerPort(), gameServer.port());
    EXPECT_EQ(GameConfig::shared()->getPortServerChat(), gameServer.port() + 1);
    // The "th" of the answer becomes language 3; the localised text and the tracker name below
    // follow the same choice.
    EXPECT_EQ(ConfigBuild::LANGUAGE_VERSION, 3);
    EXPECT_EQ(GameConfig::shared()->getStoreType(), 10);
    EXPECT_EQ(CCLocalizedString("text_loading", ""), "Kamlang load");
    EXPECT_EQ(trackers(), std::vector<std::string>{"tillora_th"});

    // Records a percentage only when it differs from the last one, so frames in which nothing
    // moves add no entry. The bar is read before the world is checked, which keeps the last value,
    // 100, in the list. Five packs give the five steps after the initial 0.
    std::vector<float> bar;
    AssetLoader* loader = preloader.getAssetLoader();
    ASSERT_TRUE(stepUntil([&] {
        if (bar.empty() || bar.back() != preloader.getProgressBar()->getPercentage())
            bar.push_back(preloader.getProgressBar()->getPercentage());
        return game->world != nullptr;
    }));
    EXPECT_EQ(loader->getLoaded(), 5);
    EXPECT_EQ(bar, (std::vector<float>{0, 30, 50, 70, 90, 100}));
    EXPECT_TRUE(loader->getFailedPacks().empty());
    // The objects exist and the game socket went to the address of the answer.
    EXPECT_TRUE(stepUntil([&] { return !gameServer.requests().empty(); }));
}

TEST_F(Startup, AMaintenanceAnswerStopsEverything) {
    configServer.answerMaintenance("back at noon");
    launch();
    ASSERT_TRUE(answered());
    // Extra frames, so that a load beginning late would still be noticed.
    eng::Director::getInstance()->stepFrames(20);
    EXPECT_EQ(preloader.getAssetLoader(), nullptr);
    EXPECT_FALSE(preloader.getProgressFrame()->isVisible());
    EXPECT_EQ(GameConfig::shared()->getServerIp(), "127.0.0.9");  // no address changed
    EXPECT_EQ(game->world, nullptr);
    EXPECT_TRUE(trackers().empty());
}

TEST_F(Startup, AMalformedAnswerTakesTheFallbackAndLoadsWithTheSettingsAddresses) {
    configServer.answerRaw(
        "{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":7,\"port\":\"x\"},\"chat\":{}} trailing");
    launch();
    ASSERT_TRUE(answered());
    // The address and port of the package's settings, left as they were because the ip in the
    // answer is a number and the port a string.
    EXPECT_EQ(GameConfig::shared()->getServerIp(), "127.0.0.9");
    EXPECT_EQ(GameConfig::shared()->getServerPort(), 1);
    EXPECT_EQ(trackers(), std::vector<std::string>{"tillora_inter"});
    EXPECT_NE(preloader.getAssetLoader(), nullptr);  // loading goes on
}

// Nested past any stack (the parse used to recurse once a level and end the process here): refused
// with its line, and the game starts as it does on an unreadable answer.
TEST_F(Startup, AnAnswerNestedThreeHundredThousandDeepIsUnreadableAndLoadingGoesOn) {
    // Must exist before launch(), as both messages are written while the answer is being handled.
    testsupport::LogCapture log;
    // Only opening brackets: the depth limit of 32 is passed near the start of the text, long
    // before its missing end could matter.
    configServer.answerRaw(std::string(300000, '['));
    launch();
    ASSERT_TRUE(answered());
    EXPECT_TRUE(log.has("JSON text nested deeper than 32 levels refused"));
    EXPECT_TRUE(log.has("Parse maintain Error"));
    EXPECT_EQ(trackers(), std::vector<std::string>{"tillora_inter"});
    EXPECT_EQ(GameConfig::shared()->getServerIp(), "127.0.0.9");
    ASSERT_TRUE(stepUntil([&] { return game->world != nullptr; }));
}

// Answers applied in isolation: which are accepted, what they change.
TEST_F(Startup, TheAnswerIsTypeCheckedBeforeAnythingIsApplied) {
    // "accepted" is the return value of applyMaintainAnswer, "maintenance" the flag it sets
    // through its second parameter. A refused answer must leave that flag false.
    struct Case {
        const char* text;
        bool accepted;
        bool maintenance;
    };
    // A maintenance answer needs no addresses, and text after the closing brace is tolerated. The
    // refused rows include a switch given as a string, a missing chat block, a wrong type in an
    // optional field, a list instead of an object, and empty text.
    const Case cases[] = {
        {"{\"man\":1,\"txt\":\"X\"}", true, true},
        {"{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":\"1.2.3.4\",\"port\":5},\"chat\":{\"ip\":\"1.2.3.4\","
         "\"port\":6}}"
         "\n<html>stray</html>",
         true, false},
        {"{\"man\":\"0\",\"txt\":\"\"}", false, false},
        {"{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":\"a\",\"port\":5}}", false, false},
        {"{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":\"a\",\"port\":5,\"vuri\":1},\"chat\":{\"ip\":\"a\","
         "\"port\":6}}",
         false, false},
        {"{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":\"a\",\"port\":5,\"mcard\":{\"VTT\":true}},"
         "\"chat\":{\"ip\":\"a\",\"port\":6}}",
         false, false},
        {"[1,2]", false, false},
        {"", false, false},
        {"{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":\"a\",\"port\":5},\"chat\":{\"ip\":\"a\",\"port\":6},"
         "\"country\":3}",
         false, false},
    };
    for (const Case& c : cases) {
        // Reset for each case, so the true of the first row cannot carry over.
        bool maintenance = false;
        std::string text;
        EXPECT_EQ(Preloader::applyMaintainAnswer(c.text, maintenance, text), c.accepted) << c.text;
        EXPECT_EQ(maintenance, c.maintenance) << c.text;
    }
    // Rows refused later in the table carry the address "a", so applying even part of one would
    // replace this value.
    EXPECT_EQ(GameConfig::shared()->getServerIp(), "1.2.3.4");  // only the well-formed answer applied
    // The blank becomes %20 and the ampersand %26; unencoded, the ampersand would begin another
    // parameter.
    EXPECT_EQ(Preloader::makeMaintainUrl("http://h/c", "a b&c", 100, 16),
              "http://h/c?uId=a%20b%26c&ver=100&store=16%20");
}

// Probes the exit order: the session's managers must be gone before any singleton is destroyed.
class ExitProbe : public SingletonBase {
  public:
    // Static, because the probe deletes itself in destroy() and the test reads the results
    // afterwards.
    static bool destroyed;
    static bool managersGoneFirst;
    void destroy() override {
        destroyed = true;
        // The three globals are compared at the moment of destruction; looking at them after the
        // exit would say nothing about the order.
        managersGoneFirst = game == nullptr && layerMgr == nullptr && guiMgr == nullptr;
        delete this;
    }
};
bool ExitProbe::destroyed = false;
bool ExitProbe::managersGoneFirst = false;

TEST_F(Startup, TheClockAdvancesOneSecondAtMostPerFrameOnceTheWorldExists) {
    // An empty body with status 500 still leads to loading, which is how the world comes to exist
    // here.
    configServer.answerRaw("", 500);
    launch();
    ASSERT_TRUE(stepUntil([&] { return game->world != nullptr; }));
    game->currentTime = 1000;
    game->secondAccumulator = 0;
    struct Step {
        float dt;
        int clock;
    };
    // The accumulator starts at 0. 2.5 ticks once and the rest is dropped: with 1.5 kept, the next
    // 0.5 would tick. Then 0.5 + 0.6 = 1.1 ticks, and again nothing is kept, since 0.1 + 0.999
    // would reach a second.
    for (Step s : {Step{2.5f, 1001}, Step{0.5f, 1001}, Step{0.6f, 1002}, Step{0.999f, 1002}}) {
        game->updateTime(s.dt);
        EXPECT_EQ(game->currentTime, s.clock) << s.dt;
    }

    // Without a world the frame only accumulates.
    GameWorld* world = game->world;
    game->world = nullptr;
    game->updateTime(3.0f);
    EXPECT_EQ(game->currentTime, 1002);
    // Put back so that the shutdown in TearDown finds the world again.
    game->world = world;
}

TEST_F(Startup, BackgroundStopsLoopsAndMusicAndForegroundBeforeAnyConnectionOnlyRestartsThem) {
    configServer.answerMaintenance("hold");  // nothing connects
    launch();
    ASSERT_TRUE(answered());
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    EXPECT_EQ(audio->musicPath(), "sound/music/music_introduction.mp3");
    EXPECT_EQ(audio->musicState(), eng::AudioEngine::MusicState::Playing);

    // No world exists after a maintenance answer, so the accumulator only grows, and its growth
    // shows that frames reach the game.
    float before = game->secondAccumulator;
    eng::Director::getInstance()->stepFrames(4);
    EXPECT_GT(game->secondAccumulator, before);  // the frame loop runs

    app->onEnterBackground();
    EXPECT_TRUE(game->inBackground);
    EXPECT_TRUE(game->continueLoadDone);
    EXPECT_EQ(audio->musicState(), eng::AudioEngine::MusicState::Paused);
    before = game->secondAccumulator;
    // Ten times the number of frames that moved the accumulator above.
    eng::Director::getInstance()->stepFrames(40);
    EXPECT_EQ(game->secondAccumulator, before);  // both loops and the clock stand still

    app->onEnterForeground();
    EXPECT_EQ(audio->musicState(), eng::AudioEngine::MusicState::Playing);
    eng::Director::getInstance()->stepFrames(4);
    EXPECT_GT(game->secondAccumulator, before);
    EXPECT_TRUE(game->inBackground);  // never connected: nothing else happens
    EXPECT_TRUE(gameServer.requests().empty());
}

TEST_F(Startup, ForegroundBeforeTheLoginReplySendsItAgainAndAfterItSkipsOneReloadAfterAPurchase) {
    launch();
    // Counts the requests with command 1 seen so far. The number never falls within the test, so a
    // second login shows as at least 2.
    auto logins = [&] {
        int n = 0;
        for (const auto& request : gameServer.requests()) n += request.commandId == 1;
        return n;
    };
    ASSERT_TRUE(stepUntil([&] { return logins() >= 1; }));
    // The reply must be in before the flag is forged below, or it could arrive later and set the
    // flag again.
    ASSERT_TRUE(stepUntil([&] { return game->loggedIn; }));

    game->loggedIn = false;  // as if the login reply were still on its way
    app->onEnterBackground();
    app->onEnterForeground();
    EXPECT_TRUE(stepUntil([&] { return logins() >= 2; }));
    EXPECT_TRUE(game->inBackground);  // the keep-alive stays off on this path

    game->loggedIn = true;
    // Good for one return only: the foreground call uses the flag up and clears it.
    ExchangePaymentObject::share()->returningFromPayment = true;
    app->onEnterBackground();
    app->onEnterForeground();
    EXPECT_FALSE(game->inBackground);
    EXPECT_FALSE(ExchangePaymentObject::share()->returningFromPayment);  // the next return reloads
}

TEST_F(Startup, TheBackKeyEndsTheGameOnlyWithoutAScreenManager) {
    configServer.answerMaintenance("hold");
    launch();
    ASSERT_TRUE(answered());
    eng::Director* director = eng::Director::getInstance();
    director->getKeypadDispatcher()->dispatchBackClicked();
    // An end request takes effect in a step, so isEnded() is asked only after one.
    director->step();
    EXPECT_FALSE(director->isEnded());  // the exit question is asked instead

    GUIMgr* screens = guiMgr;
    // Taken away only while the key is dispatched. It is restored before the step that ends the
    // game, so the shutdown finds the screen manager.
    guiMgr = nullptr;
    director->getKeypadDispatcher()->dispatchBackClicked();
    guiMgr = screens;
    director->step();
    EXPECT_TRUE(director->isEnded());
}

TEST_F(Startup, ExitDeletesTheManagersBeforeTheSingletonsInRegistrationOrder) {
    configServer.answerMaintenance("hold");
    launch();
    ASSERT_TRUE(answered());
    // Statics keep their value when tests are repeated in one process.
    ExitProbe::destroyed = false;
    (new ExitProbe())->autoDestroy();
    eng::Director::getInstance()->end();
    eng::Director::getInstance()->step(0);
    // Leaves nothing for TearDown to end, so the shutdown runs once and inside the test.
    app.reset();
    EXPECT_TRUE(ExitProbe::destroyed);
    EXPECT_TRUE(ExitProbe::managersGoneFirst);
    EXPECT_EQ(SingletonBase::listSingletonClass, nullptr);
}

}  // namespace
