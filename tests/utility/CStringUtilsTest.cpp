/*
 * Pins the exact answers of the string helpers: replacing, splitting, reading id and count lists,
 * widening, XOR scrambling and XML printing. Replace and split change their argument in place and
 * also return a bool, so the table-driven tests check the answer and the changed value separately.
 * Each case starts from a fresh copy or list, so a failure in one row does not spoil the next.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Utility/CStringUtils.h"
#include "Utility/Utility.h"

namespace {

// The bool differs between the two calls: for a missing "z", replace answers false and replaceAll
// true, while an empty search text answers false from both. "aaa" with "a" to "aa" must give six
// letters, so the search has to go on behind the inserted text or it would never end.
TEST(CStringUtils, ReplaceFirstAndAll) {
    struct Case {
        std::string text, what, with;
        bool all;
        bool answer;
        std::string result;
    };
    const Case cases[] = {
        {"abcab", "ab", "x", false, true, "xcab"}, {"abcab", "ab", "x", true, true, "xcx"},
        {"aaa", "a", "aa", true, true, "aaaaaa"},  {"abc", "z", "y", false, false, "abc"},
        {"abc", "z", "y", true, true, "abc"},      {"abc", "", "y", false, false, "abc"},
        {"abc", "", "y", true, false, "abc"},
    };
    for (const Case& c : cases) {
        std::string t = c.text;
        bool answer =
            c.all ? CStringUtils::replaceAll(t, c.what, c.with) : CStringUtils::replace(t, c.what, c.with);
        EXPECT_EQ(answer, c.answer) << c.text << " " << c.what;
        EXPECT_EQ(t, c.result) << c.text << " " << c.what;
    }
    // The steps build on each other: the first call must leave the second @ for replaceAll.
    // 5000000000 does not fit in 32 bits, so a narrowing overload would show here.
    std::string t = "Level @ of @";
    EXPECT_TRUE(CStringUtils::replace(t, "@", -3));
    EXPECT_EQ(t, "Level -3 of @");
    EXPECT_TRUE(CStringUtils::replaceAll(t, "@", 5000000000LL));
    EXPECT_EQ(t, "Level -3 of 5000000000");
    EXPECT_EQ(CStringUtils::toString(-12), "-12");
}

TEST(CStringUtils, SplitAppendsPieces) {
    struct Case {
        std::string text;
        bool answer;
        std::vector<std::string> pieces;
    };
    // A separator at the end adds no empty piece, while a leading or doubled one does. Without a
    // separator nothing is appended, not even the whole text. "keep" shows that earlier content
    // stays.
    const Case cases[] = {{"a;;b", true, {"keep", "a", "", "b"}},
                          {"a;b;", true, {"keep", "a", "b"}},
                          {";a", true, {"keep", "", "a"}},
                          {"a", false, {"keep"}},
                          {"", false, {"keep"}}};
    for (const Case& c : cases) {
        std::vector<std::string> out = {"keep"};
        EXPECT_EQ(CStringUtils::split(c.text, ';', out), c.answer) << c.text;
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

TEST(CStringUtils, PopulateMapKeepsTheFirstCountOfAnId) {
    EXPECT_EQ(CStringUtils::populateMap("wheat:3;corn:2;wheat:9"),
              (std::map<std::string, int>{{"wheat", 3}, {"corn", 2}}));
    // The blank before 4 is skipped, and a count that is no number reads as 0 but keeps its id.
    EXPECT_EQ(CStringUtils::populateMap("egg: 4;milk:x"),
              (std::map<std::string, int>{{"egg", 4}, {"milk", 0}}));
    EXPECT_TRUE(CStringUtils::populateMap("").empty());
    EXPECT_TRUE(CStringUtils::populateMap("x").empty());
    // A piece without a colon gives no entry, whether it comes first or last.
    EXPECT_EQ(CStringUtils::populateMap("wheat;corn:2;b"), (std::map<std::string, int>{{"corn", 2}}));
}

TEST(CStringUtils, WideningAndSevenLetterXor) {
    std::wstring w;
    // The byte 0xe9 is not valid UTF-8 on its own; it must widen to the same number.
    EXPECT_TRUE(CStringUtils::StrToWstr(w, "a\xe9"));
    EXPECT_EQ(w, (std::wstring{L'a', static_cast<wchar_t>(0xe9)}));

    const std::string& key = Utility::scrambleKey();
    // Zero bytes XORed with the key give the key itself, so nine of them show it wrapping after
    // seven letters.
    std::string text(9, '\0');
    std::string mixed = CStringUtils::xOrString(text);
    EXPECT_EQ(mixed, key.substr(0, 7) + key.substr(0, 2));
    EXPECT_EQ(CStringUtils::xOrString(mixed), text);
    EXPECT_EQ(CStringUtils::xOrString(""), "");
}

TEST(CStringUtils, NodeToStringIndentsWithTabs) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("userDefaultRoot");
    // An element without children prints in its short form; the same root prints open and close
    // tags once it has some.
    EXPECT_EQ(node_to_string(doc), "<userDefaultRoot />\n");
    root.append_child("_user").text().set("12 & 3");
    root.append_child("sound_effect").text().set("true");
    EXPECT_EQ(node_to_string(doc),
              "<userDefaultRoot>\n\t<_user>12 &amp; "
              "3</_user>\n\t<sound_effect>true</sound_effect>\n</userDefaultRoot>\n");
}

}  // namespace
