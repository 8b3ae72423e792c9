#pragma once
// A packet: a request holds only its body (controller id and command id travel in the frame header);
// a reply holds the whole received payload: controller id, command id, error code, then the body.
#include <vector>

#include "Network/packet/MessageBuffer.h"

// How much of its body a reply must carry to reach its handler.
enum class ReplyBody {
    // The body read whole, or a refusal (error byte not 0), which the server may send as its header
    // alone: the bounded readers then gave zero values for what was missing and the handler takes its
    // error path. A success cut short is dropped.
    wholeOrRefused,
    // The body read to its last field whatever the error byte: for a reply whose handler acts on its
    // values either way (a refusal without a body names nothing to act on).
    whole,
};

class CPacket : public MessageBuffer {
  public:
    // Bytes of the reply header: controller id, command id, error code.
    static constexpr int kReplyHeaderBytes = 4;
    // Bytes of the header that name a reply's handler: controller id and command id.
    static constexpr int kReplyCommandBytes = 3;
    // The log line of a reply dropped by readReply.
    static constexpr const char* kShortReplyLog = "reply %d is shorter than its fields, dropped";
    // The log line of a refusal that came as its header alone and goes to its handler.
    static constexpr const char* kBareRefusalLog = "reply %d refused (error %d), header alone";
    // The error code of a payload cut inside its header: with no error byte it is no success, and it
    // reads as a refusal of the request it answers, which its handler settles as any other.
    static constexpr int kCutHeaderError = -1;
    // The log line of such a payload.
    static constexpr const char* kCutHeaderLog =
        "reply %d of %d bytes is cut inside its header, read as refused";

    CPacket();
    explicit CPacket(int capacity);
    CPacket(const char* payload, int length);
    ~CPacket() override;

    // Reads controller id, command id and error code once; later calls change nothing. A payload
    // shorter than the header reads as refused (kCutHeaderError), its missing fields quietly.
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
    // After parseHeader: the payload was cut inside its header (read as kCutHeaderError). A push whose
    // error code is its message reads nothing from it.
    bool isCutHeader() const { return cutHeader; }

    // Before readData (readReply): under wholeOrRefused a refusal with nothing after its header is a
    // normal answer, so the fields its reader then misses are not reported as faults.
    void expectBody(ReplyBody body) { expected = body; }
    // After readData: whether the reply goes to its handler under `body` (see readReply); a reply that
    // does not is logged with `shortLog`, a format taking the command id.
    bool keepsAfterRead(ReplyBody body, const char* shortLog) const;
    // Whether an item id read from the body may be used (wire::isItemId: it reaches storage
    // and picture paths); an unusable one is logged with the command and `what`, the record it names,
    // and the caller leaves that record out. A reply's list may hold as many as its frame: each `what`
    // is logged once a reply.
    bool keepItemId(const std::string& id, const char* what) const;

  private:
    mutable std::vector<const char*> omissionsLogged;
    bool parsed = false;
    short commandId = 0;
    int controllerId = 1;
    signed char errorCode = 0;
    ReplyBody expected = ReplyBody::whole;
    bool bareRefusal = false;
    bool cutHeader = false;
};

// Reads a reply and tells whether it goes to its handler under `body`; a reply that does not is dropped
// with a log line naming its command.
template <class Reply>
bool readReply(Reply& reply, ReplyBody body, const char* shortLog = CPacket::kShortReplyLog) {
    reply.expectBody(body);
    reply.readData();
    return reply.keepsAfterRead(body, shortLog);
}
