#pragma once
// One fishing boat's record: which boat it is. The fishing feature adds the rest.
#include <string>

class BoatFishObject {
  public:
    const std::string& getId() const { return id; }

  private:
    std::string id;
};
