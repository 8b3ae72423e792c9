#include "Utility/DataUtility.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <pugixml.hpp>

#include "DeviceInfo.h"
#include "Utility/CStringUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

DataUtility* DataUtility::m_spUserDefault = nullptr;
std::string DataUtility::m_sFilePath;
bool DataUtility::m_sbIsFilePathInitialized = false;

namespace {

const char* const kRoot = "userDefaultRoot";

std::string formatDouble(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", value);
    return buf;
}

bool isNameStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c) {
    return isNameStart(c) || std::isdigit(c) || c == '-' || c == '.';
}

// A stored integer as the file holds it, read as its leading digits (none reads as 0); one past the
// int range (a damaged or edited file) reads as the default, as an absent one does.
int storedInt(const char* text, int def) {
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        eng::log("stored value %s is past the int range, read as %d", text, def);
        return def;
    }
    return static_cast<int>(value);
}

eng::UserDefault& engineStore() {
    return *eng::UserDefault::getInstance();
}

}  // namespace

DataUtility::DataUtility() = default;

DataUtility::~DataUtility() = default;

DataUtility* DataUtility::sharedUserDefault() {
    initXMLFilePath();
    if (!m_spUserDefault) {
        m_spUserDefault = new DataUtility();
        m_spUserDefault->autoDestroy();
        if (!isXMLFileExist()) m_spUserDefault->createXMLFile();
        m_spUserDefault->initXmlData();
    }
    return m_spUserDefault;
}

void DataUtility::purgeSharedUserDefault() {
    delete m_spUserDefault;
    m_spUserDefault = nullptr;
}

void DataUtility::destroy() {
    eng::log("data utility");
    purgeSharedUserDefault();
}

void DataUtility::initXMLFilePath() {
    if (m_sbIsFilePathInitialized) return;
    m_sFilePath = getExternalDataPath() + "userdata";
    m_sbIsFilePathInitialized = true;
}

bool DataUtility::isXMLFileExist() {
    FILE* f = std::fopen(m_sFilePath.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool DataUtility::isValidKey(const char* key) {
    if (!key || !isNameStart(static_cast<unsigned char>(key[0]))) return false;
    for (const char* p = key + 1; *p; ++p) {
        if (!isNameChar(static_cast<unsigned char>(*p))) return false;
    }
    return true;
}

void DataUtility::createXMLFile() {
    pugi::xml_document doc;
    doc.append_child(kRoot);
    save(node_to_string(doc));
}

void DataUtility::initXmlData() {
    m_pDocument = std::make_unique<pugi::xml_document>();
    std::string text;
    if (Utility::getEncrypteTextFileData(text, m_sFilePath.c_str()) &&
        m_pDocument->load_string(text.c_str()) && m_pDocument->child(kRoot)) {
        return;
    }
    // A store file that cannot be read is kept for inspection; the store starts empty.
    if (isXMLFileExist()) {
        std::string aside = m_sFilePath + ".corrupt";
        eng::log("user data %s unreadable, kept as %s", m_sFilePath.c_str(), aside.c_str());
        std::rename(m_sFilePath.c_str(), aside.c_str());
    }
    m_pDocument->reset();
    m_pDocument->append_child(kRoot);
}

bool DataUtility::save(const std::string& text) {
    return Utility::saveEncryptTextData(m_sFilePath.c_str(), text);
}

const char* DataUtility::findValue(const char* key) const {
    pugi::xml_node node = m_pDocument->child(kRoot).child(key);
    return node ? node.text().get() : nullptr;
}

bool DataUtility::getBoolForKey(const char* key, bool def) {
    if (!isXMLFileExist()) return engineStore().getBoolForKey(key, def);
    if (!isValidKey(key)) return def;
    if (const char* text = findValue(key)) return std::string(text) == "true";
    bool value = engineStore().getBoolForKey(key, def);
    setBoolForKey(key, value);
    return value;
}

int DataUtility::getIntegerForKey(const char* key, int def) {
    if (!isXMLFileExist()) return engineStore().getIntegerForKey(key, def);
    if (!isValidKey(key)) return def;
    if (const char* text = findValue(key)) return storedInt(text, def);
    int value = engineStore().getIntegerForKey(key, def);
    setIntegerForKey(key, value);
    return value;
}

float DataUtility::getFloatForKey(const char* key, float def) {
    if (!isXMLFileExist()) return engineStore().getFloatForKey(key, def);
    return static_cast<float>(getDoubleForKey(key, static_cast<double>(def)));
}

double DataUtility::getDoubleForKey(const char* key, double def) {
    if (!isXMLFileExist()) return engineStore().getDoubleForKey(key, def);
    if (!isValidKey(key)) return def;
    if (const char* text = findValue(key)) return std::strtod(text, nullptr);
    double value = engineStore().getDoubleForKey(key, def);
    setDoubleForKey(key, value);
    return value;
}

std::string DataUtility::getStringForKey(const char* key, const std::string& def) {
    if (!isXMLFileExist()) return engineStore().getStringForKey(key, def);
    if (!isValidKey(key)) return def;
    if (const char* text = findValue(key)) return text;
    std::string value = engineStore().getStringForKey(key, def);
    setStringForKey(key, value);
    return value;
}

void DataUtility::setBoolForKey(const char* key, bool value) {
    if (!isXMLFileExist()) return engineStore().setBoolForKey(key, value);
    setValueForKey(key, value ? "true" : "false");
}

void DataUtility::setIntegerForKey(const char* key, int value) {
    if (!isXMLFileExist()) return engineStore().setIntegerForKey(key, value);
    setValueForKey(key, std::to_string(value).c_str());
}

void DataUtility::setFloatForKey(const char* key, float value) {
    if (!isXMLFileExist()) return engineStore().setFloatForKey(key, value);
    setDoubleForKey(key, static_cast<double>(value));
}

void DataUtility::setDoubleForKey(const char* key, double value) {
    if (!isXMLFileExist()) return engineStore().setDoubleForKey(key, value);
    setValueForKey(key, formatDouble(value).c_str());
}

void DataUtility::setStringForKey(const char* key, const std::string& value) {
    if (!isXMLFileExist()) return engineStore().setStringForKey(key, value);
    setValueForKey(key, value.c_str());
}

void DataUtility::setValueForKey(const char* key, const char* value) {
    if (!key) return;
    if (!isValidKey(key)) {
        eng::log("user data key \"%s\" is not an XML name; not stored", key);
        return;
    }
    pugi::xml_node root = m_pDocument->child(kRoot);
    pugi::xml_node node = root.child(key);
    bool added = !node;
    std::string previous = added ? std::string() : node.text().get();
    if (added) node = root.append_child(key);
    node.text().set(value ? value : "");

    std::string text = node_to_string(*m_pDocument);
    if (text.size() > Utility::kMaxScrambledText) {
        // The file's length field cannot hold it: keep memory and file as they were.
        eng::log("user data too large; \"%s\" not stored", key);
        if (added) {
            root.remove_child(node);
        } else {
            node.text().set(previous.c_str());
        }
        return;
    }
    save(text);
}

void DataUtility::flush() {
    engineStore().flush();
}

void DataUtility::copyDataFromUserdefault() {
    std::optional<std::string> file =
        eng::FileUtils::getInstance().getStringFromFile(eng::UserDefault::getXMLFilePath());
    if (!file) return;
    std::string text = *file;
    static const std::string declaration = "<?1.0?>";
    size_t pos = text.find(declaration);
    if (pos != std::string::npos) text.erase(pos, declaration.size());
    save(text);
}
