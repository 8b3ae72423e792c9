#pragma once
// The growth timer of a producing map object: the time of the current crop, feeding or fruit.
#include <string>

class Contract {
  public:
    Contract() = default;
    // The duration from the tables for that kind; starts now on the game clock.
    void init(int typeCode, const std::string& typeId);
    // True once more than the contract time has passed since the start.
    bool checkFinishContract() const;
    // Moves the start back so that the contract has just finished.
    void setFinishContract();
};
