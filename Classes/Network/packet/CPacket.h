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

    // After readData: whether the reply goes to its handler. A body read whole does, and so does a
    // refusal (error byte not 0), which the server may send as its header alone: the bounded readers
    // then gave zero values for what was missing and the handler takes its error path. A success cut
    // short is logged and dropped.
    bool isWholeOrRefused() const;
    // After readData: the body was read to its last field. A reply whose handler acts on its values
    // whatever its error byte needs this (a refusal without a body names nothing to act on).
    bool isWhole() const;

  private:
    void logShort() const;

    bool parsed = false;
    short commandId = 0;
    int controllerId = 1;
    signed char errorCode = 0;
};

// Reads a reply and tells whether it goes to its handler (see CPacket::isWholeOrRefused).
template <class Reply>
bool readWholeOrRefused(Reply& reply) {
    reply.readData();
    return reply.isWholeOrRefused();
}

// Reads a reply and tells whether its body came whole (see CPacket::isWhole).
template <class Reply>
bool readWholeBody(Reply& reply) {
    reply.readData();
    return reply.isWhole();
}
