#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Network/ChatClient.h"
#include "Network/DefaultSocket.h"
#include "Network/QelClient.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGeneral.h"
#include "server/standin/FrameServer.h"
#include "support/NetworkFixture.h"

namespace {

using namespace nettest;
using standin::FrameServer;
using standin::Reply;
using standin::SendOptions;

standin::Bytes serverFrame(int command, int error, standin::Bytes body, bool compressed = false) {
    return standin::encodeServerFrame(1, command, error, body, compressed);
}

class SocketClientTest : public EngineTest {
  protected:
    // The order matters: the server must run before its port can be asked for, and the listener is
    // set before connecting because the first connect report is counted too, as the reconnect test
    // shows with its two entries.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.start());
        client = SocketClientMgr::shared()->getQelClient();
        client->setListener(&listener);
        client->connect("127.0.0.1", server.port());
        ASSERT_TRUE(server.waitForConnections(1));
    }
    // The server is stopped last, so it is still running while the base fixture takes the engine
    // down.
    void TearDown() override {
        EngineTest::TearDown();
        server.stop();
    }
    FrameServer server;
    RecordingListener listener;
    QelClient* client = nullptr;
};

TEST(SocketCutter, FramesAcrossAndWithinReads) {
    // The byte 0x90 is followed by a two-byte length that counts only what comes after it. Here
    // the length is 4, for a frame of 7 bytes in all; the next sample has length 5 and 8 bytes.
    const Bytes a = {0x90, 0x00, 0x04, 0x01, 0x00, 0x01, 0x00};
    const Bytes b = {0x90, 0x00, 0x05, 0x01, 0x03, 0xE9, 0x00, 0x07};
    sPackage stream;
    std::vector<sPackage> frames;
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    stream.append(reinterpret_cast<const char*>(both.data()), static_cast<int>(both.size()));
    ASSERT_TRUE(SocketClient::cutFrames(stream, frames));
    ASSERT_EQ(frames.size(), 2u);  // both frames of one read
    // A cut frame keeps its marker and length bytes, so it equals the sample whole and not just
    // its payload.
    EXPECT_EQ(Bytes(frames[1].data(), frames[1].data() + frames[1].size()), b);
    EXPECT_EQ(stream.size(), 0);

    frames.clear();
    // These are end offsets, not sizes, so the reads bring 2, 3 and 3 bytes. The first read ends
    // inside the length field and the second inside the command, and neither may yield a frame or
    // lose the bytes kept so far.
    const size_t cuts[] = {2, 5, b.size()};
    size_t from = 0;
    for (size_t i = 0; i < 3; ++i) {
        stream.append(reinterpret_cast<const char*>(b.data() + from), static_cast<int>(cuts[i] - from));
        from = cuts[i];
        ASSERT_TRUE(SocketClient::cutFrames(stream, frames));
        EXPECT_EQ(frames.size(), i == 2 ? 1u : 0u) << "after read " << i + 1;
    }

    stream.clear();
    frames.clear();
    // The byte 0x98 announces a four-byte length, here 0x7FFFFFFF. Adding the 5 header bytes would
    // pass the largest signed 32-bit value, so the cutter has to refuse the length rather than
    // wait for more data.
    const Bytes huge = {0x98, 0x7F, 0xFF, 0xFF, 0xFF, 0x00};
    stream.append(reinterpret_cast<const char*>(huge.data()), static_cast<int>(huge.size()));
    EXPECT_FALSE(SocketClient::cutFrames(stream, frames));
    EXPECT_TRUE(frames.empty());
}

TEST_F(SocketClientTest, TwoFramesInOneWriteArriveOnePerTickInOrder) {
    standin::Bytes both = serverFrame(cmd::kGetPlayerInfo, 0, {1});
    standin::Bytes second = serverFrame(cmd::kGetFarmData, 0, {2});
    both.insert(both.end(), second.begin(), second.end());
    server.sendRaw(both);
    // This wait does not tick the director: both frames must still be queued afterwards, or the
    // one-per-step checks below would mean nothing.
    ASSERT_TRUE(waitUntil([&] { return client->inboundSize() == 2; }));
    director()->step(0.025f);
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0].command, cmd::kGetPlayerInfo);
    director()->step(0.025f);
    ASSERT_EQ(listener.received.size(), 2u);
    EXPECT_EQ(listener.received[1].command, cmd::kGetFarmData);
    // The delivered payload still has its four leading bytes; 0x07D1 is command 2001 and only the
    // final 0x02 is body.
    EXPECT_EQ(listener.received[1].payload, (Bytes{0x01, 0x07, 0xD1, 0x00, 0x02}));
}

TEST_F(SocketClientTest, OneFrameOverThreeWritesIsDeliveredWhole) {
    const standin::Bytes frame = serverFrame(cmd::kGetCoopData, 0, {9, 8, 7, 6});
    SendOptions split;
    // The frame is 11 bytes long: 3 of header, 4 of reply header and 4 of body. Offsets 2 and 5
    // cut it inside the length field and between the two command bytes.
    split.splitAt = {2, 5};
    server.sendRaw(frame, split);
    server.push({cmd::kKeepAlive, 0, {}}, {});  // queued behind the pieces
    ASSERT_TRUE(stepUntil([&] { return listener.received.size() == 2; }));
    EXPECT_EQ(listener.received[0].command, cmd::kGetCoopData);
    EXPECT_EQ(listener.received[0].payload, (Bytes{0x01, 0x0B, 0xB9, 0x00, 9, 8, 7, 6}));
    EXPECT_EQ(listener.received[1].command, 50);
}

// A server thread that a loaded machine starves answers seconds late: the frames' wait ends when the
// answer comes, however many frames ran before it, and not at a count of frames standing for time.
TEST_F(SocketClientTest, AnAnswerSecondsLateStillEndsTheWaitOnIt) {
    SendOptions late;
    late.delayMs = 3000;
    server.push({cmd::kGetCoopData, 0, {1}}, late);
    ASSERT_TRUE(stepUntil([&] { return !listener.received.empty(); }));
    EXPECT_EQ(listener.received[0].command, cmd::kGetCoopData);
}

TEST_F(SocketClientTest, ClearingTheQueueTellsWhichReceivedFramesItDropped) {
    server.push({cmd::kGetShopData, 0, {0, 0, 0, 0, 0, 0}}, {});
    SendOptions compressed;
    compressed.compressed = true;
    server.push({cmd::kGetPlayerInfo, 0, {1, 2, 3}}, compressed);
    ASSERT_TRUE(waitUntil([&] { return client->inboundSize() == 2; }));
    // The list is in arrival order, and the second frame was sent compressed, so its command has
    // to be recovered from a compressed payload that was never delivered.
    EXPECT_EQ(client->clearQueue(), (std::vector<int>{cmd::kGetShopData, cmd::kGetPlayerInfo}));
    director()->step(0.025f);
    EXPECT_TRUE(listener.received.empty());
    EXPECT_TRUE(client->clearQueue().empty());
}

TEST_F(SocketClientTest, TenFramesOnTenTicks) {
    // The index goes into both the command and the body, so a swapped, lost or doubled frame shows
    // up as a wrong command at its tick.
    for (int i = 0; i < 10; ++i) server.push({static_cast<int>(5000 + i), 0, {static_cast<uint8_t>(i)}});
    ASSERT_TRUE(waitUntil([&] { return client->inboundSize() == 10; }));
    for (int i = 0; i < 10; ++i) {
        director()->step(0.025f);
        ASSERT_EQ(listener.received.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(listener.received[i].command, 5000 + i);
    }
}

TEST_F(SocketClientTest, CompressedFrameIsInflated) {
    standin::Bytes body(20000, 'k');
    SendOptions zipped;
    zipped.compressed = true;
    server.push({cmd::kGetStorageData, 0, body}, zipped);
    ASSERT_TRUE(stepUntil([&] { return !listener.received.empty(); }));
    EXPECT_EQ(listener.received[0].command, cmd::kGetStorageData);
    // The size counts the four-byte reply header as well: 4 + 20000 = 20004 once inflated.
    EXPECT_EQ(listener.received[0].payload.size(), 4 + body.size());
    EXPECT_EQ(listener.received[0].payload.back(), 'k');
}

TEST_F(SocketClientTest, RequestsReachTheServerByteForByte) {
    SendGeneral keepAlive;
    keepAlive.setCommandId(cmd::kKeepAlive);
    keepAlive.putData();
    client->send(&keepAlive);
    ASSERT_TRUE(server.waitForCommand(cmd::kKeepAlive));
    // The length 7 covers the byte 0x01, the command 0x0032 (50) and the four bytes after it.
    EXPECT_EQ(server.requests()[0].frame,
              (standin::Bytes{0x90, 0x00, 0x07, 0x01, 0x00, 0x32, 0x00, 0x00, 0x00, 0x6F}));
}

TEST_F(SocketClientTest, ARequestWhoseBodyDidNotFitIsNotSent) {
    testsupport::LogCapture log;
    // The packet has room for 8 bytes and the text below has 34 characters, so the write cannot
    // fit and the packet must not go out half filled.
    CPacket tooLong(8);
    tooLong.setCommandId(cmd::kChangeFarmName);
    tooLong.putString("a farm name longer than the buffer");
    client->send(&tooLong);
    SendGeneral keepAlive;
    keepAlive.setCommandId(cmd::kKeepAlive);
    keepAlive.putData();
    // Sent second on the same connection, the keep-alive acts as a marker: once the server has it,
    // a request sent before it would have arrived too, so finding none proves the drop without a
    // timed wait.
    client->send(&keepAlive);
    ASSERT_TRUE(server.waitForCommand(cmd::kKeepAlive));
    EXPECT_TRUE(server.requestsFor(cmd::kChangeFarmName).empty());
    EXPECT_TRUE(log.has("request 1016 dropped"));
}

TEST_F(SocketClientTest, ServerCloseIsReportedOnceOnTheMainThread) {
    server.closeConnection();
    // The lost connection shows in isConnected() before any tick, while the listener hears of it
    // only in the next director step.
    ASSERT_TRUE(waitUntil([&] { return !client->isConnected(); }));
    EXPECT_EQ(listener.disconnects, 0);  // nothing is reported off the main thread
    director()->step(0.025f);
    EXPECT_EQ(listener.disconnects, 1);
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_EQ(listener.disconnects, 1);

    SendGeneral late;
    late.setCommandId(cmd::kKeepAlive);
    late.putData();
    client->send(&late);  // queued, not written, while disconnected
    EXPECT_EQ(client->outboundSize(), 1u);

    ASSERT_TRUE(client->reconnect());
    // Reconnecting empties the outbound queue, so the request made while disconnected is discarded
    // and not sent late.
    EXPECT_EQ(client->outboundSize(), 0u);
    // The count runs over the server's whole life: the connection from SetUp is the first, this
    // one the second.
    ASSERT_TRUE(server.waitForConnections(2));
    EXPECT_TRUE(client->isConnected());
    server.push({cmd::kLogin, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return !listener.received.empty(); }));
    EXPECT_EQ(listener.disconnects, 1);
    EXPECT_EQ(listener.connects, (std::vector<bool>{true, true}));
}

TEST_F(SocketClientTest, ImpossibleFrameLengthBreaksTheConnection) {
    testsupport::LogCapture log;
    // The four-byte length is 0x40000000, over a billion bytes. No later frame boundary can be
    // found after such a header, so the connection is given up instead of the single frame.
    server.sendRaw({0x98, 0x40, 0x00, 0x00, 0x00, 0x01});
    ASSERT_TRUE(stepUntil([&] { return listener.disconnects == 1; }));
    EXPECT_TRUE(listener.received.empty());
    EXPECT_FALSE(client->isConnected());
}

TEST_F(SocketClientTest, GarbageAndShortFramesAreDroppedNotDelivered) {
    testsupport::LogCapture log;
    server.sendRaw({0x90, 0x00, 0x02, 0x01, 0x00});          // payload shorter than a reply header
    server.sendRaw({0xB0, 0x00, 0x04, 'j', 'u', 'n', 'k'});  // not a zlib stream
    // Both bad frames have correct lengths, so the stream stays in step and this good frame is
    // still found behind them. Its arrival also shows that the two before it have been handled.
    server.push({cmd::kGetMapItemData, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return !listener.received.empty(); }));
    // One more tick would bring out a bad frame that was merely delayed.
    director()->step(0.025f);
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0].command, cmd::kGetMapItemData);
    EXPECT_EQ(listener.disconnects, 0);
}

// This client is created outside the manager, so the test itself has to destroy and release it.
TEST_F(SocketClientTest, ReconnectWithoutAnAddressDoesNothing) {
    QelClient* fresh = new QelClient();
    EXPECT_FALSE(fresh->isDoConnection());
    EXPECT_FALSE(fresh->reconnect());
    fresh->destroy();
    fresh->release();
}

// A request made while there was no connection (after a loss, or before the first connect) belongs to
// no connection: the next one starts with what is sent on it.
TEST_F(SocketClientTest, RequestsQueuedWithoutAConnectionDoNotGoOutOnTheNextOne) {
    // From here on the test uses only the new client; the fixture's pointer still refers to the
    // one given up here.
    SocketClientMgr::shared()->destroyQelClient();  // an account switch: a new client, not connected yet
    QelClient* fresh = SocketClientMgr::shared()->getQelClient();
    RecordingListener other;
    fresh->setListener(&other);
    SendGeneral stale;
    stale.setCommandId(cmd::kGetDataMineMap);
    stale.putData();
    fresh->send(&stale);  // not connected: it waits in the queue
    EXPECT_EQ(fresh->outboundSize(), 1u);

    fresh->connect("127.0.0.1", server.port());
    SendGeneral keepAlive;
    keepAlive.setCommandId(cmd::kKeepAlive);
    keepAlive.putData();
    fresh->send(&keepAlive);
    ASSERT_TRUE(server.waitForCommand(cmd::kKeepAlive));
    EXPECT_TRUE(server.requestsFor(cmd::kGetDataMineMap).empty());
    // Exactly one request in total: the keep-alive went out, and nothing queued earlier came
    // before or after it.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(DefaultSocketTest, RefusedAndUnresolvableHostsFailWithTheirLogLines) {
    testsupport::LogCapture log;
    FrameServer closed;
    ASSERT_TRUE(closed.start());
    // Starting and stopping a server is a way to get a port number that was free a moment ago, so
    // the connection is refused at once.
    const int port = closed.port();
    closed.stop();  // nothing listens there now
    DefaultSocket refused;
    EXPECT_FALSE(refused.connectSocket("127.0.0.1", port));
    EXPECT_TRUE(log.has("Unable to connect to server "));
    DefaultSocket unknown;
    // The .invalid domain is reserved and never resolves, so this fails at name lookup, before any
    // connection attempt, and gives a different log line.
    EXPECT_FALSE(unknown.connectSocket("no-such-host.invalid", 80));
    EXPECT_TRUE(log.has("Unable to init socket"));
}

TEST(DefaultSocketTest, LiteralAddressesConnect) {
    FrameServer server;
    ASSERT_TRUE(server.start());
    DefaultSocket s;
    EXPECT_TRUE(s.connectSocket("127.0.0.1", server.port()));
    EXPECT_TRUE(server.waitForConnections(1));
    s.closeSocket();
    std::vector<char> buf;
    // Reading after the close has to return zero or less instead of blocking for data.
    EXPECT_LE(s.readData(buf, 5000), 0);
    server.stop();
}

TEST(DefaultSocketTest, IPv6LiteralConnects) {
    const int listener = ::socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 addr{};
    addr.sin6_family = AF_INET6;
    addr.sin6_addr = in6addr_loopback;
    socklen_t len = sizeof addr;
    // The zeroed port lets the system choose a free one, and getsockname writes it back into addr
    // for the connect below. No accept is needed, because the listen backlog completes the
    // handshake. A machine without IPv6 skips the test rather than failing it.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (listener >= 0) ::close(listener);
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    DefaultSocket s;
    EXPECT_TRUE(s.connectSocket("::1", ntohs(addr.sin6_port)));
    s.closeSocket();
    ::close(listener);
}

}  // namespace
