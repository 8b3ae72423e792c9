#pragma once
// One boat at its berth: the tool of its current trip and when the trip started.
#include <string>

class FishBoatObject {
  public:
    FishBoatObject() = default;
    FishBoatObject(const std::string& tool, long start, int index) : tool(tool), start(start), index(index) {}
    FishBoatObject(const FishBoatObject& other) = default;
    FishBoatObject& operator=(const FishBoatObject& other) = default;

    // Tool, start and index; the done flag stays.
    void copy(const FishBoatObject& other);
    // Idle at the same berth.
    void reset();
    // The trip seconds of the boat's tool.
    int getTimeFishing() const;
    // 1 idle, 2 fishing, 3 trip time over (strictly past start + trip time).
    int getState() const;

    const std::string& getTool() const { return tool; }
    long getStart() const { return start; }
    void setStart(long value) { start = value; }
    int getIndex() const { return index; }
    bool isDone() const { return done; }
    void setDone(bool value) { done = value; }

  private:
    std::string tool;
    long start = 0;
    int index = 0;
    bool done = false;
};
