// The system message box and the load-error box in the running game against the stand-in servers: a
// game server that cannot be reached, the back key on the farm, maintenance and a newer version, and
// a farm load that fails. Every answer is a tap through the engine's touch dispatch.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "DesktopHost.h"
#include "Game.h"
#include "Game/Hud/GUIErrorLoadGame.h"
#include "Game/Hud/GuiDialog.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "HostOptions.h"
#include "Network/packet/CommandId.h"
#include "Preloader.h"
#include "ShellFixture.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Application.h"
#include "engine/director/GLView.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"
#include "server/config/ConfigServer.h"
#include "server/standin/FarmScenario.h"
#include "server/standin/GameServerStandin.h"
#include "support/LogCapture.h"

namespace {

using standin::FrameServer;
using standin::Request;

// Fixture that runs the application with a game server, a configuration server and a scripted
// farm. Tests arrange the servers, launch, wait for a box with boxShows() and answer it with
// tap(), which sends touches through the dispatcher. The farm is served only after serveFarm();
// without it a test gets no further than the login or the box it is about.
class SystemDialogs : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(gameServer.start());
        // Kept because the package and the configuration answer name this port: a test that stops
        // the server must start it again on the same one.
        port = gameServer.port();
        ASSERT_GT(configServer.start(), 0);
        configServer.answerNormal("127.0.0.1", port, "127.0.0.1", port);
        makeLinkedPackage(configServer.getLinkRequest());
        eng::GLView::getShared()->setFrameSize(960, 640);
    }

    void TearDown() override {
        // A test that never launched has no application to end. Otherwise the step after end()
        // carries out the shutdown before the object goes.
        if (app) {
            director()->end();
            director()->step(0);
            app.reset();
        }
        configServer.stop();
        gameServer.stop();
        CCLocalizedString("", "", true);
        ShellFixture::TearDown();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }

    void launch() {
        app.reset(eng::createApplication());
        ASSERT_TRUE(app->run());
    }
    // The game server answers the farm load from the stand-in farm.
    void serveFarm() {
        std::string error;
        ASSERT_TRUE(
            farm.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        // Registers the farm's replies on the server; a handler set afterwards for the same
        // command takes the place of the farm's.
        farm.install(gameServer);
    }

    // Null until the screen manager and its dialog exist, so it can be asked from the first frame
    // on.
    GuiDialog* box() const { return guiMgr ? guiMgr->dialog : nullptr; }
    // The kind is compared as well as the visibility, because one dialog object serves all
    // questions.
    bool boxShows(int kind) {
        return stepUntil([&] { return box() && box()->isVisible() && box()->getKind() == kind; });
    }
    // Taps a button of a message box once the box has finished opening.
    void tap(CMessageBox* onBox, MessageButtonType which) {
        director()->stepFrames(25);
        Image* image = onBox->getMessageButton(which)->image;
        // The image's position is relative to its parent, so the parent converts it to the world
        // coordinates that touches use.
        tapAt(image->getParent()->convertToWorldSpace(image->getPosition()));
    }
    // Began and ended carry the same touch id and point, which makes them one tap. The step
    // afterwards lets its effect, such as the end of the game, happen before the caller checks.
    static void tapAt(const eng::Point& at) {
        director()->getTouchDispatcher()->touchesBegan({{1, at}});
        director()->getTouchDispatcher()->touchesEnded({{1, at}});
        director()->step();
    }
    static std::string buttonText(CMessageBox* onBox, MessageButtonType which) {
        return onBox->getMessageButton(which)->getLabel()->getString();
    }
    static std::string text(const char* key) { return CCLocalizedString(key, key); }

    standin::GameServerStandin gameServer;
    standin::ConfigServer configServer;
    standin::FarmScenario farm;
    std::unique_ptr<eng::Application> app;
    int port = 0;
};

TEST_F(SystemDialogs, AServerThatCannotBeReachedAsksAndRetryConnectsOnceItIsBack) {
    // Stopped only after SetUp, so the game is still given a proper address but nobody listens
    // there.
    gameServer.stop();
    launch();
    ASSERT_TRUE(boxShows(GuiDialog::KIND_CONNECTION_ERROR));
    EXPECT_EQ(box()->getContentLabel()->getString(), text("txt_cant_connect_to_server"));
    EXPECT_EQ(buttonText(box(), MESSAGE_BUTTON_YES), text("text_try_cmd"));
    EXPECT_EQ(buttonText(box(), MESSAGE_BUTTON_NO), text("text_exit_game_cmd"));
    EXPECT_TRUE(preloader.isVisible());

    // Still down: the retry fails and the same question comes back.
    tap(box(), MESSAGE_BUTTON_YES);
    ASSERT_TRUE(boxShows(GuiDialog::KIND_CONNECTION_ERROR));

    // The old port again; on a new one the retry would go on missing the server.
    ASSERT_TRUE(gameServer.start(port));
    tap(box(), MESSAGE_BUTTON_YES);
    EXPECT_TRUE(stepUntil([&] { return game->loggedIn; }));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(director()->isEnded());
}

TEST_F(SystemDialogs, QuittingTheConnectionQuestionEndsTheGameAndATapBesideItDoesNothing) {
    gameServer.stop();
    launch();
    ASSERT_TRUE(boxShows(GuiDialog::KIND_CONNECTION_ERROR));
    // tapAt does not wait for the opening animation as tap does, so the frames are stepped here.
    director()->stepFrames(25);
    // A point near the corner of the screen, outside the box.
    tapAt(eng::Point(5, 5));
    EXPECT_TRUE(box()->isVisible());
    EXPECT_FALSE(director()->isEnded());
    tap(box(), MESSAGE_BUTTON_NO);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(SystemDialogs, TheBackKeyOnTheFarmAsksWhetherToQuitOrStay) {
    // Has to come before launch(), since the farm is requested as soon as the login is through.
    serveFarm();
    launch();
    ASSERT_TRUE(stepUntil([&] { return game->farmLoaded; }));
    director()->getKeypadDispatcher()->dispatchBackClicked();
    ASSERT_TRUE(boxShows(GuiDialog::KIND_EXIT_GAME));
    EXPECT_EQ(box()->getContentLabel()->getString(), text("text_exit_game_alert"));
    // Yes quits here and No stays, while in the connection question Yes retries and No quits. The
    // buttons must be told apart by their text, not their place.
    EXPECT_EQ(buttonText(box(), MESSAGE_BUTTON_YES), text("text_exit_game_cmd"));
    EXPECT_EQ(buttonText(box(), MESSAGE_BUTTON_NO), text("text_btn_back"));

    tap(box(), MESSAGE_BUTTON_NO);
    director()->stepFrames(5);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(director()->isEnded());
    EXPECT_TRUE(game->farmLoaded);

    // Asked a second time to show that closing the box with No leaves the back key working.
    director()->getKeypadDispatcher()->dispatchBackClicked();
    ASSERT_TRUE(boxShows(GuiDialog::KIND_EXIT_GAME));
    tap(box(), MESSAGE_BUTTON_YES);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(SystemDialogs, MaintenanceShowsTheServersTextAsItIsAndOffersTheFanPage) {
    configServer.answerMaintenance("TITLE_INFO");  // a localisation key, shown as the server wrote it
    launch();
    ASSERT_TRUE(boxShows(GuiDialog::KIND_MAINTAIN));
    // Compared with the key itself and not with text(), which would look up a translation.
    EXPECT_EQ(box()->getContentLabel()->getString(), "TITLE_INFO");
    EXPECT_EQ(buttonText(box(), MESSAGE_BUTTON_CONFIRM), GuiDialog::kFanpageText);
    // The maintenance box has the confirm button alone.
    EXPECT_FALSE(box()->getMessageButton(MESSAGE_BUTTON_YES)->getVisible());

    tap(box(), MESSAGE_BUTTON_CONFIRM);
    EXPECT_EQ(host::DesktopHost::shared().callsTo("openFacebookLink").size(), 1u);
    EXPECT_FALSE(box()->isVisible());
    // Time for a load to begin, if closing the box were to start one.
    director()->stepFrames(20);
    EXPECT_EQ(game->world, nullptr) << "nothing is loaded";
    EXPECT_TRUE(gameServer.requests().empty());
}

TEST_F(SystemDialogs, ANewerVersionOffersOnlyTheDownload) {
    gameServer.scenario().latestVersion = 101;  // the package is version 100
    gameServer.scenario().updateLink = "https://pay.stand-in.example/new-client";
    launch();
    ASSERT_TRUE(boxShows(GuiDialog::KIND_UPDATE_VERSION));
    EXPECT_EQ(box()->getContentLabel()->getString(), text("text_update_version_alert"));
    EXPECT_EQ(buttonText(box(), MESSAGE_BUTTON_CONFIRM), text("text_update"));

    tap(box(), MESSAGE_BUTTON_CONFIRM);
    const auto links = host::DesktopHost::shared().callsTo("openLink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(std::get<std::string>(links[0].args.at(0)), "https://pay.stand-in.example/new-client");
    // The tap hides the box and shows it again within one step, so no frame is stepped before this
    // check.
    EXPECT_TRUE(box()->isVisible()) << "back at once";
    // An opening animation would still be under way this soon and the scale not yet 1.
    EXPECT_EQ(box()->getSurface()->getScale(), 1.0f) << "without the opening animation";
    tapAt(eng::Point(5, 5));
    EXPECT_TRUE(box()->isVisible());
    EXPECT_TRUE(gameServer.requestsFor(cmd::kGetFarmData).empty()) << "the player information was not taken";
}

// The link comes from the server: it is opened only as an https page of a host that the settings
// trust (config.csv's paymentHosts), as payment pages are.
TEST_F(SystemDialogs, ADownloadLinkOffTheTrustedHttpsHostsIsNotOpened) {
    gameServer.scenario().latestVersion = 101;
    gameServer.scenario().updateLink = "https://example.invalid/new";
    launch();
    ASSERT_TRUE(boxShows(GuiDialog::KIND_UPDATE_VERSION));
    // Started once the box is up, so the log holds only what the tap causes.
    testsupport::LogCapture log;
    tap(box(), MESSAGE_BUTTON_CONFIRM);
    EXPECT_TRUE(host::DesktopHost::shared().callsTo("openLink").empty());
    EXPECT_TRUE(log.has("download link refused")) << "a host not on the list";
    EXPECT_TRUE(box()->isVisible()) << "still only updating goes on";

    // The scheme must be https and the host exactly the listed one, both regardless of case.
    // Further labels after the host make it a different host, and a name before an @ is refused
    // even though the listed host follows it. Other schemes, a missing host and empty text are
    // refused too.
    struct Case {
        const char* link;
        bool opened;
    };
    for (const Case& c :
         {Case{"https://pay.stand-in.example/new", true}, Case{"HTTPS://PAY.stand-in.example/new", true},
          Case{"http://pay.stand-in.example/new", false},
          Case{"https://pay.stand-in.example.evil.example/", false},
          Case{"https://evil.example@pay.stand-in.example/", false}, Case{"market://details?id=farm", false},
          Case{"intent://scan#Intent;end", false}, Case{"file:///sdcard/farm.apk", false},
          Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"", false}})
        EXPECT_EQ(GuiDialog::isDownloadLink(c.link), c.opened) << c.link;
}

TEST_F(SystemDialogs, AFarmLoadThatFailsAsksAndRetryLoadsTheFarm) {
    // The farm's replies go in first; the handler set next then replaces the one for the fields
    // alone.
    serveFarm();
    // The fields' reply announces records it does not carry.
    gameServer.on(cmd::kGetFarmData, [](FrameServer& s, const Request& r) {
        // The body is a 16-bit count of 3 with no record behind it, so reading the first record
        // runs out of data.
        s.reply(r, {cmd::kGetFarmData, 0, standin::WireWriter().i16(3).bytes()});
    });
    launch();
    GUIErrorLoadGame* error = nullptr;
    // The box is looked up again in every frame because the manager and the box appear only during
    // the launch. The pointer found last is used for the rest of the test.
    ASSERT_TRUE(stepUntil([&] {
        error = guiMgr ? guiMgr->errorLoadGame : nullptr;
        return error && error->isVisible();
    }));
    EXPECT_EQ(error->getContentLabel()->getString(), text("text_load_game_error"));
    EXPECT_EQ(buttonText(error, MESSAGE_BUTTON_YES), text("text_try_cmd"));
    EXPECT_EQ(buttonText(error, MESSAGE_BUTTON_NO), text("text_exit_game_cmd"));
    director()->stepFrames(20);
    EXPECT_FALSE(game->farmLoaded);
    EXPECT_TRUE(preloader.isVisible());
    // The load asks for this data after the fields, so its absence shows where the load ended.
    EXPECT_TRUE(gameServer.requestsFor(cmd::kGetCoopData).empty()) << "the load stopped at the broken reply";

    // Replaces the broken reply with the farm's own before the retry is tapped.
    farm.install(gameServer);  // the server answers properly again
    tap(error, MESSAGE_BUTTON_YES);
    ASSERT_TRUE(stepUntil([&] { return game->farmLoaded; }));
    EXPECT_FALSE(error->isVisible());
    EXPECT_FALSE(preloader.isVisible());
    // One request from the failed load and one from the retry.
    EXPECT_EQ(gameServer.requestsFor(cmd::kGetFarmData).size(), 2u);
    EXPECT_FALSE(director()->isEnded());
}

// The desktop host as it runs for a person, in real time, with the game server stopped: the question
// is on screen well within its first 15 seconds, and its log names the screen.
TEST_F(SystemDialogs, TheDesktopHostWithTheGameServerStoppedShowsTheConnectionQuestionInItsLog) {
    gameServer.stop();
    const std::string logPath = dataFolder() + "host.log";
    // A log left by an earlier run could otherwise satisfy the searches below.
    std::remove(logPath.c_str());
    HostOptions options;
    std::string error;
    // Parsing fails with a message in error. In real time the 15 seconds are the true length of
    // this run.
    ASSERT_TRUE(options.parse({"--assets", dataFolder() + "pkg/", "--data", dataFolder() + "engine/",
                               "--seconds", "15", "--realtime", "--log", logPath},
                              error))
        << error;
    // The host creates and ends the application itself; the fixture's app stays empty, so TearDown
    // has nothing to end.
    ASSERT_EQ(DesktopHost::run(options, [] { return eng::createApplication(); }), 0);
    std::ifstream file(logPath);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Ket noi khong thanh cong"), std::string::npos);
    // The newline ends the match right after the name, so a longer screen name would not count.
    EXPECT_NE(log.find("[gui] show GuiDialog\n"), std::string::npos) << log.substr(0, 2000);
}

}  // namespace
