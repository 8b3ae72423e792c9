#include <gtest/gtest.h>
#include <zlib.h>

#include "server/standin/GameServerStandin.h"
#include "server/standin/Wire.h"

namespace {

using standin::Bytes;

TEST(StandinWire, ServerFramesByteForByte) {
    // The length of 5 counts what follows it: one controller byte, two command bytes (1001 is
    // 0x03E9), one error byte and one body byte.
    EXPECT_EQ(standin::encodeServerFrame(1, 1001, 5, {0xAA}),
              (Bytes{0x90, 0x00, 0x05, 0x01, 0x03, 0xE9, 0x05, 0xAA}));
    EXPECT_EQ(standin::encodeServerFrame(1, 50, 0, {}, false, true),
              (Bytes{0x98, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x32, 0x00}));
    const Bytes z = standin::encodeServerFrame(1, 2001, 0, Bytes(300, 'x'), true);
    EXPECT_EQ(z[0], 0xB0);
    const size_t length = (static_cast<size_t>(z[1]) << 8) | z[2];
    ASSERT_EQ(z.size(), length + 3);
    Bytes inflated(400);
    uLongf n = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &n, z.data() + 3, length), Z_OK);
    // The 300 body bytes plus controller, command and error code: the header is compressed too.
    EXPECT_EQ(n, 304u);
    EXPECT_EQ(inflated[3], 0);  // error code
}

TEST(StandinWire, ClientFramesAreCutWholeAndInOrder) {
    Bytes buf = {0x90, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F,  // handshake
                 0x90, 0x00, 0x07, 0x01, 0x00, 0x32, 0x00, 0x00};                         // cut keep-alive
    std::vector<standin::Frame> frames;
    ASSERT_TRUE(standin::takeClientFrames(buf, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].commandId, 0);
    EXPECT_EQ(frames[0].controllerId, 0);
    EXPECT_EQ(frames[0].body, (Bytes{0, 0, 0, 0, 0, 0x6F}));
    // The second frame announces 7 bytes and has 5, so all 8 of its bytes wait here.
    EXPECT_EQ(buf.size(), 8u);
    buf.insert(buf.end(), {0x00, 0x6F});
    ASSERT_TRUE(standin::takeClientFrames(buf, frames));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].commandId, 50);
    EXPECT_TRUE(buf.empty());
    // A length of 1 cannot hold controller and command, so this fails instead of waiting for more.
    Bytes junk = {0x90, 0x00, 0x01, 0x00};
    EXPECT_FALSE(standin::takeClientFrames(junk, frames));
}

TEST(StandinWire, ReaderFlagsShortInput) {
    const Bytes b = standin::WireWriter().i32(-1).text("-1").u8(2).bytes();
    standin::WireReader r(b);
    EXPECT_EQ(r.i32(), -1);
    EXPECT_EQ(r.text(), "-1");
    EXPECT_EQ(r.u8(), 2);
    EXPECT_TRUE(r.ok());
    // A read past the end gives 0, so only ok() tells it from a real zero.
    EXPECT_EQ(r.i32(), 0);
    EXPECT_FALSE(r.ok());
}

TEST(StandinWire, PlayerInformationBodyHoldsEveryField) {
    standin::PlayerRecord p;
    const Bytes body = standin::GameServerStandin::playerInfoBody(p, 1700000000LL, 151, "https://u");
    standin::WireReader r(body);
    EXPECT_EQ(r.i32(), p.gold);
    // Fields that are not compared must still be read, as each read moves on to the next one.
    r.i32();
    r.i32();
    EXPECT_EQ(r.i32(), p.level);
    r.i16();
    EXPECT_EQ(r.i64(), 1700000000LL);
    r.text();
    r.text();
    EXPECT_EQ(r.i32(), 151);
    EXPECT_EQ(r.text(), "https://u");
    EXPECT_EQ(r.text(), p.farmName);
    for (int i = 0; i < 4; ++i) r.i32();
    r.text();
    r.u8();
    r.u8();
    r.i32();
    r.text();
    for (int i = 0; i < 5; ++i) r.i32();
    r.u8();
    r.u8();
    r.i64();
    EXPECT_EQ(r.u8(), 0);  // no free speed-ups
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.left(), 0u);
}

}  // namespace
