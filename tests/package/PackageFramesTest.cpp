// Every frame the code and the tables name is in the committed packs of every resolution folder, at
// the size the generator gives it; the collector finds the names the code writes and builds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "FrameNames.h"
#include "engine/sprite/PlistValue.h"

namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty string, which the test of the shipped package turns into a skip
// instead of a failure.
std::string assetsDir() {
    const char* env = std::getenv("FARM_ASSETS");
    return env ? env : "";
}

// Frame name -> size, of every frame list of a resolution folder (packs and loading sheet).
std::map<std::string, std::pair<int, int>> framesOf(const fs::path& folder,
                                                    const std::vector<assetgen::Pack>& packs) {
    // Keyed by frame name alone, so a name held by two packs keeps the size from the pack read
    // last.
    std::map<std::string, std::pair<int, int>> out;
    for (const assetgen::Pack& pack : packs) {
        const eng::PlistValue list = eng::PlistValue::parseFile((folder / (pack.name + ".plist")).string());
        // A list that does not parse to a dictionary adds nothing here; the caller then reports
        // each of its frames as missing.
        if (!list.isDict()) continue;
        for (const auto& [name, entry] : list["frames"].asDict()) {
            // The zeros matter when the text does not match the pattern: the size stays 0 by 0,
            // which can never equal an expected size, since those are at least 1.
            int x = 0, y = 0, w = 0, h = 0;
            // The text has the form {{x,y},{w,h}}, so "{{2,2},{40,30}}" gives w = 40 and h = 30; x
            // and y are read only to reach them.
            std::sscanf(entry["frame"].asString().c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h);
            out[name] = {w, h};
        }
    }
    return out;
}

TEST(PackageFrames, EveryNamedFrameIsInEveryFolderAtItsSize) {
    const std::string assets = assetsDir();
    if (assets.empty() || !fs::exists(fs::path(assets) / "screen.csv"))
        GTEST_SKIP() << "needs the package (FARM_ASSETS)";
    assetgen::Plan plan;
    std::string error;
    ASSERT_TRUE(plan.read(std::string(FARM_SOURCE_DIR) + "/tools/assetgen/frames.txt", error)) << error;
    // The wanted frames come from three sources joined here: the plan in frames.txt, the names
    // written in the code, and the names in the package's tables.
    const assetgen::Resolved resolved =
        assetgen::resolve(plan, assetgen::scanCode(std::string(FARM_SOURCE_DIR) + "/Classes"),
                          assetgen::scanTables(assets, plan.itemPrefixes), assets);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(resolved.unexpanded.empty())
        << "the code builds frame names from \"" << resolved.unexpanded.front()
        << "\" + …; frames.txt has no 'expand' line for it";
    size_t named = 0;
    for (const assetgen::Pack& pack : resolved.packs) named += pack.frames.size();
    // Without this floor, a scan that found nothing would leave the loops below with no frames to
    // check, and the test would pass.
    EXPECT_GT(named, 300u) << "the collector found too few names to be reading the code";

    const struct {
        // Looks are given in pixels of the 960_640 folder; the ratio scales them to each folder.
        const char* folder;
        float ratio;
    } folders[] = {{"960_640", 1.0f}, {"480_320", 0.5f}};
    const std::string regenerate = "; regenerate with `cmake --build <build dir> --target assets`";
    for (const auto& f : folders) {
        SCOPED_TRACE(f.folder);
        const fs::path folder = fs::path(assets) / f.folder;
        const auto frames = framesOf(folder, resolved.packs);
        for (const assetgen::Pack& pack : resolved.packs)
            for (const assetgen::Frame& frame : pack.frames) {
                auto it = frames.find(frame.name);
                if (it == frames.end()) {
                    // ADD_FAILURE does not end the test, so one run lists every missing frame; the
                    // continue keeps the end iterator from being dereferenced below.
                    ADD_FAILURE() << "no frame " << frame.name << " (named by "
                                  << resolved.origin.at(frame.name) << ")" << regenerate;
                    continue;
                }
                // Rounds to the nearest pixel with halves going up, and never below one pixel: at
                // ratio 0.5 a width of 40 becomes 20, and 5 becomes 2.5 and then 3.
                const int w = std::max(1, static_cast<int>(std::lround(frame.look.w * f.ratio)));
                const int h = std::max(1, static_cast<int>(std::lround(frame.look.h * f.ratio)));
                EXPECT_EQ(it->second, std::make_pair(w, h)) << frame.name << regenerate;
            }
        // These pictures stand in the folder as files of their own, so only their presence is
        // checked, not their size.
        for (const assetgen::Frame& file : plan.files)
            EXPECT_TRUE(fs::is_regular_file(folder / file.name))
                << "no picture file " << file.name << regenerate;
    }
}

// Gives each test an empty scratch folder that serves as source tree, plan folder and package at
// once. The process id in its name keeps test processes running at the same time apart.
class FrameNameScan : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("farm_frames_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left, which the scan
        // would otherwise pick up.
        fs::remove_all(dir);
        fs::create_directories(dir / "Game");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // scan reads it. An existing file is replaced, and the parent folder must already exist.
    void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    fs::path dir;
};

TEST_F(FrameNameScan, FindsWrittenBuiltAndLocalisedNamesButNotCommentsOrFiles) {
    // Each line is a case for the scanner: both comment styles, escaped quotes inside a string, a
    // quote character that must not open a string, a name built across a line break, and a bare
    // ".png" after a variable, which gives neither a name nor a prefix.
    write("Game/Screen.cpp", R"(
        // "commented/out.png" is not asked for
        /* nor "block/comment.png" */
        addImage("gui/button.png", 1, 0, 0);
        const char* s = "say \"quoted.png\" here";
        char quote = '"';
        Image* portrait = addImage("NPC/" + name + ".png");
        addButton(100 + t, "tabs/tab" +
                           std::to_string(t) + ".png");
        load(base + ".xml", base + ".png");
        std::string title = utility->getFileContentByLocal("gui/title.png");
        pick(a ? "gui/a.png" : "gui/b.png");
    )");
    write("Game/Screen.h", "// see \"header/comment.png\"\nconst char* k = \"header/frame.png\";\n");
    // Holds a quoted name in a file that is not source code, so it must not be collected.
    write("Game/notes.txt", "\"text/file.png\"");
    const assetgen::CodeNames names = assetgen::scanCode(dir.string());
    EXPECT_EQ(names.literals, (std::set<std::string>{"gui/button.png", "gui/title.png", "gui/a.png",
                                                     "gui/b.png", "header/frame.png"}));
    EXPECT_EQ(names.prefixes, (std::set<std::string>{"NPC/", "tabs/tab"}));
    // A localised name is also among the literals above; this set marks it as needing market
    // variants too.
    EXPECT_EQ(names.localised, (std::set<std::string>{"gui/title.png"}));
}

TEST_F(FrameNameScan, ResolvesFamiliesItemsVariantsAndLooks) {
    write("Game/A.cpp", R"(
        show("product/" + id + ".png");
        show("guild/icon_" + std::to_string(n) + ".png");
        show("npc/" + who + ".png");
        show(local.getFileContentByLocal("gui/promo.png"));
        show("game_map.png");
        show("gui/btnClose.png");
    )");
    fs::create_directories(dir / "assets/common/config");
    fs::create_directories(dir / "assets/960_640");
    std::ofstream(dir / "assets/960_640/game_map.png") << "page";
    // The name column also starts with "crop_", so a scan going by prefix alone would take
    // crop_wheat_name for an item.
    std::ofstream(dir / "assets/common/config/cropConfig.csv")
        << "id,name\nstring,string\ncrop_wheat,crop_wheat_name\ncrop_corn,crop_corn_name\n";
    std::ofstream(dir / "assets/common/config/spritesMap.json")
        << R"({"1": [{"Name": "barn", "Path": "game/barn.png", "SpriteType": 0, "TileWidth": 2, "TileHeight": 3},
                     {"Name": "mill", "Path": "mill", "SpriteType": 1, "TileWidth": 2, "TileHeight": 2}]})";
    write("frames.txt", R"(pack gui_0
frame gui/btnClose.png 40 40 ff0000 circle
items crop_
expand product/ items
expand guild/icon_ {1..3}
markets _eng
tile 128 64
into game_0 game/* product/*
kind game/* 10 10 123456 building
kind *btn* 120 50 5aa0e0 button
kind * 64 64 c0a0d0 rect
)");
    assetgen::Plan plan;
    std::string error;
    ASSERT_TRUE(plan.read((dir / "frames.txt").string(), error)) << error;
    const std::string assets = (dir / "assets").string();
    const assetgen::TableNames tables = assetgen::scanTables(assets, plan.itemPrefixes);
    EXPECT_EQ(tables.items, (std::set<std::string>{"crop_wheat", "crop_corn"}))
        << "localisation keys are no items";
    EXPECT_TRUE(tables.pictures.count("game/barn.png"));
    const assetgen::Resolved r = assetgen::resolve(plan, assetgen::scanCode(dir.string()), tables, assets);
    // product/ and guild/icon_ have their expand lines; npc/ has none, so it is reported instead
    // of being dropped silently.
    EXPECT_EQ(r.unexpanded, std::vector<std::string>{"npc/"});

    std::map<std::string, std::pair<std::string, assetgen::Look>> got;
    for (const assetgen::Pack& pack : r.packs)
        for (const assetgen::Frame& f : pack.frames) got[f.name] = {pack.name, f.look};
    for (const char* name :
         {"product/crop_wheat.png", "product/crop_corn.png", "guild/icon_1.png", "guild/icon_3.png",
          "gui/promo.png", "gui/promo_eng.png", "game/barn.png", "gui/btnClose.png"})
        EXPECT_TRUE(got.count(name)) << name;
    // The range {1..3} includes both ends, so icon_3 is made and icon_4 is not.
    EXPECT_FALSE(got.count("guild/icon_4.png"));
    EXPECT_FALSE(got.count("game_map.png")) << "a file of the package is no frame";
    EXPECT_EQ(got["product/crop_wheat.png"].first, "game_0");
    EXPECT_EQ(got["gui/promo.png"].first, "gui_0");
    // The listed frame keeps its own look; a map object covers its footprint of 2 + 3 tiles.
    EXPECT_EQ(got["gui/btnClose.png"].second.w, 40);
    // Each tile of the footprint adds half the 128 pixel tile width: (2 + 3) * 64 = 320, in place
    // of the 10 in the kind line.
    EXPECT_EQ(got["game/barn.png"].second.w, 5 * 64);
    EXPECT_EQ(got["game/barn.png"].second.shape, "building");
    // The label drops the folder, the extension and the "btn" start, and splits at capitals but
    // not before a digit; the next check also drops a listed item prefix.
    EXPECT_EQ(assetgen::shortLabel("guiShop/btnTabShop1.png", {}), "Tab Shop1");
    EXPECT_EQ(assetgen::shortLabel("product/crop_wheat.png", {"crop_"}), "wheat");
}

TEST_F(FrameNameScan, AClearLeftStripIsAShareOfTheWidthBelowOne) {
    write("frames.txt", "pack gui_0\nframe gui/tabs_bg.png 800 560 f4e2b8 panel nolabel clear-left=0.14\n");
    assetgen::Plan plan;
    std::string error;
    ASSERT_TRUE(plan.read((dir / "frames.txt").string(), error)) << error;
    ASSERT_EQ(plan.packs.size(), 1u);
    ASSERT_EQ(plan.packs[0].frames.size(), 1u);
    const assetgen::Look& look = plan.packs[0].frames[0].look;
    EXPECT_FLOAT_EQ(look.clearLeft, 0.14f);
    EXPECT_EQ(look.shape, "panel") << "the strip is no shape";
    EXPECT_FALSE(look.label);
    // The share must be a number from 0 up to but not including 1; these try the upper bound, a
    // negative value and a non-number.
    for (const char* bad : {"clear-left=1", "clear-left=-0.1", "clear-left=x"}) {
        write("frames.txt",
              std::string("pack gui_0\nframe gui/tabs_bg.png 800 560 f4e2b8 panel ") + bad + "\n");
        // A fresh plan each round keeps anything from an earlier read out of the result.
        assetgen::Plan refused;
        EXPECT_FALSE(refused.read((dir / "frames.txt").string(), error)) << bad;
    }
}

TEST_F(FrameNameScan, MakesEachMarketVariantOfASkeletonAndListsIt) {
    write("frames.txt", "variants animation_gui/tut_walk _eng _th\n");
    assetgen::Plan plan;
    std::string error;
    ASSERT_TRUE(plan.read((dir / "frames.txt").string(), error)) << error;
    ASSERT_EQ(plan.variants.size(), 1u);
    // The suffix follows the base name, not the whole name: tut_walk_body becomes
    // tut_walk_th_body, so the pictures still match the names that refer to them.
    EXPECT_EQ(plan.variants[0].second, (std::vector<std::string>{"_eng", "_th"}));
    // Every name the skeleton gives itself and its pictures takes the suffix.
    EXPECT_EQ(assetgen::renamedSkeleton(R"(<armature name="tut_walk"><d name="tut_walk_body"/>)"
                                        R"(<TextureAtlas name="tut_walk"><key>tut_walk_body.png</key>)"
                                        R"(<string>tut_walk.png</string>)",
                                        "tut_walk", "_th"),
              R"(<armature name="tut_walk_th"><d name="tut_walk_th_body"/>)"
              R"(<TextureAtlas name="tut_walk_th"><key>tut_walk_th_body.png</key>)"
              R"(<string>tut_walk_th.png</string>)");
    // The table lists each variant it lacks after its family, with the base's values, once.
    const std::string table = "sourceFile,splitXml\nstring,int\nfish,0\ntut_walk,1\ntut_walk_eng,1\nxeng,0\n";
    // The table already has the _eng row, so only _th is added, after the last row of the family
    // and with the base's value 1; xeng only looks similar and stays as it is.
    const std::string listed = assetgen::withVariantRows(table, plan);
    EXPECT_EQ(listed,
              "sourceFile,splitXml\nstring,int\nfish,0\ntut_walk,1\ntut_walk_eng,1\ntut_walk_th,1\nxeng,0\n");
    // Running it on its own output changes nothing, so the table can be regenerated repeatedly
    // without gaining duplicate rows.
    EXPECT_EQ(assetgen::withVariantRows(listed, plan), listed);
    EXPECT_EQ(assetgen::withVariantRows("sourceFile,splitXml\nstring,int\nfish,0\n", plan),
              "sourceFile,splitXml\nstring,int\nfish,0\n")
        << "a skeleton the table does not list is no GUI animation";
    write("frames.txt", "variants animation_gui/tut_walk\n");
    assetgen::Plan refused;
    EXPECT_FALSE(refused.read((dir / "frames.txt").string(), error)) << "a variant needs its suffix";
}

}  // namespace
