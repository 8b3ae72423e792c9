#pragma once
// The loaded own farm of ReplyFixture for tests that send a request as the game sends it, keep the
// stand-in from answering it and answer it themselves: the player's holdings set on the server as in
// the game (a refusal that asks the server for its balances or storage then hears what the player
// held), the request sent, and its answer given whole, refused or cut inside its header.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"
#include "replies/ReplyFixture.h"

namespace replies {

// How an answer is cut inside its header.
struct Cut {
    int bytes;        // the payload's first bytes kept: 3 is the controller id and the command id
    bool overSocket;  // sent by the server as a frame, else handed to the dispatcher
};

// Cut to its command id over the game socket, and shorter: such a payload names no command, so the
// socket drops it; its handler, handed one, reads it as refused all the same.
inline const std::vector<Cut>& cuts() {
    static const std::vector<Cut> all = {{3, true}, {2, false}, {1, false}, {0, false}};
    return all;
}

inline std::string shown(const Cut& cut) {
    return std::to_string(cut.bytes) + " bytes" + (cut.overSocket ? " over the socket" : "");
}

class RequestFixture : public ReplyFixture {
  public:
    static constexpr int kUser = 100001;  // the stand-in's player
    // The keep-alive's echo read: its line whole, which 50's longer commands share the start of.
    static constexpr const char* kEcho = "\ncmd receive: 50\n";

    // The dock of the fishing boats as the server's data gives it: built since `since` (-1 never).
    void fishingDockSince(long long since) {
        server.off(cmd::kGetFishingData);
        FishingObject::share()->doGetFishingData();
        frames(2);
        standin::Bytes body = fishing.dataBody();
        for (int i = 0; i < 8; ++i)
            body[static_cast<size_t>(i)] = static_cast<uint8_t>(since >> (56 - 8 * i));
        deliver(entry(cmd::kGetFishingData), 0, body);
        afterReply();
    }
    // The guild house as the server keeps it, for the load to come: unlocked since `since`.
    void guildHouseSince(long long since) { guilds.setHouse(kUser, static_cast<int>(since)); }

  protected:
    // The player holds n of the item (gold, ruby, an item of the storage), on the server as here.
    void hold(const std::string& item, long long n) {
        const long long delta = n - dataMgr->getNumItemInventory(item);
        dataMgr->addItemInventory(item, static_cast<int>(delta), false);
        server.state().add(kUser, item, delta);
    }
    // The player at the level, on the server as here.
    void raiseLevel(int level) {
        UserInfo* me = dataMgr->getMyInfo();
        me->addLevel(level - me->getLevel());
        auto lock = server.state().hold();
        server.state().player(kUser)->level = level;
    }

    static const Reply& entry(int command) {
        for (const Reply& reply : catalogue())
            if (reply.command == command && reply.socket == ReplySocket::game) return reply;
        ADD_FAILURE() << command << " is not catalogued";
        return catalogue().front();
    }

    // Makes the game send a request answered by `reply`; true when the stand-in has it. The stand-in
    // does not answer it.
    bool send(int reply, const std::function<bool()>& ask) {
        server.off(reply);
        const size_t before = server.requestsFor(reply).size();
        if (!ask()) return false;
        return nettest::stepUntil([&] { return server.requestsFor(reply).size() > before; },
                                  [this] { frame(); });
    }

    // After an answer: until every answer to what the game asked has come and been read. The server
    // answers in order, so the echo of a keep-alive sent last comes after them; what they ask in turn
    // is waited for the same way.
    void drain() {
        afterReply();
        for (int round = 0; round < 10; ++round) {
            const size_t asked = server.requests().size();
            const size_t echoes = echoesRead();
            SendGeneral mark;
            mark.setCommandId(cmd::kKeepAlive);
            mark.putData();
            SocketClientMgr::shared()->getQelClient()->send(&mark);
            EXPECT_TRUE(nettest::stepUntil([&] { return echoesRead() > echoes; }, [this] { frame(); }))
                << "the keep-alive was not echoed";
            frames(5);
            if (server.requests().size() == asked + 1) break;
        }
        asked = server.requests().size();
    }

    size_t echoesRead() const {
        const std::string all = "\n" + log.text();
        size_t n = 0;
        for (size_t at = all.find(kEcho); at != std::string::npos; at = all.find(kEcho, at + 1)) ++n;
        return n;
    }

    // The reply's payload cut to its first bytes, as the server sends it or as its handler is handed
    // it, and the game settled after it.
    void answerCut(const Reply& reply, const Cut& cut) {
        std::vector<char> payload = testsupport::replyPayload(reply.command, 0);
        payload.resize(static_cast<size_t>(cut.bytes));
        if (cut.overSocket && reply.socket == ReplySocket::game) {
            standin::Bytes framed = {0x90, 0, static_cast<uint8_t>(payload.size())};
            framed.insert(framed.end(), payload.begin(), payload.end());
            log.clear();
            server.sendRaw(framed);
            const std::string received = "cmd receive: " + std::to_string(reply.command);
            EXPECT_TRUE(nettest::stepUntil([&] { return log.has(received); }, [this] { frame(); }))
                << reply.command << " never reached the dispatcher";
        } else {
            auto packet = std::make_unique<CPacket>(payload.data(), cut.bytes);
            packet->setControllerId(1);
            packet->setCommandId(reply.command);
            if (reply.socket == ReplySocket::chat)
                ChatMgr::share()->onReceived(packet.get());
            else
                listener->onReceived(packet.get());
        }
        drain();
    }
};

}  // namespace replies
