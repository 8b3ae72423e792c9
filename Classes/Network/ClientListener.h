#pragma once
// Socket events of a client, all called on the main thread.
class CPacket;

class ClientListener {
  public:
    virtual ~ClientListener() = default;
    virtual void onFinishConnect(bool connected) = 0;
    virtual void onDisconnected() = 0;
    // The frame packet: controller id and command id set; the client deletes it afterwards.
    virtual void onReceived(CPacket* packet) = 0;
};
