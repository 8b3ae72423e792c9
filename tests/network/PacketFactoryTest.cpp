/*
 * Pins down the frame format in both directions. A frame is a flag byte, a length of two or four
 * bytes, and a payload that may be compressed. Outgoing packets go through packPacket; for
 * incoming bytes, getValidSize tells from the head how long the frame is, and analyzeData turns
 * the complete frame into a packet or reports why it could not. Compressed input is made here with
 * zlib directly, so the decoder is not checked against its own encoder.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "Network/packet/CmdSendHandshake.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/PacketFactory.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/SendGeneral.h"
#include "support/LogCapture.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes frameOf(const CPacket& p) {
    std::vector<char> f = PacketFactory::packPacket(&p);
    return Bytes(f.begin(), f.end());
}

// Gives the length of the whole frame, head included, -1 while the length bytes are incomplete, or
// kSizeInvalid for a length that is refused.
int validSize(const Bytes& b) {
    return PacketFactory::getValidSize(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}

std::unique_ptr<CPacket> decode(const Bytes& b, PacketFactory::Decode* st = nullptr) {
    return PacketFactory::analyzeData(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()),
                                      st);
}

// windowBits selects the wrapper as zlib defines it: 15 gives a zlib header, 31 (15 + 16) a gzip
// one.
Bytes deflateBytes(const Bytes& in, int windowBits = 15) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so the single deflate call with Z_FINISH can
    // complete without a loop; total_out then trims the spare room.
    Bytes out(deflateBound(&zs, in.size()) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

Bytes compressedFrame(const Bytes& payload, int windowBits = 15) {
    Bytes z = deflateBytes(payload, windowBits);
    // 0xB8 marks a compressed payload with a four-byte length. That length is the compressed size,
    // high byte first, not the size after inflating.
    Bytes f = {0xB8, static_cast<unsigned char>(z.size() >> 24), static_cast<unsigned char>(z.size() >> 16),
               static_cast<unsigned char>(z.size() >> 8), static_cast<unsigned char>(z.size())};
    f.insert(f.end(), z.begin(), z.end());
    return f;
}

TEST(PacketFactory, RequestFramesByteForByte) {
    CPacket login(1000);
    login.setCommandId(cmd::kLogin);
    // The length 3 covers the controller byte and the two command bytes. A request carries no
    // error byte, unlike a reply, whose header has four bytes.
    EXPECT_EQ(frameOf(login), (Bytes{0x90, 0x00, 0x03, 0x01, 0x00, 0x01}));

    SendGeneral keepAlive;
    keepAlive.setCommandId(cmd::kKeepAlive);
    keepAlive.putData();
    EXPECT_EQ(frameOf(keepAlive), (Bytes{0x90, 0x00, 0x07, 0x01, 0x00, 0x32, 0x00, 0x00, 0x00, 0x6F}));

    CmdSendHandshake handshake;
    handshake.putData();
    // Length 9 is the 3 header bytes plus 6 of body. The handshake goes out with controller 0,
    // where the other two requests have 1.
    EXPECT_EQ(frameOf(handshake),
              (Bytes{0x90, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F}));
}

TEST(PacketFactory, HeaderByteAndBitHelpers) {
    // The first argument adds 0x08 for a four-byte length and the second 0x20 for compression, on
    // a base of 0x90.
    EXPECT_EQ(PacketFactory::genHeader(false, false), 0x90);
    EXPECT_EQ(PacketFactory::genHeader(true, false), 0x98);
    EXPECT_EQ(PacketFactory::genHeader(false, true), 0xB0);
    EXPECT_EQ(PacketFactory::genHeader(true, true), 0xB8);
    unsigned char b = 0;
    PacketFactory::setBit(b, 5, true);
    EXPECT_EQ(PacketFactory::getBit(b, 5), 1);
    PacketFactory::setBit(b, 5, false);
    EXPECT_EQ(b, 0);
    char buf[6] = {};
    int i = 0;
    PacketFactory::putIntAt(buf, i, -2);
    PacketFactory::putShortAt(buf, i, static_cast<short>(0xABCD));
    // Each helper moves the index past what it wrote: 4 for the int, 2 for the short.
    EXPECT_EQ(i, 6);
    EXPECT_EQ(PacketFactory::getIntAt(buf, 0), -2);
    EXPECT_EQ(PacketFactory::getUnsignedShortAt(buf, 4), 0xABCD);
}

// The size is 1 flag byte, the length field and the payload: 0x0100 in the long form gives 1 + 4 +
// 256 = 261. The cap applies to that total, so the largest long length is the cap less 5.
// 0x7FFFFFFF plus 5 would overflow an int, so it has to be refused without trusting the sum.
TEST(PacketFactory, ValidSizeOfAStreamHead) {
    struct Case {
        const char* what;
        Bytes head;
        int size;
    } cases[] = {
        {"empty stream", {}, -1},
        {"two bytes", {0x90, 0x00}, -1},
        {"short length complete", {0x90, 0x00, 0x03}, 6},
        {"short length, more bytes follow", {0x90, 0x00, 0x03, 1, 0, 1, 0x90}, 6},
        {"length taken unsigned", {0x90, 0x80, 0x00}, 3 + 32768},
        {"long length, four bytes", {0x98, 0x00, 0x00, 0x01}, -1},
        {"long length complete", {0x98, 0x00, 0x00, 0x01, 0x00}, 261},
        {"fixed bits are not checked", {0x00, 0x00, 0x05}, 8},
        {"long length at the cap", {0x98, 0x00, 0x3F, 0xFF, 0xFB}, PacketFactory::kMaxFrameBytes},
        {"long length past the cap", {0x98, 0x00, 0x3F, 0xFF, 0xFC}, PacketFactory::kSizeInvalid},
        {"negative long length", {0x98, 0xFF, 0xFF, 0xFF, 0xFF}, PacketFactory::kSizeInvalid},
        {"length that overflows int", {0x98, 0x7F, 0xFF, 0xFF, 0xFF}, PacketFactory::kSizeInvalid},
    };
    for (const auto& c : cases) EXPECT_EQ(validSize(c.head), c.size) << c.what;
}

TEST(PacketFactory, DecodesPlainAndLongFrames) {
    auto p = decode({0x90, 0x00, 0x05, 0x01, 0x03, 0xE9, 0x00, 0x2A});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getControllerId(), 1);
    EXPECT_EQ(p->getCommandId(), 1001);
    EXPECT_EQ(p->getCapacity(), 5);
    // Decoding has read the controller and command only, 1 + 2 bytes, and stops before the error
    // byte. The packet therefore does not count as parsed, and its capacity is the payload alone.
    EXPECT_EQ(p->getPosition(), 3);
    EXPECT_FALSE(p->isParsed());
    CPacket reply(p->getData(), p->getCapacity());  // a reply class reads the whole header again
    reply.parseHeader();
    EXPECT_EQ(reply.getCommandId(), 1001);
    EXPECT_EQ(reply.getByte(), 0x2A);

    auto l = decode({0x98, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x32, 0x07});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->getCommandId(), 50);
    EXPECT_EQ(l->getControllerId(), 0);
}

// The frame's length field gives the compressed size, so the capacity must come from inflating: 4
// + 5000 = 5004 bytes here.
TEST(PacketFactory, CompressedFrameTakesTheInflatedLength) {
    Bytes payload = {0x01, 0x07, 0xD1, 0x00};
    payload.insert(payload.end(), 5000, 'x');
    for (int windowBits : {15, 31}) {  // zlib and gzip headers
        auto p = decode(compressedFrame(payload, windowBits));
        ASSERT_TRUE(p) << windowBits;
        EXPECT_EQ(p->getCommandId(), 2001);
        EXPECT_EQ(p->getCapacity(), static_cast<int>(payload.size()));
        EXPECT_EQ(static_cast<unsigned char>(p->getData()[4999]), 'x');
    }
}

TEST(PacketFactory, UnusableFramesNeverBecomePackets) {
    testsupport::LogCapture log;
    // The zeros compress to a frame far below the cap, so its length field raises no objection and
    // the excess shows only while inflating. That case alone is Broken; the others are Dropped.
    Bytes bomb = {0x01, 0x00, 0x01, 0x00};
    bomb.insert(bomb.end(), PacketFactory::kMaxFrameBytes, 0);
    Bytes goodZ = deflateBytes({0x01, 0x00, 0x01, 0x00, 0x05});
    // The length field matches the shortened data, so the frame itself is complete and only the
    // zlib stream inside it ends early.
    Bytes truncatedZ = {0xB0, 0x00, static_cast<unsigned char>(goodZ.size() - 3)};
    truncatedZ.insert(truncatedZ.end(), goodZ.begin(), goodZ.end() - 3);
    struct Case {
        const char* what;
        Bytes frame;
        PacketFactory::Decode status;
    } cases[] = {
        {"payload that names no command", {0x90, 0x00, 0x02, 0x01, 0x00}, PacketFactory::Decode::Dropped},
        {"empty payload", {0x90, 0x00, 0x00}, PacketFactory::Decode::Dropped},
        {"frame cut before its end", {0x90, 0x00, 0x05, 0x01, 0x00}, PacketFactory::Decode::Dropped},
        {"not a zlib stream", {0xB0, 0x00, 0x04, 'j', 'u', 'n', 'k'}, PacketFactory::Decode::Dropped},
        {"zlib stream cut short", truncatedZ, PacketFactory::Decode::Dropped},
        {"inflates to less than a header", compressedFrame({0x01, 0x00}), PacketFactory::Decode::Dropped},
        {"inflates past the cap", compressedFrame(bomb), PacketFactory::Decode::Broken},
    };
    for (const auto& c : cases) {
        // Starts at Ok, which no case expects, so a decode that failed to set the status would be
        // noticed.
        PacketFactory::Decode st = PacketFactory::Decode::Ok;
        EXPECT_FALSE(decode(c.frame, &st)) << c.what;
        EXPECT_EQ(st, c.status) << c.what;
    }
    EXPECT_FALSE(log.lines.empty());
}

// A payload that names its command but lacks its error byte goes to its handler, which reads it as a
// refusal of its request: never as a success.
TEST(PacketFactory, APayloadCutAfterItsCommandIsARefusal) {
    testsupport::LogCapture log;
    PacketFactory::Decode st = PacketFactory::Decode::Dropped;
    // 0x1B61 is 7009; the payload ends right after it, where the error byte would be.
    const Bytes frame = {0x90, 0x00, 0x03, 0x01, 0x1b, 0x61};
    auto packet = decode(frame, &st);
    ASSERT_TRUE(packet);
    EXPECT_EQ(st, PacketFactory::Decode::Ok);
    EXPECT_EQ(packet->getCommandId(), 7009);
    ReceiveGeneral reply(packet->getData(), packet->getCapacity());
    EXPECT_TRUE(readReply(reply, ReplyBody::wholeOrRefused));
    EXPECT_EQ(reply.getErrorCode(), CPacket::kCutHeaderError);
    EXPECT_TRUE(log.has("reply 7009 of 3 bytes is cut inside its header, read as refused"));
    EXPECT_FALSE(log.has("IndexOutOfBoundsException"));
    // A success that must carry a body, cut so, is no success either.
    ReceiveGeneral whole(packet->getData(), packet->getCapacity());
    // The same bytes under the stricter policy: the error code is still non-zero, but the handler
    // does not get the reply.
    EXPECT_FALSE(readReply(whole, ReplyBody::whole));
    EXPECT_NE(whole.getErrorCode(), 0);
}

// The limit is inclusive: 1000 bytes pass at 1000 and fail at 999. The second call reuses the same
// variables, so a count of 0 shows that a failure resets it and does not leave the earlier 1000
// behind.
TEST(PacketFactory, InflatesExactlyToTheCap) {
    Bytes payload(1000, 'y');
    std::vector<char> out;
    size_t produced = 0;
    Bytes z = deflateBytes(payload);
    EXPECT_EQ(PacketFactory::inflatePayload(reinterpret_cast<const char*>(z.data()),
                                            static_cast<int>(z.size()), 1000, out, produced),
              PacketFactory::Inflate::Ok);
    EXPECT_EQ(produced, 1000u);
    EXPECT_EQ(PacketFactory::inflatePayload(reinterpret_cast<const char*>(z.data()),
                                            static_cast<int>(z.size()), 999, out, produced),
              PacketFactory::Inflate::TooLarge);
    EXPECT_EQ(produced, 0u);
}

}  // namespace
