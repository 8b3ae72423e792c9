#pragma once
// The fixed layout of the farm (built-in buildings and reserved plots), read once at start-up from
// "config/editMapConfig.csv" into records keyed by tile; with the layout tool's CSV and JSON writers.
#include <list>
#include <map>
#include <string>
#include <vector>

class Model;

// One layout record.
struct itemMap {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int type = 0;
    std::string typeId;
};

class EditMap {
  public:
    // Reads the layout file; an unreadable file leaves the layout as it was.
    void start();
    // Copies of every record, in key order (the key text, byte-wise).
    std::vector<itemMap> getItemList() const;
    static std::string getKey(int x, int y);
    void pushInBuffer(const itemMap& record);
    void clearItemOnBuffer(int x, int y);
    void pushModelToBuffer(Model* model);
    // Writes the layout file into the writable folder.
    void save();
    void pushModelToBufferJson(Model* model);
    void pushIdToJson(int type, const std::string& typeId, int x, int y);
    void pushLandMapJson(const std::list<std::string>& land) { landOpen = land; }
    // Empties the JSON buffer (at every farm clean-up).
    void clearBuffer() { jsonBuffer.clear(); }
    // Writes the neighbour-farm layout into the writable folder.
    void saveJsonfile();
    void setEnabled(bool value) { enabled = value; }

    // The file texts the writers produce.
    std::string toCsv() const;
    std::string toJson() const;

  private:
    static itemMap recordOf(Model* model);

    std::map<std::string, itemMap> layout;
    bool enabled = true;
    std::map<int, std::vector<itemMap>> jsonBuffer;
    std::list<std::string> landOpen;
};
