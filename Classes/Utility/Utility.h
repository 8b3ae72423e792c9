#pragma once
// Helpers shared by screens and managers: number and time formatting, clock-text parsing, random
// numbers, the ruby price of finishing early, chat and name filters, package file and table readers,
// the market tables, processor-time logging, the maintenance check, and the data scrambler.
#include <cstddef>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utility/ACSVParser.h"

namespace eng {
class Texture2D;
}

class Utility {
  public:
    using TableMap = std::map<std::string, std::map<std::string, std::string>>;

    // Shows the maintenance dialog with the service's text. The session wires it once at start-up
    // (Game::wireLowerLayers), so that the helpers name no screen; unset, nothing is shown.
    static std::function<void(const std::string&)> showMaintenance;

    // Reads the chat filter words of "config/ext/chat_filter.json".
    Utility();

    static std::string convertIntLongToString(long n);
    static std::string longlongToString(unsigned long long n);
    // Digits grouped by "." in threes from n = 1000 on; smaller (and negative) numbers as they are.
    std::string pointNumber(long n);
    // low + a random number in [0, range); low when range is not positive.
    int randomBetween(int low, int range);
    std::string getNameImageByTypeItem(std::string name);
    bool replace(std::string& text, const std::string& from, const std::string& to);
    // A copy with the first occurrence replaced; the empty text when `from` does not occur.
    std::string replaceString(std::string text, std::string from, std::string to);
    std::string standardizedString(const std::string& s);
    void filterStr(std::string& s);
    std::string filterSpecialCharater(const std::string& s);

    std::string convertToStringTime(long secs);
    std::string convertToStringTime2(int secs);
    std::string convertToStringTime3(long secs);
    int getHourFromString(std::string t);
    int getMinuteFromString(std::string t);
    int getSecondFromString(std::string t);
    int getSecondInDay(std::string t);
    // Ruby price of the time left, within [0, price]; 0 for a total that is not positive.
    static int getRubiWithTime(long price, long total, long elapsed);

    // The whole file from the real file system; the caller frees the buffer with delete[].
    unsigned char* getFileData(const char* path, const char* mode, unsigned long* size);
    std::string getFileContentByLocal(std::string name);
    static std::string readFileJsonToString(const char* name);
    // Null when the table does not parse.
    static std::unique_ptr<acsvparser::ACSVParser> readFileCSV(std::string name);
    // Row key (column 0) -> header -> cell text; empty for a table that does not parse.
    static TableMap readFileCSVToMap(std::string name);
    int getStoreTypeByCountry(std::string country);
    int getLanguageByCountry(std::string country);

    void startCheckTime();
    void finishCheckTime(const char* label);
    // Blocking maintenance check against the configuration service (30 s at most); true when the
    // service reports maintenance, which then shows the maintenance dialog.
    bool checkMaintain();
    bool parseMaintain(std::string json);
    static size_t curl_write(void* data, size_t size, size_t count, void* text);

    // Repeating-key XOR; the same call scrambles and unscrambles. Stateless and thread-safe.
    static void xOrData(unsigned char* data, int length);
    static void xOrDataString(unsigned char* data, std::string text);
    static const std::string& scrambleKey();
    // Scrambled text file: 2-byte big-endian payload length, then the scrambled payload.
    static bool getEncrypteTextFileData(std::string& out, const char* path);
    // Writes through a temporary file renamed over `path`; refuses a payload the header cannot hold.
    static bool saveEncryptTextData(const char* path, std::string text);
    static const size_t kMaxScrambledText = 65535;
    // The cached texture of an image name, unscrambling the file first when images are scrambled;
    // null (and a message box) when it does not decode.
    static eng::Texture2D* createTexture(const char* name);

    const std::vector<std::string>& getFilterWords() const { return filterWords; }

  private:
    std::vector<std::string> filterWords;
    std::vector<char> specialChars;
    clock_t checkTimeStart = 0;
    clock_t checkTimeEnd = 0;
};

extern Utility* utility;
