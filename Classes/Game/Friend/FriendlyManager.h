#pragma once
// Friendship points and the help-gift wheel.

class FriendlyManager {
  public:
    static FriendlyManager* share();

    void setFriendlyPoint(int points);
};
