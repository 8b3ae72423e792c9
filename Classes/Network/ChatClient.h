#pragma once
// The client side of the connection to the chat server: the same framing and design as the game
// client, with no keep-alive and no send-time record. Its disconnect keeps the frames already received.
#include "Network/SocketClient.h"

class ChatClient : public SocketClient {
  public:
    ChatClient();
    ~ChatClient() override;

    void disconnect() override;

  protected:
    void logConnect(const char* host, int port) const override;
    void beforeSend(CPacket* packet) override;
    void afterSend(CPacket* packet) override;
    void onWritten(int result) override;
    void onRead(int bytes, int lastValidSize) override;
};
