#pragma once
// Told of every level-up, in registration order (Game::addEventListenerUpLevel).
class ListenerEventUpLevel {
  public:
    virtual ~ListenerEventUpLevel() = default;
    virtual void onListenerUpLevel(int oldLevel, int newLevel) = 0;
};
