#pragma once
// Which pictures the package must hold: the frames frames.txt lists, and every frame name the game's
// code and its data tables refer to, each with the look of its kind. The generator draws them; the
// package test checks that the committed packs hold them all.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// How a placeholder is drawn; sizes are for the 960x640 folder.
struct Look {
    int w = 64, h = 64;
    unsigned rgb = 0xb0b0b0;
    std::string shape = "rect";  // rect, diamond, bar, circle, button, panel, border, building, bubble
    bool label = true;
    std::string text;  // the label written instead of the name's, when not empty
    // A transparent border of this share of each side: the visible picture is smaller than its
    // frame, as art is that a layout places partly off the screen's edge.
    float margin = 0;
    // A transparent strip of this share of the width on the left only: art whose window leaves room
    // on its left for tabs that stand behind it.
    float clearLeft = 0;
};

struct Frame {
    std::string name;
    Look look;
};

struct Pack {
    std::string name;
    std::vector<Frame> frames;
};

// frames.txt.
struct Plan {
    std::vector<Pack> packs;                                     // the frames it lists, by pack
    std::vector<std::pair<std::string, Look>> kinds;             // glob -> look of collected names
    std::vector<std::pair<std::string, std::string>> routes;     // glob -> pack of collected names
    std::map<std::string, std::vector<std::string>> expansions;  // prefix -> words ("items": every item)
    std::vector<std::string> itemPrefixes;                       // what makes a table word an item id
    std::vector<std::string> localised;                          // names asked in market variants
    std::vector<std::string> marketSuffixes;
    std::set<std::string> skip;                         // literals that name no frame
    std::vector<Frame> files;                           // pictures loaded as files, not frames
    std::vector<std::pair<std::string, Look>> atlases;  // skeleton atlases redrawn in place
    std::map<std::string, Look> atlasFrames;            // "atlas/frame" -> a frame's own look
    // Skeletons made again under market names: "animation_gui/tut_chicken" -> {"_id", "_th"} makes
    // tut_chicken_id and tut_chicken_th from tut_chicken in every resolution folder.
    std::vector<std::pair<std::string, std::vector<std::string>>> variants;
    int tileW = 128, tileH = 64;  // a map tile, for map objects' sizes

    bool read(const std::string& path, std::string& error);
};

// What the code names: whole frame names and the prefixes of names it builds ("p" + x + ".png").
struct CodeNames {
    std::set<std::string> literals;
    std::set<std::string> prefixes;
    std::set<std::string> localised;  // literals handed to the market-variant lookup
};
CodeNames scanCode(const std::string& codeDir);

// What the tables name: pictures, item ids and the map objects' tile sizes (spritesMap).
struct TableNames {
    std::set<std::string> pictures;
    std::set<std::string> items;
    std::map<std::string, std::pair<int, int>> tileSizes;  // picture -> tiles
};
TableNames scanTables(const std::string& assetsDir, const std::vector<std::string>& itemPrefixes);

struct Resolved {
    std::vector<Pack> packs;
    std::vector<std::string> unexpanded;  // prefixes the code builds names from that the plan cannot expand
    std::map<std::string, std::string> origin;  // frame -> where it was named (for messages)
};
// Every frame the package needs, in its pack, with its look. Names that exist as files of the
// package (pack pictures, atlases) are files, not frames.
Resolved resolve(const Plan& plan, const CodeNames& code, const TableNames& tables,
                 const std::string& assetsDir);

// A skeleton's file (its .xml or .plist) under the name of one of its variants: every use of the base
// name (the skeleton, its armature and animation, its pictures, its page) takes the suffix.
std::string renamedSkeleton(const std::string& text, const std::string& base, const std::string& suffix);

// The GUI animation table (animationGuiConfig.csv) with a row for every variant it lacks, each after
// the last row of its family and with its base's values; unchanged when it has them all.
std::string withVariantRows(const std::string& table, const Plan& plan);

// The label drawn on a placeholder: the name without folder and extension, item prefixes dropped.
std::string shortLabel(const std::string& name, const std::vector<std::string>& itemPrefixes);

}  // namespace assetgen
