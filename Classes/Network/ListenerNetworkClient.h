#pragma once
// A feature manager that takes the replies no reply table routes (ReplyTable.h). The payload is the
// whole received payload (controller id, command id, error code, body); the listener reads its own
// reply object over it and returns true when it took the reply.
class ListenerNetworkClient {
  public:
    virtual ~ListenerNetworkClient() = default;
    virtual bool onListenerNetwork(int command, const char* payload, int length) = 0;
};
