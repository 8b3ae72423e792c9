#pragma once
// The stand-in servers' own value encoding and framing, written apart from the client's so that a
// fault in one cannot hide in the other. Big-endian integers; a text is a 16-bit byte count and bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

using Bytes = std::vector<uint8_t>;

class WireWriter {
  public:
    WireWriter& u8(int v);
    WireWriter& i16(int v);
    WireWriter& i32(int v);
    WireWriter& i64(long long v);
    WireWriter& text(const std::string& s);
    WireWriter& raw(const Bytes& b);
    const Bytes& bytes() const { return out; }

  private:
    Bytes out;
};

// Reads what a client sent; a read past the end gives 0 or "" and sets ok() false.
class WireReader {
  public:
    explicit WireReader(const Bytes& b) : in(b) {}
    int u8();
    int i8();
    int i16();
    int i32();
    long long i64();
    std::string text();
    bool ok() const { return good; }
    size_t left() const { return in.size() - at; }

  private:
    bool take(size_t n);
    const Bytes& in;
    size_t at = 0;
    bool good = true;
};

struct Frame {
    int controllerId = 0;
    int commandId = 0;
    Bytes body;   // after the command id (a request has no error byte)
    Bytes whole;  // the frame as it came
};

// A server frame: header, length, payload of controller id, command id, error code and body.
// Compressed frames carry a zlib stream; long frames a 4-byte length.
Bytes encodeServerFrame(int controllerId, int commandId, int errorCode, const Bytes& body,
                        bool compressed = false, bool longLength = false);

// Cuts whole client frames off the front of buf. False when the stream is unusable.
bool takeClientFrames(Bytes& buf, std::vector<Frame>& out);

}  // namespace standin
