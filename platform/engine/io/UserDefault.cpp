/*
 * Keeps settings as text in an in-memory XML document, loaded when the single instance is created
 * and saved whole after each accepted set. Getters go through find, which gives null for an
 * invalid or absent key, and then parse the text or return the default. Setters format their value
 * as text and go through store, which checks the key, reuses or adds its element and flushes.
 */
#include "engine/io/UserDefault.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace eng {
namespace {

constexpr const char* kRoot = "userDefaultRoot";
// Owned here. After destroyInstance, pointers from getInstance dangle, and the next getInstance
// loads the file again.
UserDefault* g_instance = nullptr;

// Keys become element names, so only names XML can hold are stored.
bool isValidKey(const char* key) {
    if (!key || !*key) return false;
    // The cast matters: isalpha and isalnum are undefined for negative char values, such as the
    // bytes of UTF-8 text.
    auto first = static_cast<unsigned char>(key[0]);
    if (!(std::isalpha(first) || first == '_')) return false;
    if (std::strncmp(key, "xml", 3) == 0 || std::strncmp(key, "XML", 3) == 0) return false;
    for (const char* p = key; *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
    }
    return true;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_instance) g_instance = new UserDefault();
    return g_instance;
}

void UserDefault::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

std::string UserDefault::getXMLFilePath() {
    return FileUtils::getInstance().getWritablePath() + "UserDefault.xml";
}

// The path is fixed here, so the writable folder must be set before the first getInstance; a later
// change does not move this store.
UserDefault::UserDefault() : doc_(std::make_unique<pugi::xml_document>()), path_(getXMLFilePath()) {
    pugi::xml_parse_result result = doc_->load_file(path_.c_str());
    if (!result || !doc_->child(kRoot)) {
        // A missing file is an ordinary first run and stays silent. A file that parses but lacks
        // the root element is logged.
        if (result.status != pugi::status_file_not_found) {
            logLevel(LogLevel::Warn, "userdefault", "unreadable store %s (%s); starting empty", path_.c_str(),
                     result.description());
        }
        // Drops whatever was partly parsed and leaves one root for store to append to. The file
        // itself is untouched until the next flush.
        doc_->reset();
        doc_->append_child(kRoot);
    }
}

UserDefault::~UserDefault() = default;

const char* UserDefault::find(const char* key) const {
    if (!isValidKey(key)) return nullptr;
    pugi::xml_node node = doc_->child(kRoot).child(key);
    // The text belongs to the document, so callers parse or copy it at once. An element without
    // text gives "" rather than null and counts as present.
    return node ? node.text().get() : nullptr;
}

void UserDefault::store(const char* key, const std::string& text) {
    if (!isValidKey(key)) {
        logLevel(LogLevel::Warn, "userdefault", "key \"%s\" cannot be stored", key ? key : "");
        return;
    }
    pugi::xml_node root = doc_->child(kRoot);
    pugi::xml_node node = root.child(key);
    if (!node) node = root.append_child(key);
    node.text().set(text.c_str());
    flush();
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const char* v = find(key);
    // Only the exact text "true" is true; "1" gives false, not the default.
    return v ? std::strcmp(v, "true") == 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const char* v = find(key);
    if (!v) return defaultValue;
    // Read as its leading digits, as atoi does, but a value past the int range (a damaged file) is
    // not one: the default stands.
    errno = 0;
    // "12abc" gives 12. "3000000000" fits long long but fails the int range check, and a number
    // too long even for that sets ERANGE.
    const long long value = std::strtoll(v, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const char* v = find(key);
    return v ? std::strtod(v, nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const char* v = find(key);
    return v ? std::string(v) : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    store(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    store(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const char* key, float value) {
    setDoubleForKey(key, value);
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    char buf[64];
    // 17 significant digits bring any finite double back exactly; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    store(key, buf);
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    store(key, value);
}

void UserDefault::flush() {
    // After a failed write the value stays in memory, and the next set saves the whole document
    // again.
    if (!doc_->save_file(path_.c_str(), "  ")) {
        logLevel(LogLevel::Warn, "userdefault", "could not write %s", path_.c_str());
    }
}

}  // namespace eng
