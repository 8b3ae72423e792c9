// The stand-in servers for a desktop run: the game and chat servers on ephemeral loopback ports and
// the configuration service, whose answer points the game at them. Runs until its input closes or
// it is told to stop.
//
//   farm_standins [--config-port N] [--assets DIR] [--country XX] [--maintenance TEXT] [--farm FILE]
//                 [--state DIR] [--game-server-down] [--request-log FILE] [--zoo-open]
//                 [--christmas-event running|SECONDS]
//                 [--lucky-money-event on] [--lucky-box-rubies N]
//                 [--new-player] [--level N] [--exp N] [--gold N] [--ruby N] [--vote] [--newer-version]
//                 [--drop-on COMMAND] [--broken-load COMMAND] [--payment-event SECONDS]
//                 [--dog-care-used] [--ufo-used] [--weekly-weight KG] [--weekly-last-week KG] [--weekly-combo
//                 N]
//                 [--weekly-slot-ends SECONDS] [--offers-from-level N]
//
// --assets names the app package the game is given (default assets/, as the host's): the server
// knows its tables, e.g. the land parts, whichever farm description it answers from.
// Port 0 takes an ephemeral configuration port (printed). With --request-log every request the game
// server received is written to FILE when it stops, one a line: connection, command, body in hex.
//
// What the players did (their balances, levels and items, the farm's objects and crops, the orders,
// achievements and what every feature keeps) lasts as long as the servers run; with --state it is also
// kept in DIR/state.json, written after each change and read at the next start, so that a restart
// finds the farm as it was left (the farm file and the player flags then only shape new players).
//
// With --new-player a player the login creates is a beginner (level 1, tutorial not started) on the
// beginner's farm beside the --farm file (new_player.json), which holds what the tutorial acts on.
// --level N gives every player the server meets for the first time that level (after --new-player's),
// --exp N that much experience into it (so that a script can reach the next level).
// The offers the server makes unasked (the first payment's offer, the sell-off deal, the lucky box,
// the payment bonus event) reach a player from level 6 on, past the tutorial's last level;
// --offers-from-level N makes it level N.
// Players start with the farm description's "gold", "ruby" and "friendlyPoint" (the help-gift wheel's
// points), or with --gold's and --ruby's.
//
// The game's system boxes: --vote lets the game ask the player to rate it; --newer-version makes the
// server know a newer client; --drop-on closes the game connection when COMMAND first arrives;
// --broken-load answers the farm-load COMMAND (one whose reply starts with a 16-bit record count, as
// 2001's does) with a reply cut short. The gift code "FARMGIFT"
// grants 500 gold and 5 wheat once; "OLDGIFT" has expired.
//
// With --farm the game server answers the farm load from that farm description file. With
// --game-server-down the configuration still names the game server's port, but nothing listens there.
// --christmas-event starts the Christmas event through the configuration's switch: running, or over
// with SECONDS of candy exchange left. --lucky-money-event on starts the lucky-money event.
// --lucky-box-rubies N makes the own farm's lucky box open for N rubies instead of for free.
// --dog-care-used gives the player a dog care activated before and run out, so that the auto play's
// first offer (home market) is the UFO's; --ufo-used does the same for the UFO, and with both the farm
// load offers no auto play. --chat-line BYTES opens every guild's chat history with a
// line of that many bytes, longer than this chat server takes from a client.
// The weekly feeding event (home market): --weekly-weight KG starts the own goat's week at that weight
// (packs up to it open); --weekly-last-week KG ends last week with the own goat at that weight, so
// that its ranking reward waits to be claimed; --weekly-combo N gives the goat that combo;
// --weekly-slot-ends SECONDS puts the week that many seconds before its noon slot of day 2 ends.
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/config/ConfigServer.h"
#include "server/standin/AutoPlayScenario.h"
#include "server/standin/AvatarPicture.h"
#include "server/standin/ChatServerStandin.h"
#include "server/standin/ChristmasScenario.h"
#include "server/standin/DecoScenario.h"
#include "server/standin/ExpansionScenario.h"
#include "server/standin/FarmScenario.h"
#include "server/standin/FishingScenario.h"
#include "server/standin/GameServerStandin.h"
#include "server/standin/GiftCodeScenario.h"
#include "server/standin/GuidanceScenario.h"
#include "server/standin/GuildScenario.h"
#include "server/standin/HelpGiftScenario.h"
#include "server/standin/HelperScenario.h"
#include "server/standin/HoneyScenario.h"
#include "server/standin/LuckyBoxScenario.h"
#include "server/standin/LuckyMoneyScenario.h"
#include "server/standin/MineScenario.h"
#include "server/standin/OrderBoatScenario.h"
#include "server/standin/OrderScenario.h"
#include "server/standin/PayRubiScenario.h"
#include "server/standin/PaymentScenario.h"
#include "server/standin/RoadShopScenario.h"
#include "server/standin/SellOffScenario.h"
#include "server/standin/SpinCarScenario.h"
#include "server/standin/StandLockScenario.h"
#include "server/standin/VereDazScenario.h"
#include "server/standin/ZooScenario.h"

namespace {

// A whole number of at least `least` that a balance or a level holds; none for anything else.
std::optional<int> whole(const char* text, long least) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < least || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// A level flag's value; 0 for anything but a whole number above 0.
int positive(const char* text) {
    return whole(text, 1).value_or(0);
}

std::optional<int> amount(const char* text) {
    return whole(text, 0);
}

// The error byte of a request refused with --refuse.
constexpr int kRefusedError = 9;

}  // namespace

int main(int argc, char** argv) {
    // The stop signals are blocked here, before any server thread starts, so every thread inherits the
    // mask and the signal waits for the main thread's sigwait: a handler could run on a server thread
    // and leave the main thread asleep for ever.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    int configPort = 8080;
    std::string assets = "assets";
    std::optional<std::string> country;
    std::optional<std::string> maintenance;
    std::optional<std::string> farmFile;
    std::optional<std::string> requestLog;
    std::optional<std::string> stateDir;
    bool newPlayer = false;
    bool gameServerDown = false;
    bool zooOpen = false;
    // "running", or the seconds of candy exchange left after the event.
    std::optional<std::string> christmasEvent;
    bool luckyMoneyEvent = false;
    int luckyBoxRubies = 0;
    // The seconds the payment bonus event runs for; 0: no event.
    int paymentEvent = 0;
    int level = 0;            // 0: the default level
    int offersFromLevel = 0;  // 0: the server's own
    std::optional<int> gold;
    std::optional<int> ruby;
    std::optional<int> exp;
    bool vote = false;
    bool newerVersion = false;
    bool dogCareUsed = false;
    bool ufoUsed = false;
    int dropOn = 0;
    int brokenLoad = 0;
    int chatLineBytes = 0;  // a guild chat line of this many bytes opens every guild's history
    int sellOffItems = 2;   // the sell-off pack's items
    std::optional<int> weeklyWeight;
    std::optional<int> weeklyLastWeek;
    std::optional<int> weeklyCombo;
    std::optional<int> weeklySlotEnds;
    std::vector<int> refused;
    bool refuseChatLogin = false;
    bool refuseBoatCall = false;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--game-server-down") {
            gameServerDown = true;
            continue;
        }
        if (flag == "--new-player") {
            newPlayer = true;
            continue;
        }
        if (flag == "--zoo-open") {
            zooOpen = true;
            continue;
        }
        if (flag == "--vote") {
            vote = true;
            continue;
        }
        if (flag == "--newer-version") {
            newerVersion = true;
            continue;
        }
        if (flag == "--dog-care-used") {
            dogCareUsed = true;
            continue;
        }
        if (flag == "--ufo-used") {
            ufoUsed = true;
            continue;
        }
        if (flag == "--refuse-chat-login") {
            refuseChatLogin = true;
            continue;
        }
        if (flag == "--refuse-boat-call") {
            refuseBoatCall = true;
            continue;
        }
        if (i + 1 >= argc) flag = "";  // every other flag takes a value
        if (flag == "--config-port") {
            configPort = std::atoi(argv[++i]);
        } else if (flag == "--assets") {
            assets = argv[++i];
        } else if (flag == "--country") {
            country = argv[++i];
        } else if (flag == "--maintenance") {
            maintenance = argv[++i];
        } else if (flag == "--farm") {
            farmFile = argv[++i];
        } else if (flag == "--request-log") {
            requestLog = argv[++i];
        } else if (flag == "--state") {
            stateDir = argv[++i];
        } else if (flag == "--christmas-event") {
            christmasEvent = argv[++i];
        } else if (flag == "--lucky-money-event") {
            luckyMoneyEvent = std::string(argv[++i]) == "on";
        } else if (flag == "--lucky-box-rubies") {
            luckyBoxRubies = std::atoi(argv[++i]);
        } else if (flag == "--payment-event") {
            paymentEvent = std::atoi(argv[++i]);
        } else if (flag == "--level" && (level = positive(argv[i + 1])) > 0) {
            ++i;
        } else if (flag == "--offers-from-level" && (offersFromLevel = positive(argv[i + 1])) > 0) {
            ++i;
        } else if (flag == "--exp" && amount(argv[i + 1])) {
            exp = amount(argv[++i]);
        } else if ((flag == "--gold" || flag == "--ruby") && amount(argv[i + 1])) {
            (flag == "--gold" ? gold : ruby) = amount(argv[++i]);
        } else if ((flag == "--weekly-weight" || flag == "--weekly-last-week") && amount(argv[i + 1])) {
            (flag == "--weekly-weight" ? weeklyWeight : weeklyLastWeek) = amount(argv[++i]);
        } else if ((flag == "--weekly-combo" || flag == "--weekly-slot-ends") && amount(argv[i + 1])) {
            (flag == "--weekly-combo" ? weeklyCombo : weeklySlotEnds) = amount(argv[++i]);
        } else if (flag == "--drop-on") {
            dropOn = std::atoi(argv[++i]);
        } else if (flag == "--broken-load") {
            brokenLoad = std::atoi(argv[++i]);
        } else if (flag == "--sell-off-items" && positive(argv[i + 1]) > 0) {
            sellOffItems = positive(argv[++i]);
        } else if (flag == "--chat-line" && positive(argv[i + 1]) > 0) {
            chatLineBytes = std::min(positive(argv[++i]), 65535);
        } else if (flag == "--refuse" && positive(argv[i + 1]) > 0) {
            refused.push_back(positive(argv[++i]));
        } else {
            std::fprintf(
                stderr,
                "usage: farm_standins [--config-port N] [--assets DIR] [--country XX] [--maintenance TEXT] "
                "[--farm FILE] [--state DIR] [--game-server-down] [--request-log FILE] [--zoo-open] "
                "[--christmas-event running|SECONDS] [--lucky-money-event on] [--lucky-box-rubies N] "
                "[--new-player] [--level N] [--exp N] [--gold N] [--ruby N] [--vote] [--newer-version] "
                "[--drop-on COMMAND] [--broken-load COMMAND] [--payment-event SECONDS] [--dog-care-used] "
                "[--ufo-used] "
                "[--weekly-weight KG] [--weekly-last-week KG] [--weekly-combo N] "
                "[--weekly-slot-ends SECONDS] [--chat-line BYTES] [--refuse COMMAND]... "
                "[--refuse-chat-login] [--refuse-boat-call] [--sell-off-items N] [--offers-from-level N]\n");
            return 2;
        }
    }
    if (newPlayer && farmFile) farmFile = standin::FarmScenario::newPlayerFileBeside(*farmFile);
    standin::GameServerStandin gameServer;
    gameServer.state().usePackage(assets);
    if (stateDir) {
        std::string note;
        // An unreadable state is set aside and the game starts from the farm file: nothing to stop for.
        if (!gameServer.state().keepIn(*stateDir + "/state.json", &note))
            std::fprintf(stderr, "standin: %s; starting from the farm file\n", note.c_str());
    }
    standin::ChatServerStandin chatServer;
    standin::ConfigServer configServer;
    standin::FarmScenario farm;
    standin::OrderScenario orders;
    standin::FishingScenario fishing;
    standin::HoneyScenario honey;
    standin::MineScenario mine;
    standin::ExpansionScenario expansion;
    standin::GuidanceScenario guidance;
    guidance.notices.push_back({1, true, "Welcome to the farm", "27/12"});
    guidance.contents[0] = {1,  false, "", "Welcome", "A gift to start with.", {{"gold", 100}, {"ruby", 2}},
                            "", "OK",  "", ""};
    standin::OrderBoatScenario orderBoat;
    orderBoat.install(gameServer);
    if (refuseBoatCall) orderBoat.refusePaidCalls();
    standin::DecoScenario decorations(farm);
    if (farmFile) {
        std::string error;
        if (!farm.load(*farmFile, &error) || !orders.load(*farmFile, &error) ||
            !fishing.load(*farmFile, &error) || !honey.load(*farmFile, &error) ||
            !mine.load(*farmFile, &error)) {
            std::fprintf(stderr, "farm_standins: %s\n", error.c_str());
            return 1;
        }
        farm.install(gameServer);
        orders.install(gameServer);
        fishing.install(gameServer);
        honey.install(gameServer);
        mine.install(gameServer);
        if (expansion.loadPackage(assets, &error)) {
            expansion.install(gameServer, farm);
        } else {
            std::fprintf(stderr, "farm_standins: %s; land parts are not opened\n", error.c_str());
        }
        decorations.install(gameServer);
    }
    // The player starts with the farm's balances (the farm's install gave them) or the flags', and
    // purchases credit them.
    standin::GameScenario& session = gameServer.scenario();
    session.newPlayerGold = gold.value_or(session.newPlayerGold);
    session.newPlayerRuby = ruby.value_or(session.newPlayerRuby);
    standin::PaymentScenario payment;
    payment.setBalance(session.newPlayerGold, session.newPlayerRuby);
    payment.useCountry(country.value_or(""));
    payment.eventSeconds = paymentEvent;
    payment.install(gameServer);
    // The phone's network beside the configuration service: the desktop host's phone hands the
    // carrier each SMS the game sends (its first line the number, the rest the text), pays each
    // payment page it opens and each SMS pack the messaging service's SDK takes.
    configServer.onPost("/carrier/sms", [&](const std::string& body) {
        const size_t end = body.find('\n');
        if (end == std::string::npos) return std::string("no number");
        payment.deliverSms(gameServer, body.substr(0, end), body.substr(end + 1));
        gameServer.state().flush();
        return std::string("delivered");
    });
    configServer.onPost("/pages/pay", [&](const std::string& body) {
        payment.payPage(gameServer, body);
        gameServer.state().flush();
        return std::string("paid");
    });
    // The messaging service's SDK took an SMS pack's payment (kind, then the pack's price).
    configServer.onPost("/sdk/pay", [&](const std::string& body) {
        const size_t end = body.find('\n');
        if (end == std::string::npos) return std::string("no price");
        payment.completeTransaction(
            gameServer, payment.openSdkTransaction(body.substr(0, end), std::atoi(body.c_str() + end + 1)));
        gameServer.state().flush();
        return std::string("paid");
    });
    standin::PayRubiScenario payRubi;
    payRubi.install(gameServer);
    payment.onRubyPaid = [&payRubi](int ruby) { payRubi.addPaid(ruby); };
    standin::HelpGiftScenario helpGift;
    helpGift.install(gameServer);
    // A pack of tools on sale for a day from the start of the stand-in.
    standin::SellOffScenario sellOff(&payment);
    // --sell-off-items N makes the pack N items, the shipped two first.
    const char* const packItems[] = {"tool_screw",  "crop_wheat", "crop_corn", "crop_carrot",  "good_egg",
                                     "fruit_apple", "tool_axe",   "food_cow",  "food_chicken", "ticket_blue"};
    std::string pack;
    for (int k = 0; k < sellOffItems && k < static_cast<int>(std::size(packItems)); ++k)
        pack += std::string(k ? "," : "") + "\"" + packItems[k] + "\":" +
                (k == 0   ? "3"
                 : k == 1 ? "10"
                          : "2");
    sellOff.setDeal(
        {2, "{\"ruby\":5,\"item\":{" + pack + "}}", static_cast<long long>(std::time(nullptr)) + 86400, 5});
    sellOff.install(gameServer);
    // After the farm: its achievements answer gives way to the whole list of types.
    guidance.install(gameServer);
    // The first new player of the stand-in gets this id; their stand starts with four free slots, the
    // built-in neighbour sells a little and the newspaper advertises it.
    standin::RoadShopScenario roadShops;
    roadShops.setStand(100001, std::vector<standin::StandSlot>(4));
    roadShops.setStand(standin::RoadShopScenario::kNeighbourId,
                       {{"crop_wheat", 10, 30, true}, {"crop_corn", 5, 20}, {}});
    roadShops.setNewspaper(
        60, {{"crop_wheat", 10, 30, standin::RoadShopScenario::kNeighbourId, "Neighbour", "", false, 12}});
    roadShops.setOffer({"crop_corn", 10, 70, false});
    roadShops.install(gameServer, 100001);
    // The zoo starts locked, as for a new player; --zoo-open opens it with 25 keys.
    standin::ZooScenario zoo;
    if (zooOpen) zoo.open(25, static_cast<long long>(std::time(nullptr)));
    zoo.install(gameServer);
    // The spin car arrives with the first state and wins 100 gold a spin unless told otherwise.
    standin::SpinCarScenario spinCar;
    spinCar.install(gameServer);
    standin::StandLockScenario standLock;
    standLock.install(gameServer);
    // The weekly feeding event's week runs on the machine's clock from day 2, half past noon.
    standin::VereDazScenario weeklyEvent(&payment);
    weeklyEvent.install(gameServer, 100001);
    if (weeklyWeight || weeklyCombo) {
        standin::VereDazWeek week = weeklyEvent.week();
        week.weight = weeklyWeight.value_or(week.weight);
        week.combo = weeklyCombo.value_or(week.combo);
        weeklyEvent.setWeek(week);
    }
    // The noon slot of day 2 runs from 12:00 to 14:00.
    if (weeklySlotEnds) weeklyEvent.setWeekPosition(2LL * 86400 + 14 * 3600 - *weeklySlotEnds);
    if (weeklyLastWeek) weeklyEvent.endLastWeek(*weeklyLastWeek);
    // The helper starts with its free hire open; the own farm offers a free lucky box, a visited one a
    // paid one.
    standin::HelperScenario helper;
    helper.install(gameServer);
    standin::AutoPlayScenario autoPlay;
    if (dogCareUsed || ufoUsed) {
        standin::AutoPlayState used;
        used.dogCareActive = dogCareUsed;
        used.ufoActive = ufoUsed;
        autoPlay.setState(used);
    }
    autoPlay.install(gameServer);
    standin::LuckyBoxScenario luckyBox;
    luckyBox.setOffer(false, {"crop_wheat", 3, luckyBoxRubies > 0, luckyBoxRubies});
    luckyBox.setOffer(true, {"crop_corn", 2, true, 5});
    luckyBox.install(gameServer);
    // Guilds, whose members the chat server takes from them; a chat login must carry the player's sign.
    standin::GuildScenario guilds;
    if (std::string error; farmFile && !guilds.load(*farmFile, &error)) {
        std::fprintf(stderr, "farm_standins: %s\n", error.c_str());
        return 1;
    }
    guilds.install(gameServer);
    // With --refuse-chat-login the chat server refuses every login, as it does a sign it does not know.
    chatServer.setSignCheck([&gameServer, refuseChatLogin](int user, const std::string& sign) {
        return !refuseChatLogin && gameServer.checkSign(user, sign);
    });
    chatServer.setGuildDirectory([&guilds](int user) { return guilds.guildOf(user); });
    if (chatLineBytes > 0) {
        // Words with a letter of three bytes now and then, cut where the count ends.
        std::string line;
        while (line.size() < static_cast<size_t>(chatLineBytes))
            line += "A long line sent to the guild, l\xe1\xba\xa5y. ";
        line.resize(static_cast<size_t>(chatLineBytes));
        chatServer.setOpeningLines({{0, line, 0}});
    }
    // The player has fed the reindeer before: enough candy saved for the small gift bag.
    standin::ChristmasScenario christmas;
    christmas.setScore(240, 140);
    christmas.install(gameServer);
    if (christmasEvent) {
        const bool running = *christmasEvent == "running";
        configServer.setChristmasEvent(running, running ? 0 : std::atoi(christmasEvent->c_str()));
    }
    standin::LuckyMoneyScenario luckyMoney;
    luckyMoney.setStock({{"ei_a", 2}, {"ei_lucky", 1}});
    luckyMoney.install(gameServer);
    configServer.setLuckyMoneyEvent(luckyMoneyEvent);
    standin::GiftCodeScenario giftCodes;
    giftCodes.addCode("FARMGIFT", {{"gold", 500}, {"crop_wheat", 5}});
    giftCodes.addCode("OLDGIFT", {}, standin::GiftCodeScenario::kExpired);
    giftCodes.install(gameServer);
    configServer.setCanVote(vote);
    if (newerVersion) gameServer.scenario().latestVersion = 1 << 30;
    if (dropOn > 0) {
        // Once: the game reconnects afterwards and plays on.
        auto dropped = std::make_shared<bool>(false);
        gameServer.on(dropOn, [dropped](standin::FrameServer& s, const standin::Request& r) {
            if (!*dropped) s.closeConnection(r.connection);
            *dropped = true;
        });
    }
    // Every request of the command is refused, as the server does for its own reasons.
    for (int command : refused)
        gameServer.on(command, [command](standin::FrameServer& s, const standin::Request& r) {
            s.reply(r, {command, kRefusedError, {}});
        });
    if (brokenLoad > 0)
        gameServer.on(brokenLoad, [brokenLoad](standin::FrameServer& s, const standin::Request& r) {
            // Three records announced, none of them there.
            s.reply(r, {brokenLoad, 0, standin::WireWriter().i16(3).bytes()});
        });
    // A player the login creates starts the game afresh: level 1, no step of the tutorial done
    // (otherwise they play the stand-in farm's level with the tutorial behind them).
    if (newPlayer) {
        session.newPlayerLevel = 1;
        session.newPlayerTutorialStep = 0;
    }
    if (level > 0) session.newPlayerLevel = level;
    if (offersFromLevel > 0) session.offersFromLevel = offersFromLevel;
    if (exp) session.newPlayerExp = *exp;
    // Profile pictures come from the stand-ins' own address, where the desktop host can fetch them.
    configServer.onGetFile("/avatar/", "image/png",
                           [](const std::string& name) { return standin::avatarPng(name); });
    if (!gameServer.start() || !chatServer.start() || configServer.start(configPort) < 0) {
        std::fprintf(stderr, "farm_standins: cannot listen on loopback (configuration port %d)\n",
                     configPort);
        return 1;
    }
    if (maintenance) {
        configServer.answerMaintenance(*maintenance);
    } else {
        configServer.answerNormal("127.0.0.1", gameServer.port(), "127.0.0.1", chatServer.port(), country);
    }
    farm.serveAvatarsFrom(configServer.getFileLink("/avatar/"));
    const int gamePort = gameServer.port();
    if (gameServerDown) gameServer.stop();
    std::printf("farm_standins: configuration %s, game 127.0.0.1:%d%s, chat 127.0.0.1:%d\n",
                configServer.getLinkRequest().c_str(), gamePort, gameServerDown ? " (stopped)" : "",
                chatServer.port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    if (requestLog) {
        std::ofstream log(*requestLog);
        static const char* const hex = "0123456789abcdef";
        for (const standin::Request& r : gameServer.requests()) {
            log << r.connection << ' ' << r.commandId << ' ';
            for (unsigned char b : r.body) log << hex[b >> 4] << hex[b & 15];
            log << '\n';
        }
    }
    configServer.stop();
    chatServer.stop();
    gameServer.stop();
    gameServer.state().flush();
    return 0;
}
