/*
 * Exercises the key-value store behind DataUtility through its real file: the setters put values
 * in, the file's bytes are decoded and compared, and a simulated restart makes a fresh instance
 * read them back. The first sharedUserDefault() of a test loads the file, so a test that needs
 * special content on disk writes it before that call. A key absent from the file is looked up in
 * the engine's own UserDefault and the answer is written to the file, so even a read can change
 * the bytes on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "StoreFolder.h"
#include "Utility/DataUtility.h"
#include "Utility/Utility.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"

namespace {

std::string readBytes(const std::string& path) {
    // Binary mode keeps the bytes exactly as stored, which the length check and the byte
    // comparisons rely on. A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    // True for an empty file too, because opening reads nothing and so sets no end-of-file flag.
    return std::ifstream(path).good();
}

// The state under test lives outside the fixture object, in a process-wide instance and a folder
// on disk, so it is reset both before and after a test.
class UserData : public ::testing::Test {
  protected:
    static std::string folder() { return storefolder::folder(); }
    void SetUp() override { storefolder::reset(); }
    void TearDown() override {
        storefolder::reset();
        host::DesktopHost::shared().reset();
    }

    // A simulated restart: the instance goes, the file stays.
    DataUtility* restart() {
        // A pointer taken before the purge must not be used after it; the tests go on with the
        // returned one or ask for the shared instance again.
        DataUtility::purgeSharedUserDefault();
        return DataUtility::sharedUserDefault();
    }

    // The payload of the store file, checked against the scrambled-file format on the way.
    std::string payload() {
        std::string bytes = readBytes(path());
        EXPECT_GE(bytes.size(), 2u);
        // The first two bytes are the payload length, high byte first. The empty root with its
        // newline is 20 characters, so that file holds 0, 20 and then 20 scrambled bytes, 22 in
        // all. The casts keep a byte above 127 from counting as negative where char is signed.
        size_t n = static_cast<unsigned char>(bytes[0]) * 256u + static_cast<unsigned char>(bytes[1]);
        EXPECT_EQ(bytes.size(), n + 2);
        std::string text = bytes.substr(2);
        // Works in place and on the payload alone, since the two length bytes are stored
        // unscrambled.
        Utility::xOrData(reinterpret_cast<unsigned char*>(&text[0]), static_cast<int>(text.size()));
        return text;
    }

    std::string path() { return folder() + "userdata"; }
};

TEST_F(UserData, FirstUseWritesTheEmptyRootAndThePathFollowsTheHost) {
    DataUtility* store = DataUtility::sharedUserDefault();
    EXPECT_EQ(DataUtility::getXMLFilePath(), path());
    EXPECT_EQ(store, DataUtility::sharedUserDefault());
    EXPECT_EQ(payload(), "<userDefaultRoot />\n");
}

TEST_F(UserData, SurvivesARestartByteExactly) {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setStringForKey("_user", "123");
    store->setBoolForKey("sound_music", false);
    // Doubles are stored with six decimals, so 0.1234567 becomes 0.123457 and the restart below
    // returns the rounded number.
    store->setDoubleForKey("ratio", 0.1234567);
    store->setIntegerForKey("count", -4);
    store->setStringForKey("name", "Jo & <Co>");
    const std::string expected =
        "<userDefaultRoot>\n"
        "\t<_user>123</_user>\n"
        "\t<sound_music>false</sound_music>\n"
        "\t<ratio>0.123457</ratio>\n"
        "\t<count>-4</count>\n"
        "\t<name>Jo &amp; &lt;Co&gt;</name>\n"
        "</userDefaultRoot>\n";
    EXPECT_EQ(payload(), expected);
    const std::string before = readBytes(path());

    store = restart();
    EXPECT_EQ(readBytes(path()), before);  // loading writes nothing
    EXPECT_EQ(store->getStringForKey("_user", "-1"), "123");
    EXPECT_TRUE(store->getBoolForKey("sound_music", true) == false);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("ratio"), 0.123457);
    EXPECT_FLOAT_EQ(store->getFloatForKey("ratio"), 0.123457f);
    EXPECT_EQ(store->getIntegerForKey("count", 9), -4);
    EXPECT_EQ(store->getStringForKey("name"), "Jo & <Co>");
    EXPECT_EQ(readBytes(path()), before);

    // An empty text is a stored value and not a missing key, so the default "-1" must not come
    // back after the restart.
    store->setStringForKey("_user", "");
    store = restart();
    EXPECT_EQ(store->getStringForKey("_user", "-1"), "");
    store->setStringForKey("_user", "456");
    store = restart();
    EXPECT_EQ(store->getStringForKey("_user", "-1"), "456");
}

TEST_F(UserData, MissingKeysComeFromTheEngineStoreOnceAndAreWritten) {
    eng::UserDefault::getInstance()->setIntegerForKey("legacy", 7);
    DataUtility* store = DataUtility::sharedUserDefault();
    EXPECT_EQ(store->getIntegerForKey("legacy", 0), 7);
    // The read above has already copied 7 into the file, and the file wins from then on, so this
    // change to 8 goes unnoticed.
    eng::UserDefault::getInstance()->setIntegerForKey("legacy", 8);
    EXPECT_EQ(store->getIntegerForKey("legacy", 0), 7);

    EXPECT_EQ(store->getStringForKey("_user", "-1"), "-1");  // neither store has it: the default, written
    // The earlier default was stored as if it had been set, so a different default no longer has
    // any effect.
    EXPECT_EQ(store->getStringForKey("_user", "other"), "-1");
    EXPECT_FLOAT_EQ(store->getFloatForKey("volume", 0.5f), 0.5f);  // imported as a double
    EXPECT_EQ(payload(),
              "<userDefaultRoot>\n\t<legacy>7</legacy>\n\t<_user>-1</_user>\n\t<volume>0.500000</volume>\n"
              "</userDefaultRoot>\n");
}

TEST_F(UserData, ValuesWrittenByAnotherWriterReadByTheStrictRules) {
    ASSERT_TRUE(Utility::saveEncryptTextData(
        path().c_str(),
        "<userDefaultRoot><a>True</a><b>1</b><c>12abc</c><d></d><e>true</e></userDefaultRoot>"));
    DataUtility* store = DataUtility::sharedUserDefault();
    // Only the exact text "true" counts as true here: "True" and "1" are present but read as
    // false, and the default true is not used because the key exists.
    EXPECT_FALSE(store->getBoolForKey("a", true));
    EXPECT_FALSE(store->getBoolForKey("b", true));
    EXPECT_TRUE(store->getBoolForKey("e", false));
    // Leading digits are taken and the rest is ignored, so "12abc" gives 12. The empty element d
    // gives 0 and not the default 5, again because the key exists.
    EXPECT_EQ(store->getIntegerForKey("c", 5), 12);
    EXPECT_EQ(store->getIntegerForKey("d", 5), 0);
    EXPECT_EQ(store->getStringForKey("d", "x"), "");
}

TEST_F(UserData, KeysThatAreNotXmlNamesAreRefused) {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setStringForKey("_user", "1");
    const std::string before = readBytes(path());
    // A digit, '-' or '.' may not start a key, and blanks, '/' and '<' may not occur in it; the
    // keys become element names in the file.
    for (const char* key : {"1abc", "a b", "", "-x", ".x", "x/y", "a<b"}) {
        EXPECT_FALSE(DataUtility::isValidKey(key)) << key;
        store->setStringForKey(key, "v");
        // For a refused key the default is returned but, unlike for a valid missing key, not
        // written, as the byte comparison after the loop shows.
        EXPECT_EQ(store->getStringForKey(key, "def"), "def") << key;
    }
    store->setValueForKey(nullptr, "v");
    EXPECT_EQ(readBytes(path()), before);
    for (const char* key : {"_user", "sound_effect", "platform_0_userId", "a.b-c:d", "Mine_Showed"}) {
        EXPECT_TRUE(DataUtility::isValidKey(key)) << key;
    }
    restart();
    EXPECT_EQ(DataUtility::sharedUserDefault()->getStringForKey("_user"), "1");
}

TEST_F(UserData, FileAnnouncingMoreThanItHoldsStartsEmptyAndIsKeptAside) {
    // The explicit length 2 keeps the zero byte, at which a plain literal would end. The header
    // announces 256 bytes (1 * 256 + 0) while only the 5 of "short" follow.
    const std::string broken = std::string("\x01\x00", 2) + "short";
    std::ofstream(path(), std::ios::binary) << broken;
    DataUtility* store = DataUtility::sharedUserDefault();
    EXPECT_EQ(readBytes(path() + ".corrupt"), broken);
    EXPECT_EQ(store->getStringForKey("_user", "-1"), "-1");
    store->setStringForKey("_user", "5");
    EXPECT_EQ(restart()->getStringForKey("_user"), "5");
    // Later successful writes leave the copy set aside untouched.
    EXPECT_EQ(readBytes(path() + ".corrupt"), broken);
}

TEST_F(UserData, UnparsableDocumentStartsEmpty) {
    // The length header is right this time; it is the XML that breaks off inside a closing tag,
    // and the recovery is the same.
    ASSERT_TRUE(Utility::saveEncryptTextData(path().c_str(), "<userDefaultRoot><_user>1</_use"));
    DataUtility* store = DataUtility::sharedUserDefault();
    EXPECT_EQ(store->getStringForKey("_user", "-1"), "-1");
    EXPECT_TRUE(exists(path() + ".corrupt"));
}

TEST_F(UserData, AStaleTemporaryFileFromACrashedWriteIsHarmless) {
    DataUtility::sharedUserDefault()->setStringForKey("_user", "77");
    std::ofstream(path() + ".tmp", std::ios::binary) << "half a fi";
    EXPECT_EQ(restart()->getStringForKey("_user"), "77");
    // The next write must cope with the leftover: afterwards no temporary file remains, and the
    // earlier value is still in the store.
    DataUtility::sharedUserDefault()->setStringForKey("_user_sign", "s");
    EXPECT_FALSE(exists(path() + ".tmp"));
    EXPECT_EQ(restart()->getStringForKey("_user"), "77");
}

TEST_F(UserData, AValueTooLargeForTheFileIsRefusedAndMemoryStaysWithTheFile) {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setStringForKey("big", "small");
    const std::string before = readBytes(path());
    // Two length bytes can announce at most 65535, so a 70000-character value cannot be
    // represented. The existing key keeps "small", and the new key is not added.
    store->setStringForKey("big", std::string(70000, 'x'));
    store->setStringForKey("huge", std::string(70000, 'x'));
    EXPECT_EQ(store->getStringForKey("big"), "small");
    // This comparison has to come before the read of "huge", because that read finds nothing and
    // so writes its default to the file.
    EXPECT_EQ(readBytes(path()), before);
    EXPECT_EQ(store->getStringForKey("huge", "none"), "none");
}

TEST_F(UserData, WithoutItsFileEveryCallGoesToTheEngineStore) {
    DataUtility* store = DataUtility::sharedUserDefault();
    // The file vanishes under a live instance. The following write goes to the engine store and
    // does not create the file again.
    std::remove(path().c_str());
    store->setIntegerForKey("level", 3);
    EXPECT_FALSE(exists(path()));
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("level", 0), 3);
    EXPECT_EQ(store->getIntegerForKey("level", 0), 3);
    EXPECT_EQ(store->getStringForKey("absent", "d"), "d");
    store->flush();
}

}  // namespace
