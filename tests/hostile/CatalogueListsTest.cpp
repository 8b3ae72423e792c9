// Every list of every reply of the catalogue at the longest well-formed length its count and the frame
// allow (127 for an 8-bit count, 32,767 for a 16-bit one, as many records as a frame of 4 MB holds for a
// 32-bit one), its records alike, handed to the dispatcher on the loaded own farm with every screen and
// the request it answers in flight. The game keeps what it can hold and does work bound by that, not by
// the list: the map objects and the scene's nodes it adds, its credits (the counters' refresh hooks), its
// reward flights and its log lines stay within small bounds whatever the length.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/GameWorld.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/Production/net/CmdSendGetFarmData.h"
#include "Game/Production/net/SendGetAnimalData.h"
#include "Game/Production/net/SendGetCoopData.h"
#include "Game/Production/net/SendGetDataPet.h"
#include "Game/Production/net/SendGetDataPetCoop.h"
#include "Game/Production/net/SendGetFruitTreeData.h"
#include "Game/Production/net/SendGetMachineData.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/net/FarmReplyReading.h"
#include "Game/net/SendGetMapItemData.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/PacketFactory.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "hostile/ReplyShapes.h"
#include "support/AskFor.h"
#include "support/FeatureManagers.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"
#include "support/ReplyCatalogue.h"

namespace {

using hostile::Field;

// What a list of any length may cost at most: a handful of objects and the nodes they draw with, a
// credit and a flight per item, a line per cause.
constexpr size_t kMostModels = 40;
constexpr size_t kMostNodes = 3000;
constexpr int kMostCredits = 60;
constexpr size_t kMostFlights = 30;
constexpr size_t kMostLines = 120;

// The frame a reply travels in, less its header: the room a list has.
constexpr size_t kRoom = PacketFactory::kMaxFrameBytes - 64;

void putNumber(standin::Bytes& out, int bytes, long long v) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>((static_cast<unsigned long long>(v) >> (8 * i)) & 0xff));
}

int widthOf(char kind) {
    switch (kind) {
        case 'b':
        case 'B':
            return 1;
        case 'h':
        case 'H':
            return 2;
        case 'i':
        case 'I':
            return 4;
        default:
            return 8;
    }
}

void collectLists(const std::vector<Field>& fields, std::vector<const Field*>& lists) {
    for (const Field& f : fields) {
        if (f.kind == 'B' || f.kind == 'H' || f.kind == 'I') lists.push_back(&f);
        collectLists(f.items, lists);
    }
}

// A body of the shape whose list `target` holds `count` records, every other list one; numbers take
// their usual value (1 where the shape gives none), texts an item the game knows.
void encode(const std::vector<Field>& fields, int target, long long count, standin::Bytes& out) {
    long long lastRecords = 0;
    for (const Field& f : fields) {
        switch (f.kind) {
            case 's': {
                const std::string text = "gold";
                putNumber(out, 2, static_cast<long long>(text.size()));
                out.insert(out.end(), text.begin(), text.end());
                break;
            }
            case 'j':
                putNumber(out, 2, 2);
                out.push_back('{');
                out.push_back('}');
                break;
            case 'B':
            case 'H':
            case 'I': {
                const long long records = f.slot == target ? count : 1;
                putNumber(out, widthOf(f.kind), records);
                for (long long i = 0; i < records; ++i) encode(f.items, target, count, out);
                lastRecords = records;
                break;
            }
            case 'P':
                for (long long i = 0; i < lastRecords; ++i) encode(f.items, target, count, out);
                break;
            default:
                putNumber(out, widthOf(f.kind), f.hasFixed ? f.fixed : 1);
        }
    }
}

// The longest list the count's width and the frame allow.
standin::Bytes longest(const std::vector<Field>& fields, const Field& list, long long* records) {
    const long long widest = list.kind == 'B' ? 127 : list.kind == 'H' ? 32767 : INT_MAX;
    standin::Bytes none, one;
    encode(fields, list.slot, 0, none);
    encode(fields, list.slot, 1, one);
    const size_t each = std::max<size_t>(1, one.size() - none.size());
    *records = std::min<long long>(widest, static_cast<long long>((kRoom - none.size()) / each));
    standin::Bytes out;
    out.reserve(none.size() + static_cast<size_t>(*records) * each);
    encode(fields, list.slot, *records, out);
    return out;
}

size_t nodesUnder(eng::Node* node) {
    size_t n = 1;
    for (eng::Node* child : node->getChildren()) n += nodesUnder(child);
    return n;
}

class CatalogueLists : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        game->mineMapWorld = new MineMapWorld();
        saved = DataMgr::hooks;
        for (std::function<void()>* hook :
             {&DataMgr::hooks.goldChanged, &DataMgr::hooks.expChanged, &DataMgr::hooks.ticketsChanged,
              &DataMgr::hooks.animalTicketsChanged, &DataMgr::hooks.storageChanged})
            *hook = [this, inner = *hook] {
                ++credits;
                if (inner) inner();
            };
        DataMgr::hooks.addDeco = [this, inner = DataMgr::hooks.addDeco](const std::string& id, int n) {
            ++credits;
            if (inner) inner(id, n);
        };
    }
    void TearDown() override {
        DataMgr::hooks = saved;
        game->visitMineMap(false);
        delete game->mineMapWorld;
        game->mineMapWorld = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }

    void enterFarm() {
        ASSERT_TRUE(loadOwnFarm());
        testsupport::makeFeatureManagers();
        frames(30);
    }

    // The request a reply answers, sent as the game sends it, for the replies that are read only as an
    // answer to their request in flight.
    void ask(int command) {
        // The server's own answer to the request stays away: the list below answers it.
        server.off(command);
        switch (command) {
            case cmd::kGetFarmData:
                farmreplies::sendNext<CmdSendGetFarmData>();
                break;
            case cmd::kGetCoopData:
                farmreplies::sendNext<SendGetCoopData>();
                break;
            case cmd::kGetAnimalData:
                farmreplies::sendNext<SendGetAnimalData>();
                break;
            case cmd::kGetMachineData:
                farmreplies::sendNext<SendGetMachineData>();
                break;
            case cmd::kGetFruitTreeData:
                farmreplies::sendNext<SendGetFruitTreeData>();
                break;
            case cmd::kGetMapItemData:
                farmreplies::sendNext<SendGetMapItemData>();
                break;
            case cmd::kGetDecoData:
                DecoMgr::shared()->sendRequestGetData();
                break;
            case cmd::kGetDataPetCoop:
                farmreplies::sendNext<SendGetDataPetCoop>();
                break;
            case cmd::kGetDataPet:
                farmreplies::sendNext<SendGetDataPet>();
                break;
            case cmd::kFeedEventAnimal:
                AnimalManager::share()->sendFeedEventAnimal("cute_fox", 0);
                break;
            case cmd::kSufferSpinVereDaz:
                VereDazManager::share()->sendSufferSpinVereDaz(0);
                break;
            case cmd::kSelectNoelBonus:
                testsupport::askFor(cmd::kGetMyNoelEventInfo);  // the candy the bag is paid with
                deliver(cmd::kGetMyNoelEventInfo, standin::WireWriter().i32(5).i32(250).bytes(), false);
                guiMgr->exchangeCandyToGift->showGui();
                frames(5);
                guiMgr->exchangeCandyToGift->onButtonRelease(GUIExchangeCandyToGift::BTN_BUY + 1, nullptr);
                break;
            case cmd::kQuickSailIn:
                FishingObject::share()->doQuickSailIn(1);
                break;
            case cmd::kDrawLuckHorse:
                testsupport::askFor(cmd::kGetDataHorse);  // the envelope drawn
                deliver(cmd::kGetDataHorse, standin::WireWriter().i16(1).text("ei_lucky").i32(1).bytes(),
                        false);
                EventHorse2014::share()->selectLixi("ei_lucky");
                break;
            case cmd::kReceiveTruckBonus:
                if (npcOrderMgr) testsupport::askFor(command);
                break;
            case cmd::chat::kGetListOnline:
                ChatMgr::share()->doGetOnOffLine();
                break;
            case cmd::chat::kGetGuildChat:
                // The chat of the player's guild: the guild's data makes the player a member first.
                if (!GuildMgr::share()->hadInGuild()) {
                    GuildMgr::share()->sendGetData();
                    deliver(cmd::kGetDataGuild,
                            standin::WireWriter().i32(0).i32(5).text("Own").i16(1).i32(1).bytes(), false);
                }
                ChatMgr::share()->doGetDataChatGuild();
                break;
            default:
                if (!testsupport::askFor(command)) testsupport::expectAnswer(command, {});
                break;
        }
    }

    void deliver(int command, const standin::Bytes& body, bool chat) {
        std::unique_ptr<CPacket> packet = testsupport::replyPacket(command, 0, body);
        if (chat)
            ChatMgr::share()->onReceived(packet.get());
        else
            listener->onReceived(packet.get());
        frame();
    }

    static size_t flights() { return effMgr->getQueuedCount() + effMgr->getInFlightCount(); }

    // Each list of each entry of the catalogue whose command `pick` takes, at its longest.
    void holdEveryList(const std::function<bool(int)>& pick) {
        enterFarm();
        std::vector<std::string> over;
        int lists = 0;
        for (const replies::Reply& entry : replies::catalogue()) {
            if (!pick(entry.command)) continue;
            const std::vector<Field> fields = hostile::parseShape(entry.shape);
            std::vector<const Field*> all;
            collectLists(fields, all);
            for (const Field* list : all) {
                ++lists;
                long long records = 0;
                const standin::Bytes body = longest(fields, *list, &records);
                const std::string at = std::to_string(entry.command) + " " + entry.shape + " list #" +
                                       std::to_string(list->slot) + " of " + std::to_string(records);
                SCOPED_TRACE(at);
                if (entry.market >= 0) ConfigBuild::LANGUAGE_VERSION = entry.market;
                ask(entry.command);
                frames(2);
                const size_t models = game->world->getModels().size();
                const size_t nodes = nodesUnder(eng::Director::getInstance()->getRunningScene());
                const size_t flown = flights();
                credits = 0;
                log.clear();
                deliver(entry.command, body, entry.socket == ReplySocket::chat);
                frames(2);
                const size_t addedModels =
                    game->world->getModels().size() - std::min(models, game->world->getModels().size());
                const size_t nowNodes = nodesUnder(eng::Director::getInstance()->getRunningScene());
                const size_t addedNodes = nowNodes > nodes ? nowNodes - nodes : 0;
                const size_t addedFlights = flights() > flown ? flights() - flown : 0;
                std::string report;
                if (addedModels > kMostModels) report += " " + std::to_string(addedModels) + " map objects";
                if (addedNodes > kMostNodes) report += " " + std::to_string(addedNodes) + " nodes";
                if (credits > kMostCredits) report += " " + std::to_string(credits) + " credits";
                if (addedFlights > kMostFlights) report += " " + std::to_string(addedFlights) + " flights";
                if (log.lines.size() > kMostLines)
                    report += " " + std::to_string(log.lines.size()) + " log lines, as \"" +
                              log.lines[log.lines.size() / 2] + "\"";
                // A well-formed list, however long, is read: its reader took the records the frame holds.
                if (log.has("shorter than its") || log.has("IndexOutOfBounds"))
                    report += " read as cut short";
                // And it is taken as the answer to its request, not dropped unread.
                if (log.has("answers no request") || log.has("without a request") || log.has("no request of"))
                    report += " taken for an answer to no request";
                if (!report.empty()) over.push_back(at + ":" + report);
                ConfigBuild::LANGUAGE_VERSION = 0;
                guiMgr->hideAll();
                frames(30);  // flights land, popups close
            }
        }
        EXPECT_GT(lists, 0);
        EXPECT_TRUE(over.empty()) << "lists whose work grows with their length:\n"
                                  << [&] {
                                         std::string text;
                                         for (const std::string& line : over) text += "  " + line + "\n";
                                         return text;
                                     }();
    }

    int market = 0;
    int credits = 0;
    DataMgr::Hooks saved;
    testsupport::LogCapture log;
};

// The farm and its load, orders, the boat, the shops, the newspaper (commands below 12000).
TEST_F(CatalogueLists, TheFarmsListsAreBound) {
    holdEveryList([](int command) { return command < 12000; });
}

// Payment, friends, guilds, fishing, honey (12000 to 20999).
TEST_F(CatalogueLists, TheSocialAndProductionListsAreBound) {
    holdEveryList([](int command) { return command >= 12000 && command < 21000; });
}

// The mine map, the events, the helper, notices and the chat (21000 and above).
TEST_F(CatalogueLists, TheEventAndChatListsAreBound) {
    holdEveryList([](int command) { return command >= 21000; });
}

}  // namespace
