/*
 * Answers texts by key from a cache that is filled from the market's text file on the first call
 * or on a reload. The file is split into lines, comment lines are dropped, and parseEntry() turns
 * the others into a key and a text. Later calls are plain lookups that fall back to the key.
 */
#include "Utility/CCLocalizedString.h"

#include <cstring>
#include <map>

#include "Utility/ConfigBuild.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

std::map<std::string, std::string>& cache() {
    static std::map<std::string, std::string> texts;
    return texts;
}

std::string trimBlanks(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t");
    return s.substr(begin, end - begin + 1);
}

// One entry line: the character just before "=" is dropped from the key, quotes come off both ends
// of the key, the text loses its leading quotes and trailing semicolons and ends at its next quote.
bool parseEntry(const std::string& line, std::string& key, std::string& text) {
    // The dropped character is the blank in `"ok" = "Yes";`, which leaves `"ok"` and then ok.
    // Without that blank the closing quote goes instead, with the same result, but an unquoted key
    // needs the blank or loses its last letter.
    size_t e = line.find('=');
    if (e == std::string::npos) return false;
    key = trimBlanks(e > 0 ? line.substr(0, e - 1) : std::string());
    text = trimBlanks(line.substr(e + 1));
    size_t kb = key.find_first_not_of('"');
    if (kb == std::string::npos) {
        key.clear();
    } else {
        key = key.substr(kb, key.find_last_not_of('"') - kb + 1);
    }
    size_t tb = text.find_first_not_of('"');
    text.erase(0, tb == std::string::npos ? text.size() : tb);
    while (!text.empty() && text.back() == ';') text.pop_back();
    // The cut also removes whatever follows the closing quote, such as a carriage return or a
    // semicolon that the loop above did not reach.
    size_t q = text.find('"');
    if (q != std::string::npos) text.erase(q);
    for (size_t p = text.find("\\n"); p != std::string::npos; p = text.find("\\n", p + 1)) {
        text.replace(p, 2, "\n");
    }
    return true;
}

// A marker counts anywhere in the line, so an entry whose text contains one is skipped as well.
bool isComment(const std::string& line) {
    return line.find("/*") != std::string::npos || line.find("//") != std::string::npos ||
           line.find("*/") != std::string::npos;
}

}  // namespace

// Values without a case of their own, 1 and 4 among them, read the English file.
const char* localizedFileName(int languageVersion) {
    switch (languageVersion) {
        case 0:
            return "Localized_vn";
        case 2:
            return "Localized_indo";
        case 3:
            return "Localized_thai";
        case 5:
            return "Localized_mm";
        default:
            return "Localized_en";
    }
}

std::string CCLocalizedString(const char* key, const char* comment, bool reload) {
    const std::string wanted = key ? key : "";
    std::map<std::string, std::string>& texts = cache();
    if (!texts.empty() && !reload) {
        auto it = texts.find(wanted);
        return it != texts.end() ? it->second : wanted;
    }
    texts.clear();

    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::string path =
        files.fullPathForFilename(ScreenUtils::fileCommon(localizedFileName(ConfigBuild::LANGUAGE_VERSION)));
    std::string bytes;
    // An unreadable file leaves the cache empty, so the call answers the key and the next call
    // tries the file again.
    if (auto data = files.getFileData(path, "rb")) bytes.assign(data->begin(), data->end());

    std::string remembered;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        std::string entryKey, entryText;
        if (isComment(line) || !parseEntry(line, entryKey, entryText)) continue;
        if (std::strcmp(entryKey.c_str(), wanted.c_str()) == 0) remembered = entryText;
        texts.emplace(std::move(entryKey), std::move(entryText));
    }
    if (!remembered.empty()) {
        eng::log("valuestr %s", remembered.c_str());
        return remembered;
    }
    return wanted;
}
