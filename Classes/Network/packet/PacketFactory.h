#pragma once
// The frame format shared by both servers, in both directions:
//   header byte (bit 5 compressed, bit 3 long length), length L (2 bytes, or 4 with bit 3), L payload bytes.
// Outgoing frames are never compressed and use the 2-byte length (header 0x90).
#include <memory>
#include <vector>

#include "Network/packet/CPacket.h"

class PacketFactory {
  public:
    // Largest frame (and largest inflated payload) accepted from a server. Anything announcing more is
    // treated as a broken connection rather than buffered.
    static constexpr int kMaxFrameBytes = 4 * 1024 * 1024;
    // getValidSize: too few bytes to know the size yet.
    static constexpr int kSizeUnknown = -1;
    // getValidSize: the announced length is negative or above the cap.
    static constexpr int kSizeInvalid = -2;

    enum class Decode {
        Ok,
        Dropped,  // unusable frame (short payload, bad zlib stream): skip it
        Broken,   // inflated payload above the cap: the connection cannot be trusted
    };

    // The whole frame of a request: header, length, controller id, command id, body.
    static std::vector<char> packPacket(const CPacket* packet);

    // Size of the frame at the head of a received stream (header and length field included),
    // kSizeUnknown while too few bytes are there, kSizeInvalid for a length above the cap.
    static int getValidSize(const char* bytes, int count);

    // One whole frame (as cut by getValidSize) into a packet over its payload, inflated when
    // compressed, with controller id and command id read. Null unless status is Ok.
    static std::unique_ptr<CPacket> analyzeData(const char* frame, int count, Decode* status = nullptr);

    static unsigned char genHeader(bool longLength, bool compressed);
    static int getBit(const unsigned char& byte, int n);
    static void setBit(unsigned char& byte, int n, bool on);
    static void putIntAt(char* bytes, int& index, int value);
    static void putShortAt(char* bytes, int& index, short value);
    static int getIntAt(const char* bytes, int index);
    static int getUnsignedShortAt(const char* bytes, int index);

    // Inflates a zlib or gzip stream into the first `produced` bytes of out (grown as needed, never
    // shrunk), failing once the output would pass maxBytes.
    enum class Inflate { Ok, Corrupt, TooLarge };
    static Inflate inflatePayload(const char* in, int count, int maxBytes, std::vector<char>& out,
                                  size_t& produced);
};
