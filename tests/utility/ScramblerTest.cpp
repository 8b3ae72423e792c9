/*
 * Pins the scrambled text files that Utility saves and loads: a two-byte big-endian length, then
 * the text XORed with a repeating 14-letter key. The first test checks the key and the in-memory
 * XOR helpers; the fixture tests save to a path of their own, look at the raw bytes and load them
 * again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "Utility/Utility.h"

namespace {

// Stream buffer iterators take the bytes as they are; reading with >> would skip whitespace bytes.
// A file that can't be opened gives an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class ScrambledFile : public ::testing::Test {
  protected:
    void TearDown() override {
        std::remove(path.c_str());
        std::remove((path + ".tmp").c_str());
    }
    // The test's name is part of the path, so two tests never share a file.
    std::string path =
        ::testing::TempDir() + "scrambled_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST(Scrambler, KeyIsFourteenLowercaseLettersAndRepeats) {
    const std::string& key = Utility::scrambleKey();
    ASSERT_EQ(key.size(), 14u);
    for (char c : key) EXPECT_TRUE(c >= 'a' && c <= 'z');

    // Zero XORed with the key gives the key itself. With 15 bytes, one more than the key has,
    // data[14] must equal key[0].
    unsigned char data[15] = {};
    Utility::xOrData(data, 15);
    for (int j = 0; j < 15; ++j) EXPECT_EQ(data[j], static_cast<unsigned char>(key[j % 14]));
    Utility::xOrData(data, 15);
    for (unsigned char b : data) EXPECT_EQ(b, 0);

    unsigned char some[3] = {1, 2, 3};
    // "ab" is two characters long, so two bytes change and the third stays 3.
    Utility::xOrDataString(some, "ab");  // only measures the text
    EXPECT_EQ(some[0], 1 ^ key[0]);
    EXPECT_EQ(some[2], 3);
}

TEST_F(ScrambledFile, HeaderIsBigEndianLengthAndPayloadIsScrambledFromKeyByteZero) {
    // 300 is 0x012C, hence the header bytes 0x01 and 0x2C and a file of 302 bytes.
    std::string text(300, 'x');
    ASSERT_TRUE(Utility::saveEncryptTextData(path.c_str(), text));
    std::string bytes = readBytes(path);
    ASSERT_EQ(bytes.size(), 302u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x2C);
    const std::string& key = Utility::scrambleKey();
    for (size_t j = 0; j < text.size(); ++j) ASSERT_EQ(bytes[2 + j] ^ key[j % 14], 'x') << j;

    std::string out = "old";
    ASSERT_TRUE(Utility::getEncrypteTextFileData(out, path.c_str()));
    EXPECT_EQ(out, text);
}

TEST_F(ScrambledFile, ShortFilesReadAsAbsent) {
    // The second value is the file size, header included: "a" gives 3 bytes and is refused on
    // loading, "ab" gives 4 and is accepted.
    const std::pair<std::string, size_t> cases[] = {{"", 2}, {"a", 3}, {"ab", 4}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Utility::saveEncryptTextData(path.c_str(), c.first));
        EXPECT_EQ(readBytes(path).size(), c.second);
        std::string out = "unchanged";
        EXPECT_EQ(Utility::getEncrypteTextFileData(out, path.c_str()), c.first.size() >= 2) << c.first;
        EXPECT_EQ(out, c.first.size() >= 2 ? c.first : "unchanged");
    }
    std::string out;
    EXPECT_FALSE(Utility::getEncrypteTextFileData(out, (path + ".missing").c_str()));
    EXPECT_FALSE(Utility::getEncrypteTextFileData(out, nullptr));
}

TEST_F(ScrambledFile, HeaderAnnouncingMoreThanTheFileHoldsIsRejected) {
    // The header is a literal of its own because a hex escape takes in every hex digit that
    // follows, so "abcdef" right behind it would become part of the escape.
    writeBytes(path, std::string("\xFF\xFF", 2) + "abcdef");  // unsigned: 65,535 announced
    std::string out = "unchanged";
    EXPECT_FALSE(Utility::getEncrypteTextFileData(out, path.c_str()));
    EXPECT_EQ(out, "unchanged");
}

TEST_F(ScrambledFile, LongestPayloadIsWrittenAndALongerOneRefusedWithoutTouchingTheFile) {
    std::string longest(Utility::kMaxScrambledText, 'q');
    ASSERT_TRUE(Utility::saveEncryptTextData(path.c_str(), longest));
    std::string bytes = readBytes(path);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFF);

    // One character past the two-byte length's maximum of 65,535. The file from the save above
    // must stay as it was, byte for byte, and still load.
    EXPECT_FALSE(Utility::saveEncryptTextData(path.c_str(), longest + "q"));
    EXPECT_EQ(readBytes(path), bytes);
    std::string out;
    ASSERT_TRUE(Utility::getEncrypteTextFileData(out, path.c_str()));
    EXPECT_EQ(out, longest);
}

TEST_F(ScrambledFile, UnwritablePathLeavesNothingBehind) {
    std::string bad = path + "/no/such/dir/userdata";
    EXPECT_FALSE(Utility::saveEncryptTextData(bad.c_str(), "abc"));
    std::ifstream in(bad + ".tmp");
    EXPECT_FALSE(in.good());
}

}  // namespace
