#pragma once
// Told once when a flying reward has arrived.

class EffectListener {
  public:
    virtual ~EffectListener() = default;
    virtual void onListenerEvent() {}
};
