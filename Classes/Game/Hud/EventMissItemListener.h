#pragma once
// The answer of the miss-item dialog to the action that opened it. Each callback does nothing by
// default, so an action overrides only what it uses. Never deleted through this interface.
#include <map>
#include <string>

class EventMissItemListener {
  public:
    // The shortfall was bought with ruby and added to the storage: exactly the bought entries.
    virtual void onDoMissItemListener(std::map<std::string, int> items) {}
    // A ruby confirmation was accepted; the listener makes the purchase itself. The map is empty.
    virtual void onDoCorfirmItemListener(std::map<std::string, int> items) {}
    // The check button: go ahead, using the last units.
    virtual void onDoLassItemListener(std::map<std::string, int> items) {}
    // Closed or cancelled.
    virtual void cancelDoMissItemListener(std::map<std::string, int> items) {}

  protected:
    ~EventMissItemListener() = default;
};
