#pragma once
// A value of an XML property list: dictionaries and arrays nested to any sensible depth, strings,
// integers, reals and booleans. Frame lists, particle files and skeleton atlases are read with it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

class PlistValue {
  public:
    enum class Type { Null, Dict, Array, String, Integer, Real, Bool };
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    // Deeper nesting than this is refused: no real file needs it and it bounds the reader's stack.
    static constexpr int kMaxDepth = 64;

    PlistValue() = default;
    static PlistValue string(std::string s);
    static PlistValue integer(long long v);
    static PlistValue real(double v);
    static PlistValue boolean(bool v);
    static PlistValue dict(Dict d);
    static PlistValue array(Array a);

    // The document's top value (a Null value with a logged error when the bytes are not a plist).
    static PlistValue parse(const char* data, size_t size);
    static PlistValue parseFile(const std::string& fullPath);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // Scalar reads in the forgiving way the game reads them: numbers from strings, booleans as
    // "true" or non-zero, everything else 0 / false / "".
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    const Dict& asDict() const;
    const Array& asArray() const;
    // Member of a dictionary; a shared Null value when missing or when this is not a dictionary.
    const PlistValue& operator[](const std::string& key) const;
    bool has(const std::string& key) const;
    size_t size() const;

  private:
    Type type_ = Type::Null;
    std::string text_;  // strings, and the literal of integers and reals
    double number_ = 0;
    Dict dict_;
    Array array_;
};

}  // namespace eng
