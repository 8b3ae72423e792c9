#pragma once
// The engine's own key-value store: an XML document in the writable folder (root "userDefaultRoot",
// one element per key, the value as text). A missing key gives the default and writes nothing; every
// set is written to the file at once. Main thread only.
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

namespace eng {

class UserDefault {
  public:
    static UserDefault* getInstance();
    static void destroyInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0);
    double getDoubleForKey(const char* key, double defaultValue = 0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    void flush();
    static std::string getXMLFilePath();

    ~UserDefault();

  private:
    UserDefault();
    const char* find(const char* key) const;
    void store(const char* key, const std::string& text);

    std::unique_ptr<pugi::xml_document> doc_;
    std::string path_;
};

}  // namespace eng
