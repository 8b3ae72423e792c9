#pragma once
// Big-endian byte buffer with one read/write position. Used in one direction only: requests are
// written from 0 up, replies are read from 0 up. The storage never grows.
//
// Bytes come from the network, so no reader or writer ever touches memory outside the storage. A read
// past the limit or a write that does not fit logs "IndexOutOfBoundsException", does nothing and sets a
// sticky flag; a reply whose readers ran short is dropped whole by its consumer.
#include <memory>
#include <string>
#include <vector>

class MessageBuffer {
  public:
    MessageBuffer();
    explicit MessageBuffer(int capacity);
    MessageBuffer(const char* bytes, int length);
    virtual ~MessageBuffer();

    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

    void reload(const char* bytes, int length);

    int getCapacity() const { return capacity; }
    int getPosition() const { return position; }
    int getLimit() const { return limit; }
    // Bytes left between the position and the limit.
    int remaining() const { return limit - position; }

    void putByte(int v);
    void putShort(int v);
    void putInt(int v);
    void putLong(long long v);
    void putBytes(const char* p, int n);
    void putByteArray(const char* p, int n);
    void putString(const std::string& s);

    int getByte();
    bool getBool();
    int getShort();
    int getUnsignedShort();
    int getInt();
    long long getLong();
    std::vector<char> getBytes(int n);
    std::vector<char> getCharArray(int& n);
    std::string getString();

    // A list count read from the wire, bounded by the records the remaining bytes can still hold
    // (each at least minRecordBytes). A count that cannot fit marks the buffer as short.
    int boundedCount(int count, int minRecordBytes);

    // Sticky: some read wanted bytes past the limit.
    bool readPastEnd() const { return underflow; }
    // Sticky: some write did not fit (or a string was too long to encode); the body is incomplete.
    bool writeOverflowed() const { return overflow; }

  protected:
    char* storage() { return data.get(); }
    const char* storage() const { return data.get(); }
    // For a reader whose own rules find the body short where no read ran past the limit.
    void markShort() { underflow = true; }
    // Reads past the limit from now on set the flag without the assertion line: for a body the sender
    // left out on purpose, whose absence is no fault.
    void readPastEndQuietly() { quietReads = true; }

  private:
    bool canRead(int n);
    bool canWrite(int n, const char* what);

    int capacity = 0;
    int limit = 0;
    std::unique_ptr<char[]> data;
    int position = 0;
    bool underflow = false;
    bool overflow = false;
    bool quietReads = false;
};
