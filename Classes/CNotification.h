#pragma once
// Local notifications scheduled through the host while the game is in the background.

class CNotification {
public:
    static CNotification* shared();
    static void purge();

    void startNotification();
    void cancelAll();

private:
    static CNotification* _notification;
};
