/*
 * Works out which pictures the game needs, and in which pack and with which look each one is to be
 * drawn. Plan::read() loads the hand-written plan, while scanCode() and scanTables() collect the
 * names that sources and data files mention. resolve() needs the results of all three: it keeps
 * the frames the plan lists and adds the other names, with look and pack taken from the first glob
 * that matches. The remaining functions serve the plan's skeleton variants and the texts printed
 * on pictures. A mistake in the plan stops the reading with path and line, but a folder that
 * cannot be opened just yields no names.
 */
#include "FrameNames.h"

#include <fnmatch.h>
#include <rapidjson/document.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so for the scans it simply holds no
// names.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The size test has to come first: for a shorter s the subtraction would wrap around and compare()
// would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// compare() clips the count to the length of s, so a shorter s is unequal and needs no test of its
// own.
bool startsWith(const std::string& s, const std::string& head) {
    return s.compare(0, head.size(), head) == 0;
}

// Upper and lower case are equal here. As FNM_PATHNAME is not given, a '*' also runs across '/',
// so "*coin*" matches "gui/Coin_1.png".
bool matches(const std::string& glob, const std::string& name) {
    return fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

// "Npc_{1..5}" -> Npc_1 … Npc_5; other words stand as they are.
void expandWord(const std::string& word, std::vector<std::string>& out) {
    // In "Npc_{1..5}" the brace is at 4, the dots at 6 and the closing brace at 9, so the numbers
    // are cut from 5 and from 8. Without a brace, open is npos and the two other searches fail as
    // well.
    const size_t open = word.find('{'), dots = word.find("..", open), close = word.find('}', open);
    if (open == std::string::npos || dots == std::string::npos || close == std::string::npos ||
        dots > close) {
        out.push_back(word);
        return;
    }
    const int from = std::atoi(word.substr(open + 1, dots - open - 1).c_str());
    const int to = std::atoi(word.substr(dots + 2, close - dots - 2).c_str());
    // A range that runs downwards adds nothing. The numbers are written without leading zeros, so
    // {01..03} gives 1, 2, 3.
    for (int n = from; n <= to; ++n)
        out.push_back(word.substr(0, open) + std::to_string(n) + word.substr(close + 1));
}

// Reads the rest of a plan line, so the caller must have taken the words before the width. On
// failure error holds the reason without the line number, and look may already be partly filled.
bool readLook(std::istringstream& in, Look& look, std::string& error) {
    std::string colour, shape, flag;
    if (!(in >> look.w >> look.h >> colour) || look.w <= 0 || look.h <= 0 || colour.size() != 6) {
        error = "expected <w> <h> <rrggbb> [shape] [nolabel] [margin] [clear-left=F] [label=TEXT]";
        return false;
    }
    look.rgb = static_cast<unsigned>(std::strtoul(colour.c_str(), nullptr, 16));
    // Defaults for a line that ends after the colour; the flags below override them in any order.
    look.shape = "rect";
    look.label = true;
    while (in >> flag) {
        if (flag == "nolabel") {
            look.label = false;
        } else if (flag == "margin") {
            look.margin = 0.15f;
        } else if (flag.rfind("clear-left=", 0) == 0) {
            // 11 is the length of "clear-left=".
            const char* share = flag.c_str() + 11;
            char* end = nullptr;
            look.clearLeft = std::strtof(share, &end);
            // end == share means that no number was read, and a character left at end means that
            // something follows it. The range is written as a negation so that NaN, which fails
            // every comparison, is refused too. 0.25 passes; 1 and 0.5x do not.
            if (end == share || *end != '\0' || !(look.clearLeft >= 0 && look.clearLeft < 1)) {
                error = "clear-left takes a share of the width below 1";
                return false;
            }
        } else if (flag.rfind("label=", 0) == 0) {
            // Words are split at blanks, so a label cannot contain one; underscores stand for them
            // and label=Buy_now reads "Buy now".
            look.text = flag.substr(6);
            std::replace(look.text.begin(), look.text.end(), '_', ' ');
        } else {
            // Any word that is not a flag is taken as the shape, and the last one wins.
            look.shape = flag;
        }
    }
    return true;
}

// The string literals of a C++ source, comments left out, with the code between each and the next.
struct Literal {
    std::string text;
    std::string before;  // code between the previous literal and this one
};

// Walks the source once and gathers code until a literal ends it, so each literal carries what
// stood before it. Code after the last literal is dropped. scanCode() relies on before to see
// calls and '+' signs.
std::vector<Literal> literalsOf(const std::string& src) {
    std::vector<Literal> out;
    std::string code;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
            // One blank takes the place of the comment, so the words on both sides do not run
            // together.
            code += ' ';
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            const size_t end = src.find("*/", i + 2);
            // Leaves i on the closing '/', which the loop then steps over. A comment that is never
            // closed ends the scan.
            i = end == std::string::npos ? src.size() : end + 1;
            code += ' ';
        } else if (c == '\'') {
            // Character literals are skipped as a unit; otherwise the quote in '"' would open a
            // string and turn code and text around for the rest of the source.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            code += "' '";
        } else if (c == '"') {
            std::string text;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                // Only the backslash is dropped: an escaped quote stays in the text without ending
                // it, and \n becomes a plain n.
                if (src[i] == '\\' && i + 1 < src.size()) ++i;
                text += src[i];
            }
            out.push_back(Literal{text, code});
            code.clear();
        } else {
            code += c;
        }
    }
    return out;
}

// Written out as ASCII ranges, so the answer does not depend on the locale.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '/' || c == '.' || c == '-';
}

bool looksLikeFrame(const std::string& s) {
    // A bare ".png" has four characters and is refused here; it is the tail that scanCode() looks
    // for after a prefix.
    if (s.size() <= 4 || !endsWith(s, ".png")) return false;
    if (!std::all_of(s.begin(), s.end(), isNameChar)) return false;
    const char first = s[0];
    // A name that begins with one of these signs is a tail or a relative path, such as "_big.png"
    // or "../a.png", and not a whole frame name.
    return first != '.' && first != '_' && first != '/' && first != '-';
}

// Words of a table file: runs of name characters.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (isNameChar(c)) {
            word += c;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    // The last word has no separator after it when the text ends with a name.
    if (!word.empty()) out.push_back(word);
    return out;
}

// Fills tileSizes from an object whose members are arrays of records. A text that does not parse
// leaves out as it was, and members or records of another form are passed over.
void readSpritesMap(const fs::path& path, TableNames& out) {
    rapidjson::Document doc;
    const std::string text = readAll(path);
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return;
    for (auto group = doc.MemberBegin(); group != doc.MemberEnd(); ++group) {
        if (!group->value.IsArray()) continue;
        for (const auto& record : group->value.GetArray()) {
            if (!record.IsObject() || !record.HasMember("Path") || !record["Path"].IsString()) continue;
            // A record counts as still unless SpriteType is the integer 1; a missing or
            // non-integer value counts as still too.
            const bool still = !record.HasMember("SpriteType") || !record["SpriteType"].IsInt() ||
                               record["SpriteType"].GetInt() != 1;
            // A size that is missing or not an integer counts as one tile.
            auto tiles = [&](const char* key) {
                return record.HasMember(key) && record[key].IsInt() ? record[key].GetInt() : 1;
            };
            if (still) out.tileSizes[record["Path"].GetString()] = {tiles("TileWidth"), tiles("TileHeight")};
        }
    }
}

// Files of the package (any folder) that a literal may name instead of a frame.
bool isPackageFile(const std::string& assetsDir, const std::string& name) {
    // The error code keeps a missing path from throwing; it then just counts as not found. The
    // search goes one folder deep, but the name itself may hold further folders.
    std::error_code ec;
    if (fs::is_regular_file(fs::path(assetsDir) / name, ec)) return true;
    for (const auto& entry : fs::directory_iterator(assetsDir, ec))
        if (entry.is_directory() && fs::is_regular_file(entry.path() / name, ec)) return true;
    return false;
}

}  // namespace

// Adds to what the plan already holds and stops at the first bad line, so after false the plan
// contains the lines before it and should not be used. The order of lines matters: a frame joins
// the latest pack, and resolve() takes the first kind and the first route that match.
bool Plan::read(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    // Blank lines and comments are counted too, so the number in a message is the one an editor
    // shows.
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (word == "pack") {
            packs.push_back(Pack{});
            in >> packs.back().name;
        } else if (word == "frame") {
            Frame f;
            // A name with a space in it is written in double quotes.
            if (in >> f.name && f.name.size() > 1 && f.name.front() == '"') {
                // Joins the words up to the one that ends in a quote, with one blank between them
                // however many the line had. If no closing quote comes, the name is emptied and
                // the line is refused below.
                for (std::string more; f.name.back() != '"' && in >> more;) f.name += " " + more;
                f.name = f.name.back() == '"' ? f.name.substr(1, f.name.size() - 2) : std::string();
            }
            // The test for a pack comes first, and the message is chosen in the same order, so the
            // text names the first thing that failed.
            if (packs.empty() || f.name.empty() || !readLook(in, f.look, error)) {
                error = where + (packs.empty()    ? "frame before any pack"
                                 : f.name.empty() ? "frame without a name"
                                                  : error);
                return false;
            }
            packs.back().frames.push_back(f);
        } else if (word == "file") {
            Frame f;
            if (!(in >> f.name) || !readLook(in, f.look, error)) {
                error = where + error;
                return false;
            }
            files.push_back(f);
            // A picture written as a file of its own must not become a frame as well: resolve()
            // leaves out literals and table names found in skip.
            skip.insert(f.name);
        } else if (word == "atlas") {
            // The shape may be missing; a read at the end of the line leaves "rect" in place.
            std::string name, colour, shape = "rect";
            Look look;
            if (!(in >> name >> colour) || colour.size() != 6) {
                error = where + "expected atlas <name> <rrggbb> [shape]";
                return false;
            }
            in >> shape;
            look.rgb = static_cast<unsigned>(std::strtoul(colour.c_str(), nullptr, 16));
            look.shape = shape;
            atlases.emplace_back(name, look);
        } else if (word == "atlasframe") {
            // One frame of a redrawn atlas in a look of its own; its size stays the atlas list's.
            std::string atlas, frame;
            Look look;
            if (!(in >> atlas >> frame) || !readLook(in, look, error)) {
                error = where + "expected atlasframe <atlas> <frame> <w> <h> <rrggbb> [shape] [nolabel]";
                return false;
            }
            // The key joins atlas and frame with a slash, and a later line for the same pair
            // replaces the earlier one.
            atlasFrames[atlas + "/" + frame] = look;
        } else if (word == "variants") {
            std::string name;
            std::vector<std::string> suffixes;
            in >> name;
            for (std::string suffix; in >> suffix;) suffixes.push_back(suffix);
            if (name.empty() || suffixes.empty()) {
                error = where + "expected variants <folder/skeleton> <suffix>...";
                return false;
            }
            variants.emplace_back(name, suffixes);
        } else if (word == "kind") {
            std::string glob;
            Look look;
            if (!(in >> glob) || !readLook(in, look, error)) {
                error = where + error;
                return false;
            }
            kinds.emplace_back(glob, look);
        } else if (word == "into") {
            std::string pack, glob;
            in >> pack;
            while (in >> glob) routes.emplace_back(glob, pack);
        } else if (word == "expand") {
            std::string prefix, w;
            in >> prefix;
            // Makes the entry even when no words follow. The prefix then counts as expanded to
            // nothing and resolve() does not report it. A second line for the same prefix adds to
            // the first.
            std::vector<std::string>& words = expansions[prefix];
            while (in >> w) expandWord(w, words);
        } else if (word == "items") {
            for (std::string p; in >> p;) itemPrefixes.push_back(p);
        } else if (word == "localised") {
            for (std::string n; in >> n;) localised.push_back(n);
        } else if (word == "markets") {
            for (std::string s; in >> s;) marketSuffixes.push_back(s);
        } else if (word == "skip") {
            for (std::string n; in >> n;) skip.insert(n);
        } else if (word == "tile") {
            in >> tileW >> tileH;
        } else {
            error = where + "unknown line '" + word + "'";
            return false;
        }
    }
    return true;
}

// Collects three kinds of names from the sources: whole frame names, those passed straight to the
// market lookup, and prefixes that an expression completes at run time.
CodeNames scanCode(const std::string& codeDir) {
    CodeNames out;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(codeDir, ec)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::vector<Literal> literals = literalsOf(readAll(entry.path()));
        for (size_t i = 0; i < literals.size(); ++i) {
            const std::string& text = literals[i].text;
            if (looksLikeFrame(text)) {
                out.literals.insert(text);
                // The market-variant lookup takes the literal straight as its argument.
                const std::string& before = literals[i].before;
                // Takes the last call before the literal; 21 is the length of the function name.
                // Only blanks and opening brackets may follow it, so a literal that is a later
                // argument or belongs to another statement does not count.
                const size_t call = before.rfind("getFileContentByLocal");
                if (call != std::string::npos &&
                    before.find_first_not_of(" \t\n(", call + 21) == std::string::npos)
                    out.localised.insert(text);
            }
            // "prefix" + expression + ".png" (the expression holds no literal of its own).
            if (i + 1 < literals.size() && literals[i + 1].text == ".png" && !text.empty() &&
                std::all_of(text.begin(), text.end(), isNameChar)) {
                // For "icon_" + name + ".png" this is the code between the two literals, + name +.
                // It has to begin with a plus and hold no semicolon, brace or comma, which would
                // mean that the two literals belong to different expressions.
                const std::string& between = literals[i + 1].before;
                const size_t plus = between.find_first_not_of(" \t\n");
                if (plus != std::string::npos && between[plus] == '+' && text[0] != '.' &&
                    between.find_first_of(";{,") == std::string::npos)
                    out.prefixes.insert(text);
            }
        }
    }
    return out;
}

// Gathers picture names, item names and tile sizes from the data files. An item keeps its prefix,
// as the code appends the whole word to prefixes of its own.
TableNames scanTables(const std::string& assetsDir, const std::vector<std::string>& itemPrefixes) {
    TableNames out;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const char* folder : {"common", "standin"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(assetsDir) / folder, ec)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() ||
                (ext != ".csv" && ext != ".json" && ext != ".plist" && ext != ".xml"))
                continue;
            if (entry.path().string().find("/Localized_") != std::string::npos) continue;  // texts, not names
            files.push_back(entry.path());
        }
    }
    // Directory order is not defined. Sorting fixes which spritesMap.json is read last, and its
    // sizes replace earlier ones for the same path.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        if (file.filename() == "spritesMap.json") readSpritesMap(file, out);
        // spritesMap.json goes through the word scan as well, so the pictures it names are
        // collected along with its sizes.
        for (const std::string& word : wordsOf(readAll(file))) {
            if (looksLikeFrame(word)) {
                out.pictures.insert(word);
                continue;
            }
            // Keys that end in _name and words with a dot or slash are no items, even when they
            // begin with an item prefix.
            if (endsWith(word, "_name") || word.find_first_of("./") != std::string::npos) continue;
            for (const std::string& prefix : itemPrefixes)
                if (startsWith(word, prefix) && word.size() > prefix.size()) out.items.insert(word);
        }
    }
    return out;
}

Resolved resolve(const Plan& plan, const CodeNames& code, const TableNames& tables,
                 const std::string& assetsDir) {
    Resolved out;
    out.packs = plan.packs;
    // Frames written out in the plan keep their look and pack, so names found again by the scans
    // are passed over later.
    std::set<std::string> listed;
    for (const Pack& pack : plan.packs)
        for (const Frame& f : pack.frames) listed.insert(f.name), out.origin[f.name] = "frames.txt";

    std::map<std::string, std::string> wanted;  // name -> where named
    // emplace() keeps the first entry, so the order of the steps below decides the origin: a
    // picture named by both code and tables is reported as the code's.
    auto want = [&](const std::string& name, const std::string& from) { wanted.emplace(name, from); };
    for (const std::string& name : code.literals)
        if (!plan.skip.count(name) && !isPackageFile(assetsDir, name)) want(name, "the code");
    for (const std::string& prefix : code.prefixes) {
        auto words = plan.expansions.find(prefix);
        if (words == plan.expansions.end()) {
            // The plan does not say what can follow this prefix, so its names cannot be built; it
            // is handed back for the caller to report.
            out.unexpanded.push_back(prefix);
            continue;
        }
        for (const std::string& word : words->second) {
            // The word "items" stands for every item found in the tables, so prefix "icon_" and
            // item "crop_corn" give "icon_crop_corn.png".
            if (word == "items") {
                for (const std::string& item : tables.items) want(prefix + item + ".png", "the code's items");
            } else {
                want(prefix + word + ".png", "the code (\"" + prefix + "\" + …)");
            }
        }
    }
    // A localised picture is wanted under its plain name and once more for each market suffix. The
    // 4 characters cut off are ".png", so names the plan adds must end in it: "a.png" with suffix
    // "_x" gives "a_x.png".
    std::set<std::string> localised(code.localised.begin(), code.localised.end());
    localised.insert(plan.localised.begin(), plan.localised.end());
    for (const std::string& name : localised) {
        want(name, "the code");
        for (const std::string& suffix : plan.marketSuffixes)
            want(name.substr(0, name.size() - 4) + suffix + ".png", "the code (market variant)");
    }
    for (const std::string& name : tables.pictures)
        if (!plan.skip.count(name)) want(name, "the tables");

    // The map is sorted by name, so frames join their packs in the same order on each run with the
    // same input.
    for (const auto& [name, from] : wanted) {
        if (listed.count(name)) continue;
        // A name that no kind matches keeps the default look.
        Frame frame{name, Look{}};
        for (const auto& [glob, look] : plan.kinds)
            if (matches(glob, name)) {
                frame.look = look;
                break;
            }
        auto tiles = tables.tileSizes.find(name);
        // A known footprint overrides the size from the kind but keeps its shape and colour.
        if (tiles != tables.tileSizes.end()) {
            // A map object covers its footprint: a diamond of its tiles, with its body above.
            const int span = tiles->second.first + tiles->second.second;
            // With tileW 100 and tileH 50, an object of 2 x 3 tiles has span 5 and becomes 250
            // wide. A diamond is then 125 high, any other shape 250 * 4 / 5 = 200.
            frame.look.w = span * plan.tileW / 2;
            frame.look.h = frame.look.shape == "diamond" ? span * plan.tileH / 2 : frame.look.w * 4 / 5;
        }
        // The pack for names that no route matches.
        std::string packName = "gui_0";
        for (const auto& [glob, pack] : plan.routes)
            if (matches(glob, name)) {
                packName = pack;
                break;
            }
        auto pack = std::find_if(out.packs.begin(), out.packs.end(),
                                 [&](const Pack& p) { return p.name == packName; });
        // A route may name a pack that the plan does not list; it is then added at the end. The
        // iterator is taken from insert(), as the old one is invalid once the vector has grown.
        if (pack == out.packs.end()) pack = out.packs.insert(out.packs.end(), Pack{packName, {}});
        pack->frames.push_back(frame);
        out.origin[name] = from;
    }
    std::sort(out.unexpanded.begin(), out.unexpanded.end());
    return out;
}

// Puts suffix after every occurrence of base, also inside longer names: with "hen" and "_b", "hen
// hen_leg" becomes "hen_b hen_b_leg". base must not be empty, or the search would find the same
// place for ever.
std::string renamedSkeleton(const std::string& text, const std::string& base, const std::string& suffix) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(base); at != std::string::npos; at = text.find(base, from)) {
        out.append(text, from, at - from).append(base).append(suffix);
        // The search goes on in the source text behind the match, so text just added is never
        // searched again.
        from = at + base.size();
    }
    return out.append(text, from, std::string::npos);
}

// Gives each variant a copy of its base skeleton's row under the new name. The rows stay grouped
// by family.
std::string withVariantRows(const std::string& table, const Plan& plan) {
    std::vector<std::string> rows;
    std::istringstream in(table);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    // A row without a comma is a name as a whole.
    auto nameOf = [](const std::string& row) { return row.substr(0, row.find(',')); };
    bool changed = false;
    for (const auto& [skeleton, suffixes] : plan.variants) {
        // Without a slash rfind() gives npos, and adding 1 makes it 0, so the whole name is used.
        const std::string base = skeleton.substr(skeleton.rfind('/') + 1);
        auto baseRow =
            std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return nameOf(r) == base; });
        if (baseRow == rows.end()) continue;  // not a GUI animation
        // Copied out before the insert below, which would invalidate baseRow. The copy begins at
        // the comma, so "hen,1,2" gives ",1,2" and the new row reads "hen_b,1,2".
        const std::string values = baseRow->substr(base.size());
        for (const std::string& suffix : suffixes) {
            const std::string name = base + suffix;
            // A variant that already has its row is left alone, so a second run over the result
            // adds nothing.
            if (std::any_of(rows.begin(), rows.end(),
                            [&](const std::string& r) { return nameOf(r) == name; }))
                continue;
            // After the last row of the family: the base and the variants made of it.
            size_t last = 0;
            // Looked up anew for each suffix, since every insert moves the rows behind it.
            for (size_t i = 0; i < rows.size(); ++i)
                if (nameOf(rows[i]) == base || startsWith(nameOf(rows[i]), base + "_")) last = i;
            rows.insert(rows.begin() + static_cast<long>(last) + 1, name + values);
            changed = true;
        }
    }
    // With nothing to add, the text goes back byte for byte; rebuilding it would add a newline to
    // a last row that had none.
    if (!changed) return table;
    std::string out;
    for (const std::string& row : rows) out += row + "\n";
    return out;
}

// Cuts a picture name down to the words worth printing on it. The order counts: folder and
// extension go first, because the tests for "_body", item prefixes and kind words look at the bare
// ends of the name.
std::string shortLabel(const std::string& name, const std::vector<std::string>& itemPrefixes) {
    std::string base = name.substr(name.rfind('/') + 1);
    if (endsWith(base, ".png")) base.resize(base.size() - 4);
    if (endsWith(base, "_body")) base.resize(base.size() - 5);  // a skeleton's picture of its body
    for (const std::string& prefix : itemPrefixes)
        if (startsWith(base, prefix) && base.size() > prefix.size()) {
            base = base.substr(prefix.size());
            break;
        }
    // Kind words say nothing the shape does not: "btnClose" and "icon_gold" read "Close", "gold".
    for (const char* kind : {"button", "btn", "icon", "image", "img"}) {
        const size_t n = std::char_traits<char>::length(kind);
        // The kind word must be followed by an underscore or a capital, so "iconic" stays whole.
        // The size test keeps "icon_" from becoming an empty label.
        if (base.size() > n + 1 && strncasecmp(base.c_str(), kind, n) == 0 &&
            (base[n] == '_' || (base[n] >= 'A' && base[n] <= 'Z'))) {
            // The underscore is dropped with the kind word, but a capital belongs to the next word
            // and stays.
            base = base.substr(base[n] == '_' ? n + 1 : n);
            break;
        }
    }
    std::string out;
    for (size_t i = 0; i < base.size(); ++i) {
        // A blank replaces each underscore and goes before a capital that follows a small letter:
        // "goldCoin_big" reads "gold Coin big", while "HDMap" stays together.
        const char c = base[i];
        if (c == '_')
            out += ' ';
        else if (i > 0 && c >= 'A' && c <= 'Z' && base[i - 1] >= 'a' && base[i - 1] <= 'z')
            out += std::string(" ") + c;
        else
            out += c;
    }
    return out;
}

}  // namespace assetgen
