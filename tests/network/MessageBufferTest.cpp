/*
 * Checks how the packet buffer turns values into bytes and back, and how it behaves at its limits.
 * Writer starts empty with a fixed capacity and Reader starts at the front of given bytes; both
 * derive from CPacket, so no socket is involved. Failures show up as a sticky flag,
 * writeOverflowed or readPastEnd, beside a harmless result, which is why the cases check the flag
 * as well as the value. The last test covers the packet header laid over the same buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Network/packet/CPacket.h"
#include "Network/packet/MessageBuffer.h"
#include "support/LogCapture.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Writer : CPacket {
    explicit Writer(int capacity) : CPacket(capacity) {}
    // getSize() counts the bytes written, not the capacity, so unused room never enters a
    // comparison.
    Bytes bytes() const { return Bytes(getData(), getData() + getSize()); }
};

struct Reader : CPacket {
    explicit Reader(const Bytes& b)
        : CPacket(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size())) {}
};

// Values too wide for their field lose their high bits without raising the overflow flag: 70000 is
// 0x11170, so putShort writes 0x11 0x70. putString and putByteArray put a two-byte count first,
// while putBytes adds none, so its reader must know the length by other means.
TEST(MessageBuffer, WritersEncodeBigEndian) {
    struct Case {
        const char* what;
        void (*write)(Writer&);
        Bytes expected;
    } cases[] = {
        {"putByte low 8 bits", [](Writer& w) { w.putByte(0x1FF); }, {0xFF}},
        {"putShort low 16 bits", [](Writer& w) { w.putShort(70000); }, {0x11, 0x70}},
        {"putInt negative", [](Writer& w) { w.putInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"putInt 150", [](Writer& w) { w.putInt(150); }, {0x00, 0x00, 0x00, 0x96}},
        {"putLong 1", [](Writer& w) { w.putLong(1); }, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"putLong high word first",
         [](Writer& w) { w.putLong(0x0102030405060708LL); },
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"putString empty", [](Writer& w) { w.putString(""); }, {0x00, 0x00}},
        {"putString -1", [](Writer& w) { w.putString("-1"); }, {0x00, 0x02, 0x2D, 0x31}},
        {"putByteArray", [](Writer& w) { w.putByteArray("\x01\x02", 2); }, {0x00, 0x02, 0x01, 0x02}},
        {"putBytes raw", [](Writer& w) { w.putBytes("ab", 2); }, {'a', 'b'}},
    };
    for (const auto& c : cases) {
        Writer w(16);
        c.write(w);
        EXPECT_EQ(w.bytes(), c.expected) << c.what;
        EXPECT_FALSE(w.writeOverflowed()) << c.what;
    }
}

// getBool is true for 0x01 and 0x7F but false for 0x80, which is -128 as a signed byte: the cases
// fit a test for above zero, not for non-zero.
TEST(MessageBuffer, ReadersDecodeSignedAndUnsigned) {
    EXPECT_EQ(Reader({0xFF}).getByte(), -1);
    EXPECT_FALSE(Reader({0x80}).getBool());
    EXPECT_TRUE(Reader({0x01}).getBool());
    EXPECT_TRUE(Reader({0x7F}).getBool());
    EXPECT_FALSE(Reader({0x00}).getBool());
    EXPECT_EQ(Reader({0xFF, 0xFF}).getShort(), -1);
    EXPECT_EQ(Reader({0xFF, 0xFF}).getUnsignedShort(), 65535);
    EXPECT_EQ(Reader({0x80, 0x00, 0x00, 0x00}).getInt(), static_cast<int>(0x80000000u));
    // The high word comes first: 1 * 2^32 + 5 = 4294967301.
    EXPECT_EQ(Reader({0, 0, 0, 1, 0, 0, 0, 5}).getLong(), (1LL << 32) + 5);
    EXPECT_EQ(Reader({0x00, 0x00}).getString(), "");
    EXPECT_EQ(Reader({0x00, 0x03, 'a', 'b', 'c'}).getString(), "abc");
}

TEST(MessageBuffer, StringKeepsBytesAsTheyAre) {
    // The explicit length keeps the zero byte and what follows it; built from the literal alone,
    // the string would end after 'a'. The count on the wire is in bytes, so the two-byte UTF-8
    // character counts as two.
    const std::string text("a\0\xC3\xA9", 4);
    Writer w(16);
    w.putString(text);
    Reader r(w.bytes());
    EXPECT_EQ(r.getString(), text);
    EXPECT_EQ(r.remaining(), 0);
}

// A read that does not fit gives zero or an empty value and leaves the position where it was. For
// a string this covers the count too: with {0, 5, 'a'} the count can be read, but the position
// still ends at 0.
TEST(MessageBuffer, ReadsPastTheLimitReturnZeroAndStaySticky) {
    testsupport::LogCapture log;
    struct Case {
        const char* what;
        Bytes input;
        void (*read)(Reader&);
        int positionAfter;
    } cases[] = {
        {"getShort with one byte", {0x05}, [](Reader& r) { EXPECT_EQ(r.getShort(), 0); }, 0},
        {"getInt with three bytes", {1, 2, 3}, [](Reader& r) { EXPECT_EQ(r.getInt(), 0); }, 0},
        {"getLong with seven bytes", {1, 2, 3, 4, 5, 6, 7}, [](Reader& r) { EXPECT_EQ(r.getLong(), 0); }, 0},
        {"getByte on empty", {}, [](Reader& r) { EXPECT_EQ(r.getByte(), 0); }, 0},
        {"string count past the end", {0x00, 0x05, 'a'}, [](Reader& r) { EXPECT_EQ(r.getString(), ""); }, 0},
        {"string count cut", {0x00}, [](Reader& r) { EXPECT_EQ(r.getString(), ""); }, 0},
        {"getBytes negative", {1, 2}, [](Reader& r) { EXPECT_TRUE(r.getBytes(-1).empty()); }, 0},
    };
    for (const auto& c : cases) {
        Reader r(c.input);
        c.read(r);
        EXPECT_TRUE(r.readPastEnd()) << c.what;
        EXPECT_EQ(r.getPosition(), c.positionAfter) << c.what;
    }
    // The byte left behind by a short getShort is still there, and the flag stays set after it.
    Reader r({0x05});
    // The later getByte succeeds and does not clear the flag, so a caller can make a run of reads
    // and check readPastEnd once at the end.
    EXPECT_EQ(r.getShort(), 0);
    EXPECT_EQ(r.getByte(), 5);
    EXPECT_TRUE(r.readPastEnd());
    EXPECT_NE(log.lines.front().find("IndexOutOfBoundsException"), std::string::npos);
}

// A write goes in whole or not at all. "abc" needs 2 + 3 = 5 bytes, so with 4 free even its count
// is left out; a count without its bytes would make the other side misread what follows. The
// 65536-byte string has room but exceeds what a two-byte count can hold.
TEST(MessageBuffer, WritesThatDoNotFitChangeNothing) {
    testsupport::LogCapture log;
    struct Case {
        const char* what;
        int capacity;
        void (*write)(Writer&);
    } cases[] = {
        {"putByte on a full buffer", 0, [](Writer& w) { w.putByte(1); }},
        {"putShort with one byte free", 1, [](Writer& w) { w.putShort(1); }},
        {"putInt with three free", 3, [](Writer& w) { w.putInt(1); }},
        {"putLong with seven free", 7, [](Writer& w) { w.putLong(1); }},
        {"putString count fits, bytes do not", 4, [](Writer& w) { w.putString("abc"); }},
        {"putBytes", 2, [](Writer& w) { w.putBytes("abc", 3); }},
        {"string too long for the count", 70000, [](Writer& w) { w.putString(std::string(65536, 'x')); }},
    };
    for (const auto& c : cases) {
        Writer w(c.capacity);
        c.write(w);
        EXPECT_EQ(w.getSize(), 0) << c.what;
        EXPECT_TRUE(w.writeOverflowed()) << c.what;
    }
    bool putByteLogged = false;
    for (const auto& l : log.lines) putByteLogged |= l == "putByte";
    EXPECT_TRUE(putByteLogged);
    // The longest encodable string still goes through.
    Writer w(70000);
    w.putString(std::string(65535, 'x'));
    // 2 count bytes + 65535 text bytes.
    EXPECT_EQ(w.getSize(), 65537);
    EXPECT_FALSE(w.writeOverflowed());
}

TEST(MessageBuffer, BoundedCountNeverExceedsRemainingBytes) {
    testsupport::LogCapture log;
    // The count 0x7FFF claims 32767 elements, but 8 bytes remain after it, enough for 8 / 4 = 2
    // elements of 4 bytes. Trimming the count also sets the read flag, so the message is still
    // known to be short.
    Reader r({0x7F, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    const int wire = r.getShort();
    EXPECT_EQ(wire, 32767);
    EXPECT_EQ(r.boundedCount(wire, 4), 2);
    EXPECT_TRUE(r.readPastEnd());
    Reader ok({0, 0, 0, 1});
    EXPECT_EQ(ok.boundedCount(1, 4), 1);
    // A negative count becomes 0 and does not count as a short read.
    EXPECT_EQ(ok.boundedCount(-3, 4), 0);
    EXPECT_FALSE(ok.readPastEnd());
}

TEST(CPacket, HeaderIsParsedOnceAndSizeCountsTheBody) {
    Reader reply({0x01, 0x03, 0xE9, 0x05, 0xAA});
    reply.parseHeader();
    EXPECT_EQ(reply.getControllerId(), 1);
    EXPECT_EQ(reply.getCommandId(), 1001);
    EXPECT_EQ(reply.getErrorCode(), 5);
    // The second call must not move the position: parsing again would start at 0xAA and replace
    // the ids with body bytes.
    reply.parseHeader();
    EXPECT_EQ(reply.getPosition(), 4);
    EXPECT_EQ(reply.getCommandId(), 1001);

    // All three header fields are signed: 0x8000 reads as -32768 and 0xFE as -2.
    Reader negative({0xFF, 0x80, 0x00, 0xFE});
    negative.parseHeader();
    EXPECT_EQ(negative.getControllerId(), -1);
    EXPECT_EQ(negative.getCommandId(), -32768);
    EXPECT_EQ(negative.getErrorCode(), -2);

    Writer request(1000);
    EXPECT_EQ(request.getSize(), 0);
    EXPECT_EQ(request.getControllerId(), 1);
    request.putInt(7);
    request.putString("abc");
    // 4 for the int, then 2 + 3 for the string; the header is not counted in a request's size.
    EXPECT_EQ(request.getSize(), 9);
}

}  // namespace
