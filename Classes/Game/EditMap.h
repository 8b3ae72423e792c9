#pragma once
// The fixed map layout: positions of the fixed map objects and blocked tiles, read once at start.
#include <string>
#include <vector>

struct EditMapItem {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int type = 0;
    std::string typeId;
};

class EditMap {
  public:
    // Reads the map layout file.
    void start();
    // The layout items in key order.
    std::vector<EditMapItem> getItemList() const;
    // Empties the write buffer.
    void clearBuffer();
};
