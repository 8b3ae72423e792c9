/*
 * Feeds hand-written plist, font and UTF-8 text to the readers and compares what comes out, then
 * lays out short strings with a font parsed the same way. The font and layout tests both rest on
 * kFont, so a changed advance or line height there shifts the expected numbers in the layout
 * table. Bad input is expected to give an empty result plus a log line, which is why a LogCapture
 * is in scope before those parses run. Most input stays in memory; the cache test writes its font
 * to a temporary directory because load() takes a path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/label/BitmapFont.h"
#include "engine/label/TextLayout.h"
#include "engine/label/Utf8.h"
#include "engine/sprite/PlistValue.h"
#include "engine_media/support/TempDir.h"
#include "support/LogCapture.h"

namespace {

// The length travels with the pointer, so the empty case reaches the parser as zero bytes.
eng::PlistValue parse(const std::string& s) {
    return eng::PlistValue::parse(s.data(), s.size());
}

TEST(PlistValue, ReadsNestedDictionariesArraysAndScalars) {
    eng::PlistValue v = parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "x">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>game/map/tile.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{128,64}}</string>
      <key>rotated</key><false/>
    </dict>
  </dict>
  <key>count</key><integer>-12</integer>
  <key>speed</key><real>2.5</real>
  <key>on</key><true/>
  <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
  <key>numberText</key><string>7.75</string>
</dict>
</plist>)");
    ASSERT_TRUE(v.isDict());
    EXPECT_EQ(v["frames"]["game/map/tile.png"]["frame"].asString(), "{{2,4},{128,64}}");
    EXPECT_FALSE(v["frames"]["game/map/tile.png"]["rotated"].asBool());
    EXPECT_EQ(v["count"].asInt(), -12);
    EXPECT_FLOAT_EQ(v["speed"].asFloat(), 2.5f);
    // A real can be read through the integer accessor and loses its fraction: 2.5 gives 2.
    EXPECT_EQ(v["speed"].asInt(), 2);
    EXPECT_TRUE(v["on"].asBool());
    ASSERT_EQ(v["list"].size(), 3u);
    EXPECT_EQ(v["list"].asArray()[1].asString(), "two");
    EXPECT_TRUE(v["list"].asArray()[2].isDict());
    // Text holding a number converts on reading, so a list that stores its numbers as strings
    // still works.
    EXPECT_FLOAT_EQ(v["numberText"].asFloat(), 7.75f);
    // Missing members and reads through the wrong type give empty values, not crashes.
    EXPECT_TRUE(v["nothing"]["deeper"].isNull());
    // Indexing an integer by key yields a value that reads as 0, so a caller can chain lookups
    // without checking the type at each step.
    EXPECT_EQ(v["count"]["x"].asInt(), 0);
    EXPECT_EQ(v["frames"].asString(), "");
}

TEST(PlistValue, BoolReadsTrueOrNonZeroStrings) {
    eng::PlistValue v = parse(
        "<plist><dict><key>a</key><string>true</string><key>b</key><string>1</string>"
        "<key>c</key><string>no</string><key>d</key><integer>0</integer></dict></plist>");
    EXPECT_TRUE(v["a"].asBool());
    EXPECT_TRUE(v["b"].asBool());
    EXPECT_FALSE(v["c"].asBool());
    EXPECT_FALSE(v["d"].asBool());
}

TEST(PlistValue, MalformedDocumentsGiveNullAndALogLine) {
    // The 200 arrays are all closed again, so depth is the one thing wrong with this document.
    std::string deep = "<plist>";
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    deep += "</plist>";
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key>",                       // truncated
        "<plist><dict><key>a</key></dict></plist>",        // key without value
        "<plist><dict><string>x</string></dict></plist>",  // value without key
        "<plist><widget/></plist>",                        // unknown element
        "<plist></plist>",                                 // no value
        deep,                                              // nesting past the limit
    };
    for (const std::string& c : cases) {
        // A fresh capture for each case keeps a line logged by an earlier case from satisfying
        // this one.
        testsupport::LogCapture log;
        // The message is cut to 60 characters because the deeply nested case alone is about 3000
        // characters long.
        EXPECT_TRUE(parse(c).isNull()) << c.substr(0, 60);
        EXPECT_FALSE(log.lines.empty()) << c.substr(0, 60);
    }
    testsupport::LogCapture log;
    EXPECT_TRUE(eng::PlistValue::parseFile("/nonexistent/file.plist").isNull());
    EXPECT_TRUE(log.has("/nonexistent/file.plist"));
}

// A small font: 10-pixel cells, 'i' narrow, a kerning pair A-V.
const char* kFont =
    "info face=\"Test\" size=10 bold=0\n"
    "common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"test.png\"\n"
    "chars count=6\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2 xadvance=10 page=0\n"     // A
    "char id=86 x=10 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=10 page=0\n"    // V
    "char id=105 x=20 y=0 width=2 height=10 xoffset=1 yoffset=2 xadvance=4 page=0\n"    // i
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n"       // space
    "char id=7899 x=30 y=0 width=8 height=12 xoffset=1 yoffset=0 xadvance=10 page=0\n"  // Vietnamese o
    "char id=46 x=40 y=0 width=2 height=2 xoffset=0 yoffset=8 xadvance=3 page=7\n"  // '.' on a missing page
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-2\n";

// The path is the base for page names: test.png in the text becomes /fonts/test.png. The font
// itself comes from memory, so no such file has to exist.
std::shared_ptr<eng::BitmapFont> font() {
    return eng::BitmapFont::parse(kFont, std::strlen(kFont), "/fonts/small.fnt");
}

TEST(BitmapFont, ReadsCommonPageGlyphsAndKerning) {
    auto f = font();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lineHeight(), 12);
    EXPECT_EQ(f->base(), 10);
    EXPECT_EQ(f->scaleW(), 64);
    // This has to stop the test on a mismatch, since the next line indexes the first page.
    ASSERT_EQ(f->pages().size(), 1u);
    EXPECT_EQ(f->pages()[0], "/fonts/test.png");
    const eng::BitmapGlyph* i = f->glyph('i');
    ASSERT_TRUE(i);
    EXPECT_EQ(i->x, 20);
    EXPECT_EQ(i->width, 2);
    EXPECT_EQ(i->xAdvance, 4);
    // Kerning belongs to an ordered pair: 65 then 86 gives -2, while the reverse order has no
    // entry and gives 0.
    EXPECT_EQ(f->kerning('A', 'V'), -2);
    EXPECT_EQ(f->kerning('V', 'A'), 0);
    EXPECT_TRUE(f->hasGlyph(7899));
    // The '.' line names page 7, but the font has one page. The glyph is kept and moved to page 0,
    // so its page number still indexes pages().
    EXPECT_EQ(f->glyph('.')->page, 0);
    EXPECT_FALSE(f->hasGlyph('Z'));
}

TEST(BitmapFont, MalformedFilesGiveNullAndALogLine) {
    // Later cases take away, one at a time, what a font can't do without: a positive line height,
    // a page with a usable id, and a glyph.
    const std::string cases[] = {
        "",
        "garbage\n\x01\x02",
        "common lineHeight=0 base=1\npage id=0 file=\"a.png\"\nchar id=65 xadvance=3\n",  // no line height
        "common lineHeight=10\nchar id=65 xadvance=3\n",                                  // no page
        "common lineHeight=10\npage id=0 file=\"a.png\"\n",                               // no glyphs
        "common lineHeight=10\npage id=99999 file=\"a.png\"\nchar id=65 xadvance=3\n",    // page id out of
                                                                                          // range
    };
    for (const std::string& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(eng::BitmapFont::parse(c.data(), c.size(), "/f.fnt")) << c;
        EXPECT_FALSE(log.lines.empty()) << c;
    }
    // Odd values are clamped or ignored rather than trusted.
    std::string odd =
        "common lineHeight=10 base=8\npage id=0 file=\"a.png\n"
        "char id=-5 xadvance=3\nchar id=65 width=-4 height=9 xadvance=99999999999\nchar id=66\n";
    auto f = eng::BitmapFont::parse(odd.data(), odd.size(), "f.fnt");
    ASSERT_TRUE(f);
    // The name lacks its closing quote in the input and is still read up to the line end. The font
    // path f.fnt has no directory, so nothing is put in front.
    EXPECT_EQ(f->pages()[0], "a.png");
    // A width of -4 becomes 0, and the advance of 99999999999, too large for 32 bits, stops at
    // 1000000.
    EXPECT_EQ(f->glyph('A')->width, 0);
    EXPECT_EQ(f->glyph('A')->xAdvance, 1000000);
    testsupport::LogCapture log;
    EXPECT_FALSE(eng::BitmapFont::load("/nonexistent/font.fnt"));
    EXPECT_TRUE(log.has("/nonexistent/font.fnt"));
}

TEST(BitmapFont, LoadSharesOneFontPerPath) {
    TempDir dir;
    std::string path = dir.write("font/small.fnt", kFont);
    auto a = eng::BitmapFont::load(path);
    auto b = eng::BitmapFont::load(path);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->pages()[0], dir.path("font/test.png"));
    eng::BitmapFont::purgeCache();
    // a still holds the first font, so the new one can't land at the same address; a different
    // pointer therefore proves that the file was read again.
    EXPECT_NE(eng::BitmapFont::load(path), a);
    // Empties the cache again so that the font loaded just above does not stay behind for later
    // tests.
    eng::BitmapFont::purgeCache();
}

// One row of the layout table. Characters that get no place, such as one without a glyph, have no
// entry in positions.
struct LayoutCase {
    const char* name;
    const char* text;
    // -1 turns wrapping off.
    float width;
    eng::TextHAlignment align;
    std::vector<std::pair<float, int>> positions;  // (x, line) per placed glyph
    // One entry per line; their number also gives the expected height.
    std::vector<float> lineWidths;
    // The given width where there is one, otherwise the widest line, as in the hard break case: 10
    // from lines of 10 and 4.
    float layoutWidth;
};

TEST(TextLayout, PlacesGlyphsWrapsAndAligns) {
    auto f = font();
    using A = eng::TextHAlignment;
    // Positions are pen positions without xoffset, so A sits at 0 although its offset is 1. In
    // "AV", A advances 10 and kerning takes back 2, so V starts at 8 and the line is 18 wide.
    // Centring puts a 20-wide line at (24 - 20) / 2 = 2. The utf8 text is split into two literals
    // because A is a hex digit and would otherwise join the escape before it; its three bytes
    // decode to 7899.
    const LayoutCase cases[] = {
        {"kerning", "AV", -1, A::Left, {{0, 0}, {8, 0}}, {18}, 18},
        {"missing glyphs skipped", "AZi", -1, A::Left, {{0, 0}, {10, 0}}, {14}, 14},
        {"hard break", "A\ni", -1, A::Left, {{0, 0}, {0, 1}}, {10, 4}, 10},
        {"no wrap without width",
         "AA AA",
         -1,
         A::Left,
         {{0, 0}, {10, 0}, {20, 0}, {25, 0}, {35, 0}},
         {45},
         45},
        // "AA AA" at width 30: the second word moves down, the space stays behind and is not counted.
        {"word wrap", "AA AA", 30, A::Left, {{0, 0}, {10, 0}, {20, 0}, {0, 1}, {10, 1}}, {20, 20}, 30},
        {"centred lines", "AA i", 24, A::Center, {{2, 0}, {12, 0}, {10, 1}}, {20, 4}, 24},
        {"right aligned", "i", 20, A::Right, {{16, 0}}, {4}, 20},
        // A word wider than the line breaks between characters.
        {"long word", "AAAA", 25, A::Left, {{0, 0}, {10, 0}, {0, 1}, {10, 1}}, {20, 20}, 25},
        {"utf8",
         "\xe1\xbb\x9b"
         "A",
         -1,
         A::Left,
         {{0, 0}, {10, 0}},
         {20},
         20},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TextLayoutResult r = eng::TextLayout::layout(*f, eng::utf8ToUtf32(c.text), c.width, c.align);
        // Guards the indexing below. A failure here leaves the whole test, so the remaining cases
        // do not run.
        ASSERT_EQ(r.glyphs.size(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_FLOAT_EQ(r.glyphs[i].x, c.positions[i].first) << "glyph " << i;
            EXPECT_EQ(r.glyphs[i].line, c.positions[i].second) << "glyph " << i;
        }
        EXPECT_EQ(r.lineWidths, c.lineWidths);
        EXPECT_FLOAT_EQ(r.width, c.layoutWidth);
        // 12 is the lineHeight in kFont.
        EXPECT_FLOAT_EQ(r.height, 12.0f * c.lineWidths.size());
    }
}

TEST(Utf8, CountsCutsAndSkipsMalformedBytes) {
    std::string viet = "Tr\xe1\xbb\x9dng";  // 5 characters, 7 bytes
    EXPECT_EQ(eng::utf8Length(viet), 5u);
    // The limit counts characters, not bytes: three characters keep five bytes, and the last one
    // is not cut apart.
    EXPECT_EQ(eng::utf8Truncate(viet, 3), "Tr\xe1\xbb\x9d");
    EXPECT_EQ(eng::utf8Truncate(viet, 50), viet);
    EXPECT_EQ(eng::utf8DropLast("a\xe1\xbb\x9d"), "a");
    EXPECT_EQ(eng::utf8DropLast(""), "");
    // 0xff can't occur in UTF-8, and 0xe1 0xbb are the first two bytes of a three-byte sequence.
    // Both are dropped without a replacement character.
    EXPECT_EQ(eng::utf8ToUtf32("a\xff\xe1\xbb"), U"a");  // stray byte and a cut sequence
    EXPECT_EQ(eng::utf32ToUtf8(eng::utf8ToUtf32(viet)), viet);
    // These two bytes would spell U+0000 the long way. Accepting them would give a string of one
    // zero character, which is not equal to the empty one.
    EXPECT_EQ(eng::utf8ToUtf32("\xc0\x80"), U"");  // overlong encoding refused
}

}  // namespace
