/*
 * Backs the game's screens with text formatting, file and table reading, the maintenance check and
 * the scrambler. The constructor loads the word and character lists that the filter methods later
 * use. The text readers go through readPackageText and so through the search paths, while
 * getFileData and saveEncryptTextData open the path they are given. checkMaintain gathers the
 * service's reply through curl_write and passes it to parseMaintain, which calls showMaintenance.
 * Scrambled texts and images share xOrData, so a changed key makes files scrambled with the former
 * one unreadable.
 */
#include "Utility/Utility.h"

#include <curl/curl.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Utility/BoundedJson.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "Utility/Saturating.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/MessageBox.h"

#ifndef FARM_SCRAMBLE_KEY
#error "FARM_SCRAMBLE_KEY (the scrambler's 14 lowercase letters) must be set by the build"
#endif

Utility* utility = nullptr;
std::function<void(const std::string&)> Utility::showMaintenance;

namespace {

constexpr bool isScrambleKey(const char* key, int n) {
    for (int i = 0; i < n; ++i) {
        if (key[i] < 'a' || key[i] > 'z') return false;
    }
    return key[n] == '\0';
}
// 15 is the 14 letters plus the terminator. The size is tested first, so a key of another length
// fails here before isScrambleKey reads past its end.
static_assert(sizeof(FARM_SCRAMBLE_KEY) == 15 && isScrambleKey(FARM_SCRAMBLE_KEY, 14),
              "the scrambler key is 14 lowercase ASCII letters");
// Must equal the length asserted above, because xOrData wraps its key index with it.
constexpr int kKeyLength = 14;

// A file of the package through the search paths, or an absolute path as it is.
bool readPackageText(const std::string& name, std::string& out) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    auto data = files.getFileData(files.fullPathForFilename(name), "rb");
    if (!data) return false;
    out.assign(data->begin(), data->end());
    return true;
}

// Pads but never cuts: 7 gives "07", 123 gives "123".
std::string twoDigits(long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld", n);
    return buf;
}

// The n-th ":"-separated part of a clock text, or -1 when the text has fewer than `needColons` colons.
int clockPart(const std::string& t, int index, int needColons) {
    // Callers keep index at or below needColons, so the part exists once the colon count has
    // passed. An empty part, as in ":30:00", reads as 0.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t colon = t.find(':', start);
        if (colon == std::string::npos) {
            parts.push_back(t.substr(start));
            break;
        }
        parts.push_back(t.substr(start, colon - start));
        start = colon + 1;
    }
    if (static_cast<int>(parts.size()) - 1 < needColons) return -1;
    // As atoi reads it, but a number past the int range stops at its end instead of being undefined.
    return sat::toInt(std::strtoll(parts[index].c_str(), nullptr, 10));
}

}  // namespace

// The file is split at its commas without JSON parsing, so each word keeps the spaces and line
// breaks around it. A file that cannot be read leaves the list empty.
Utility::Utility() {
    std::string text;
    readPackageText("config/ext/chat_filter.json", text);
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        filterWords.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    // The last word has no comma after it; a text ending in a comma adds nothing here.
    if (start < text.size()) filterWords.push_back(text.substr(start));
    specialChars = {',', '/', '"', '\\', ';', '\''};
}

std::string Utility::convertIntLongToString(long n) {
    return std::to_string(n);
}

std::string Utility::longlongToString(unsigned long long n) {
    return std::to_string(n);
}

std::string Utility::pointNumber(long n) {
    std::string digits = std::to_string(n);
    if (n < 1000) return digits;
    std::string out;
    // Counts the digits still to come, so a point falls where a multiple of three remains: 1234567
    // becomes "1.234.567", with no point at the end.
    int fromRight = static_cast<int>(digits.size());
    for (char d : digits) {
        out += d;
        --fromRight;
        if (fromRight > 0 && fromRight % 3 == 0) out += '.';
    }
    return out;
}

int Utility::randomBetween(int low, int range) {
    // Also keeps the modulo below from dividing by zero.
    if (range <= 0) return low;
    return low + static_cast<int>(lrand48() % range);
}

std::string Utility::getNameImageByTypeItem(std::string name) {
    return name + ".png";
}

// Changes the first occurrence only; when there is none, the text stays as it was and the result
// is false.
bool Utility::replace(std::string& text, const std::string& from, const std::string& to) {
    size_t pos = text.find(from);
    if (pos == std::string::npos) return false;
    text.replace(pos, from.size(), to);
    return true;
}

// An empty result is ambiguous: it also comes back when the match was the whole text and the
// replacement is empty.
std::string Utility::replaceString(std::string text, std::string from, std::string to) {
    return replace(text, from, to) ? text : std::string();
}

// Trims spaces at both ends and shrinks inner runs to one: "  a   b " becomes "a b". Tabs and line
// breaks are kept.
std::string Utility::standardizedString(const std::string& s) {
    std::string out;
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return out;
    for (; i < s.size(); ++i) {
        if (s[i] == ' ' && !out.empty() && out.back() == ' ') continue;
        out += s[i];
    }
    // Runs are already shrunk, so at most one space can be left at the end.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Matches are case-sensitive, and words are applied in list order, so a later word can match text
// that an earlier mask has produced.
void Utility::filterStr(std::string& s) {
    static const std::string mask = "^.^";
    for (const std::string& word : filterWords) {
        // An empty word matches at any position, so the loop below would insert masks without end.
        if (word.empty()) continue;
        // The search resumes behind the inserted mask; a word contained in the mask, such as ".",
        // would otherwise be found in it again forever.
        for (size_t pos = s.find(word); pos != std::string::npos; pos = s.find(word, pos + mask.size())) {
            s.replace(pos, word.size(), mask);
        }
    }
}

std::string Utility::filterSpecialCharater(const std::string& s) {
    std::string out;
    for (char ch : s) {
        bool special = false;
        for (char sc : specialChars) special = special || ch == sc;
        if (!special) out += ch;
    }
    return out;
}

// 3725 gives "1:02:05", 65 gives "01:05", and zero or a negative time gives "0". Hours do not roll
// over into days: 90000 gives "25:00:00".
std::string Utility::convertToStringTime(long secs) {
    long hours = secs / 3600, m = (secs / 60) % 60, s = secs % 60;
    if (hours >= 1) return std::to_string(hours) + ":" + twoDigits(m) + ":" + twoDigits(s);
    if (m >= 1 || s >= 1) return twoDigits(m) + ":" + twoDigits(s);
    return "0";
}

// Shows the larger units and drops seconds once hours and minutes are both present: 7384 reads as
// 2 hours 3 minutes. Number words come from the localized texts.
std::string Utility::convertToStringTime2(int secs) {
    int d = secs / 86400, h = (secs / 3600) % 24, m = (secs / 60) % 60, s = secs % 60;
    // One space between a number and its word and between the pieces, none at either end.
    auto piece = [](int n, const char* key) {
        return std::to_string(n) + " " + CCLocalizedString(key, "", false);
    };
    auto joined = [](const std::string& a, const std::string& b) { return a.empty() ? b : a + " " + b; };
    const std::string dayPiece = piece(d, "Text_time_day");
    std::string text;
    if (d > 0) text = dayPiece;
    if (h > 0) {
        text = joined(text, piece(h, "Text_time_hour"));
        // With days and hours shown, leftover minutes round the hour up: 93784 is 1 day, 2 hours,
        // 3 minutes and 4 seconds, and reads as 1 day 3 hours. Without minutes the hour stays, and
        // seconds are dropped.
        if (d > 0) return m > 0 ? joined(dayPiece, piece(h + 1, "Text_time_hour")) : text;
    }
    if (m > 0) {
        text = joined(text, piece(m, "Text_time_minute"));
        if (h > 0) return text;
    }
    if (s > 0) text = joined(text, piece(s, "Text_time_second"));
    return text.empty() ? "0" : text;
}

// Non-zero results end in a space, as in "1h 2m 5s "; the plain "0" does not.
std::string Utility::convertToStringTime3(long secs) {
    long hours = secs / 3600, m = (secs / 60) % 60, s = secs % 60;
    std::string sec = std::to_string(s) + "s ";
    if (hours >= 1) return std::to_string(hours) + "h " + std::to_string(m) + "m " + sec;
    if (m >= 1) return std::to_string(m) + "m " + sec;
    if (s >= 1) return sec;
    return "0";
}

// One colon is enough for the hour, whereas minute and second need two: "8:30" gives hour 8 but -1
// for the other two.
int Utility::getHourFromString(std::string t) {
    return clockPart(t, 0, 1);
}

int Utility::getMinuteFromString(std::string t) {
    return clockPart(t, 1, 2);
}

int Utility::getSecondFromString(std::string t) {
    return clockPart(t, 2, 2);
}

// "1:02:03" gives 3723. Parts are not checked against clock limits, so "25:00:00" gives 90000.
int Utility::getSecondInDay(std::string t) {
    int h = getHourFromString(t), m = getMinuteFromString(t), s = getSecondFromString(t);
    if (h == -1 || m == -1 || s == -1) return -1;
    // The sum is made in long long, so large parts cannot overflow before toInt limits the result
    // to the int range.
    return sat::toInt(static_cast<long long>(h) * 3600 + static_cast<long long>(m) * 60 + s);
}

// Charges the remaining share of the time, rounded up: price 10, total 3600 and elapsed 900 leave
// 0.75, so 7.5 becomes 8. Elapsed time past the total costs 0, and a negative one costs the full
// price.
int Utility::getRubiWithTime(long price, long total, long elapsed) {
    if (total <= 0 || price <= 0) return 0;
    float f = (static_cast<float>(total) - static_cast<float>(elapsed)) / static_cast<float>(total);
    if (f > 1) f = 1;
    if (f < 0) f = 0;
    long rubies = static_cast<long>(std::ceil(static_cast<float>(price) * f));
    // A float holds whole numbers exactly only up to 16777216; 16777219 becomes 16777220, so the
    // result is capped at the price again.
    return static_cast<int>(rubies > price ? price : rubies);
}

// Opens the path directly, without the search paths. An empty file gives null with size 0, like
// one that cannot be opened, and size reports the bytes really read.
unsigned char* Utility::getFileData(const char* path, const char* mode, unsigned long* size) {
    if (!path || !mode || !size) {
        eng::log("Invalid parameters.");
        return nullptr;
    }
    *size = 0;
    unsigned char* buffer = nullptr;
    if (FILE* f = std::fopen(path, mode)) {
        if (std::fseek(f, 0, SEEK_END) == 0) {
            long length = std::ftell(f);
            std::fseek(f, 0, SEEK_SET);
            if (length > 0) {
                buffer = new unsigned char[static_cast<size_t>(length)];
                *size = std::fread(buffer, 1, static_cast<size_t>(length), f);
            }
        }
        std::fclose(f);
    }
    // The message goes through "%s" so that a percent sign in the path is not taken as a format.
    if (!buffer) eng::log("%s", ("Get data from file(" + std::string(path) + ") failed!").c_str());
    return buffer;
}

std::string Utility::getFileContentByLocal(std::string name) {
    const char* suffix = "";
    switch (ConfigBuild::LANGUAGE_VERSION) {
        case 1:
        case 4:
            suffix = "_eng";
            break;
        case 2:
            suffix = "_id";
            break;
        case 3:
            suffix = "_th";
            break;
        case 5:
            suffix = "_mm";
            break;
        default:
            break;
    }
    // The suffix goes before the last dot: with language 3, "shop.csv" becomes "shop_th.csv".
    // Languages without a case keep the name unchanged.
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name + suffix;
    return name.insert(dot, suffix);
}

std::string Utility::readFileJsonToString(const char* name) {
    std::string text;
    if (!name || !readPackageText(ScreenUtils::fileCommon(name), text)) return "";
    // Drops whatever follows the last closing brace, so a text without one comes back empty. This
    // suits files whose top level is an object; a closing bracket after the brace would be lost.
    size_t brace = text.rfind('}');
    return brace == std::string::npos ? std::string() : text.substr(0, brace + 1);
}

// Row 0 holds the column names and row 1 the types; the parser is told so before it parses.
std::unique_ptr<acsvparser::ACSVParser> Utility::readFileCSV(std::string name) {
    auto parser = std::make_unique<acsvparser::ACSVParser>();
    parser->SetHeaderRow(0);
    parser->SetTypeRow(1);
    if (!parser->ParseFile(name, acsvparser::ACSVParser::ENCODING_ANSI, true)) {
        eng::log("Failed to parse file!- %s", name.c_str());
        return nullptr;
    }
    return parser;
}

Utility::TableMap Utility::readFileCSVToMap(std::string name) {
    TableMap table;
    std::unique_ptr<acsvparser::ACSVParser> parser = readFileCSV(name);
    if (!parser) return table;
    std::vector<std::string> headers = parser->GetHeaderList();
    unsigned int rows = parser->GetRowCount();
    for (unsigned int i = 0; i < rows; ++i) {
        std::map<std::string, std::string> cells;
        unsigned int columns = parser->GetColumnCount(i);
        // Starts at 1 because column 0 is the row key. The second bound keeps headers[j] valid
        // when a row has more cells than the header.
        for (unsigned int j = 1; j < columns && j < headers.size(); ++j) {
            cells.emplace(headers[j], parser->GetContentAt(i, j).text);
        }
        // emplace keeps the first entry, so a later row with the same key is ignored, as is a
        // repeated header within a row.
        table.emplace(parser->GetContentAt(i, 0).text, std::move(cells));
    }
    return table;
}

// Codes are compared in lower case only: "TH" falls through to 16.
int Utility::getStoreTypeByCountry(std::string country) {
    if (country == "th") return 10;
    if (country == "my") return 14;
    if (country == "id") return 11;
    if (country == "mm") return 18;
    return 16;
}

// The numbers line up with the cases in getFileContentByLocal: "th" gives 3, whose suffix there is
// "_th".
int Utility::getLanguageByCountry(std::string country) {
    if (country == "th") return 3;
    if (country == "my") return 4;
    if (country == "id") return 2;
    if (country == "mm") return 5;
    return 1;
}

void Utility::startCheckTime() {
    checkTimeStart = clock();
    eng::log("startCheckTime");
}

// clock counts processor time, so waiting is hardly counted, and the logged figure is in raw clock
// ticks. The start is reset at the end, so successive calls time successive sections.
void Utility::finishCheckTime(const char* label) {
    checkTimeEnd = clock();
    eng::log("<Time check> %s: %ld", label ? label : "", static_cast<long>(checkTimeEnd - checkTimeStart));
    checkTimeStart = clock();
}

// libcurl may deliver one reply in several calls, hence the append. Returning anything but the
// full byte count makes it abort the transfer.
size_t Utility::curl_write(void* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size * count);
    return size * count;
}

bool Utility::checkMaintain() {
    GameConfig* config = GameConfig::shared();
    std::string user = DataUtility::sharedUserDefault()->getStringForKey("_user", "-1");
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    // The stored id may have been typed by a developer: it goes into the query encoded.
    char* encodedUser = curl_easy_escape(curl, user.c_str(), static_cast<int>(user.size()));
    std::string url = config->getLinkRequest() + "?ver=" + std::to_string(config->getCurrentVersion()) +
                      "&store=" + std::to_string(config->getStoreType()) +
                      "&uId=" + (encodedUser ? encodedUser : "");
    // Freed only after the address has copied it; curl_free accepts null.
    curl_free(encodedUser);
    std::string body;
    // The chain stops at the first failure, so the request is not sent with an option missing. An
    // HTTP error status still counts as success here, and its body goes on to parseMaintain.
    bool ok = curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L) == CURLE_OK &&
              curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L) == CURLE_OK &&
              curl_easy_setopt(curl, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Utility::curl_write) == CURLE_OK &&
              curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body) == CURLE_OK &&
              curl_easy_perform(curl) == CURLE_OK;
    curl_easy_cleanup(curl);
    // An unreachable service counts as no maintenance.
    return ok && parseMaintain(body);
}

bool Utility::parseMaintain(std::string json) {
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, json) || !doc.IsObject()) {
        eng::log("Parse maintain Error: %s", json.c_str());
        return false;
    }
    // A missing or non-integer "man" counts as 0, which means no maintenance; 1 or more means
    // maintenance.
    int man = doc.HasMember("man") && doc["man"].IsInt() ? doc["man"].GetInt() : 0;
    std::string text = doc.HasMember("txt") && doc["txt"].IsString() ? doc["txt"].GetString() : "";
    if (man < 1) return false;
    // The result stays true even when no dialog is wired.
    if (showMaintenance) showMaintenance(text);
    return true;
}

const std::string& Utility::scrambleKey() {
    static const std::string key = FARM_SCRAMBLE_KEY;
    return key;
}

// The key starts again at its first letter on each call, and byte 14 uses it again. Data handled
// in pieces must therefore be split at multiples of 14.
void Utility::xOrData(unsigned char* data, int length) {
    if (!data) return;
    const char* key = FARM_SCRAMBLE_KEY;
    for (int j = 0; j < length; ++j) data[j] ^= static_cast<unsigned char>(key[j % kKeyLength]);
}

// Takes only the length from the text; data must hold at least that many bytes.
void Utility::xOrDataString(unsigned char* data, std::string text) {
    xOrData(data, static_cast<int>(text.size()));
}

bool Utility::getEncrypteTextFileData(std::string& out, const char* path) {
    std::string bytes;
    if (!path || !readPackageText(path, bytes) || bytes.size() <= 3) return false;
    // The casts keep bytes above 127 from turning negative. Bytes 1 and 44 give 1 * 256 + 44 =
    // 300.
    size_t n = static_cast<size_t>(static_cast<unsigned char>(bytes[0])) * 256 +
               static_cast<unsigned char>(bytes[1]);
    // A cut-off file is refused here; bytes beyond the announced length are ignored.
    if (n > bytes.size() - 2) {
        eng::log("scrambled file %s announces %zu bytes but holds %zu", path, n, bytes.size() - 2);
        return false;
    }
    std::string payload = bytes.substr(2, n);
    xOrData(reinterpret_cast<unsigned char*>(&payload[0]), static_cast<int>(n));
    // out changes only on success; a failed read leaves the caller's text alone.
    out.swap(payload);
    return true;
}

bool Utility::saveEncryptTextData(const char* path, std::string text) {
    if (!path) return false;
    size_t n = text.size();
    // Two length bytes can express 65535 at most; a longer text would be stored with a wrong
    // length.
    if (n > kMaxScrambledText) {
        eng::log("scrambled file %s not written: %zu bytes exceed %zu", path, n, kMaxScrambledText);
        return false;
    }
    std::string bytes;
    bytes.reserve(n + 2);
    // High byte first, as getEncrypteTextFileData reads it: 300 is stored as 1 and 44.
    bytes += static_cast<char>((n >> 8) & 0xFF);
    bytes += static_cast<char>(n & 0xFF);
    bytes += text;
    // Starts behind the header, which must stay plain for the reader to get the length.
    xOrData(reinterpret_cast<unsigned char*>(&bytes[2]), static_cast<int>(n));

    // The temporary file sits beside the target, so the rename stays on one file system and
    // replaces the old file in one step.
    std::string temp = std::string(path) + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The data is forced to disk before the rename, so that the new name does not point at
    // unwritten contents.
    written = std::fflush(f) == 0 && fsync(fileno(f)) == 0 && written;
    // fclose comes first in the condition so that the file is closed even after a failed write.
    written = std::fclose(f) == 0 && written;
    if (!written || std::rename(temp.c_str(), path) != 0) {
        eng::log("scrambled file %s not written", path);
        // The previous file at path is still intact at this point; just the partial copy goes.
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

eng::Texture2D* Utility::createTexture(const char* name) {
    if (!name || !*name) return nullptr;
    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::string full = files.fullPathForFilename(name);
    if (full.empty()) return nullptr;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // Looked up by full path, the same key addUIImage stores under below, so an image is
    // unscrambled once while it stays cached.
    if (eng::Texture2D* cached = cache->textureForKey(full)) return cached;
    if (!GameConfig::shared()->isEncryptImage()) return cache->addImage(full);

    std::string lower = full;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    eng::Image::Format format = eng::Image::Format::Unknown;
    // The extension is searched for in the lower-cased path, so ".PNG" counts too; other names are
    // passed on as Unknown.
    if (lower.find(".png") != std::string::npos) {
        format = eng::Image::Format::Png;
    } else if (lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos) {
        format = eng::Image::Format::Jpeg;
    }
    eng::Image image;
    bool decoded = false;
    if (auto bytes = files.getFileData(full, "rb")) {
        // Images have no length header: the whole file is scrambled from its first byte.
        xOrData(bytes->data(), static_cast<int>(bytes->size()));
        decoded = image.initWithImageData(bytes->data(), bytes->size(), format);
    }
    if (decoded) return cache->addUIImage(&image, full);
    eng::MessageBox::show(("khong co anh?" + std::string(name)).c_str(), "Thong bao");
    eng::logLevel(eng::LogLevel::Error, "Utility", "cant create CScaleSprite");
    return nullptr;
}
