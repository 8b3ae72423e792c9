#pragma once
// A packet: a request holds only its body (controller id and command id travel in the frame header);
// a reply holds the whole received payload: controller id, command id, error code, then the body.
#include "Network/packet/MessageBuffer.h"

class CPacket : public MessageBuffer {
public:
    // Bytes of the reply header: controller id, command id, error code.
    static constexpr int kReplyHeaderBytes = 4;

    CPacket();
    explicit CPacket(int capacity);
    CPacket(const char* payload, int length);
    ~CPacket() override;

    // Reads controller id, command id and error code once; later calls change nothing.
    void parseHeader();

    const char* getData() const { return storage(); }
    char* getData() { return storage(); }
    int getSize() const { return getPosition(); }
    // Finishes a request body; framing happens when the packet is sent.
    void pack() {}

    int getCommandId() const { return commandId; }
    void setCommandId(int id) { commandId = static_cast<short>(id); }
    int getControllerId() const { return controllerId; }
    void setControllerId(int id) { controllerId = id; }
    int getErrorCode() const { return errorCode; }
    bool isParsed() const { return parsed; }

private:
    bool parsed = false;
    short commandId = 0;
    int controllerId = 1;
    signed char errorCode = 0;
};
