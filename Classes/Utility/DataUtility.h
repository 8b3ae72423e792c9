#pragma once
// The client's persistent key-value store: an XML document (root "userDefaultRoot", one element per
// key) kept in memory and written whole, scrambled, to "userdata" in the external data folder after
// every change. When that file cannot be used every call goes to the engine's own store, and a key
// the document lacks is imported from the engine's store on first read.
#include <memory>
#include <string>

#include "SingletonBase.h"

namespace pugi {
class xml_document;
}

class DataUtility : public SingletonBase {
  public:
    static DataUtility* sharedUserDefault();
    static void purgeSharedUserDefault();
    void destroy() override;

    bool getBoolForKey(const char* key) { return getBoolForKey(key, false); }
    bool getBoolForKey(const char* key, bool def);
    int getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
    int getIntegerForKey(const char* key, int def);
    float getFloatForKey(const char* key) { return getFloatForKey(key, 0.0f); }
    float getFloatForKey(const char* key, float def);
    double getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }
    double getDoubleForKey(const char* key, double def);
    std::string getStringForKey(const char* key) { return getStringForKey(key, std::string()); }
    std::string getStringForKey(const char* key, const std::string& def);

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    // Keys must be XML names (letters, digits, "_", "-", "." and ":", not starting with a digit,
    // "-" or "."); others are refused with a log line.
    void setValueForKey(const char* key, const char* value);

    void flush();
    static bool isXMLFileExist();
    static void initXMLFilePath();
    static const std::string& getXMLFilePath() { return m_sFilePath; }
    static bool isValidKey(const char* key);
    void createXMLFile();
    void initXmlData();
    bool save(const std::string& text);
    void copyDataFromUserdefault();

  private:
    DataUtility();
    ~DataUtility() override;
    // The element text of `key`, or null when the document has no such element.
    const char* findValue(const char* key) const;

    std::unique_ptr<pugi::xml_document> m_pDocument;

    static DataUtility* m_spUserDefault;
    static std::string m_sFilePath;
    static bool m_sbIsFilePathInitialized;
};
