/*
 * Turns the bytes of an XML property list into a tree of values and reads that tree leniently.
 * Control runs from file to bytes to XML document, then into a recursive converter that builds
 * each value through the static factories. A failure at any depth drops the whole tree, so a
 * caller gets the complete value or Null. Reads don't fail: a wrong type or missing key gives
 * zero, empty text or a shared empty object, which lets lookups be chained without checks.
 */
#include "engine/sprite/PlistValue.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr const char* kTag = "plist";

bool convert(const pugi::xml_node& node, int depth, PlistValue& out);

// Consumes the children in key and value pairs. `out` is assigned only once every pair has
// converted, so a failure leaves it untouched.
bool convertDict(const pugi::xml_node& node, int depth, PlistValue& out) {
    PlistValue::Dict dict;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) {
            logLevel(LogLevel::Error, kTag, "dictionary entry <%s> without a key", child.name());
            return false;
        }
        // Comments and similar nodes may stand between a key and its value, so the search goes on
        // to the next element.
        pugi::xml_node value = child.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        if (!value) {
            logLevel(LogLevel::Error, kTag, "key \"%s\" without a value", child.child_value());
            return false;
        }
        PlistValue v;
        if (!convert(value, depth + 1, v)) return false;
        // A repeated key replaces the earlier entry: the last one wins.
        dict[child.child_value()] = std::move(v);
        // Steps the cursor onto the value, so the loop goes on behind it. Otherwise the value
        // would be taken for the next entry and refused as not being a key.
        child = value;
    }
    out = PlistValue::dict(std::move(dict));
    return true;
}

bool convert(const pugi::xml_node& node, int depth, PlistValue& out) {
    // The top value has depth 0 and each container adds 1, so a value at depth 64 is still
    // accepted and one at 65 fails the document.
    if (depth > PlistValue::kMaxDepth) {
        logLevel(LogLevel::Error, kTag, "nesting deeper than %d", PlistValue::kMaxDepth);
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return convertDict(node, depth, out);
    if (std::strcmp(name, "array") == 0) {
        PlistValue::Array array;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue v;
            if (!convert(child, depth + 1, v)) return false;
            array.push_back(std::move(v));
        }
        out = PlistValue::array(std::move(array));
        return true;
    }
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
        std::strcmp(name, "data") == 0) {
        // Dates and data stay as their raw text; nothing is decoded. An empty element gives "".
        out = PlistValue::string(node.child_value());
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        // Reads the leading number and ignores what follows: "12px" gives 12, empty text 0. Values
        // beyond the range stop at the limits of long long.
        out = PlistValue::integer(std::strtoll(node.child_value(), nullptr, 10));
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        out = PlistValue::real(std::strtod(node.child_value(), nullptr));
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = PlistValue::boolean(name[0] == 't');
        return true;
    }
    logLevel(LogLevel::Error, kTag, "unknown element <%s>", name);
    return false;
}

// Lookups return references, so the value for a miss must outlive the call; one static object
// serves them all.
const PlistValue& nullValue() {
    static const PlistValue v;
    return v;
}

}  // namespace

PlistValue PlistValue::string(std::string s) {
    PlistValue v;
    v.type_ = Type::String;
    v.text_ = std::move(s);
    return v;
}

PlistValue PlistValue::integer(long long n) {
    PlistValue v;
    v.type_ = Type::Integer;
    // A double is exact only up to 2^53; the text keeps every digit of a larger integer.
    v.number_ = static_cast<double>(n);
    v.text_ = std::to_string(n);
    return v;
}

PlistValue PlistValue::real(double d) {
    PlistValue v;
    v.type_ = Type::Real;
    // strtod accepts "inf" and "nan"; storing 0 instead keeps number_ finite, which asInt relies
    // on.
    v.number_ = std::isfinite(d) ? d : 0;
    char buf[32];
    // %g keeps six significant digits, so 1234567 reads back as "1.23457e+06" through asString
    // while asDouble stays exact.
    std::snprintf(buf, sizeof buf, "%g", v.number_);
    v.text_ = buf;
    return v;
}

PlistValue PlistValue::boolean(bool b) {
    PlistValue v;
    v.type_ = Type::Bool;
    v.number_ = b ? 1 : 0;
    v.text_ = b ? "true" : "false";
    return v;
}

PlistValue PlistValue::dict(Dict d) {
    PlistValue v;
    v.type_ = Type::Dict;
    v.dict_ = std::move(d);
    return v;
}

PlistValue PlistValue::array(Array a) {
    PlistValue v;
    v.type_ = Type::Array;
    v.array_ = std::move(a);
    return v;
}

PlistValue PlistValue::parse(const char* data, size_t size) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(data, size);
    if (!result) {
        logLevel(LogLevel::Error, kTag, "not XML: %s at offset %td", result.description(), result.offset);
        return {};
    }
    pugi::xml_node root = doc.child("plist");
    pugi::xml_node top;
    // Takes the first element and ignores later ones. Without a <plist> root the handle is empty
    // and has no children, so that case ends in the same error below.
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element) {
            top = child;
            break;
        }
    }
    if (!top) {
        logLevel(LogLevel::Error, kTag, "no <plist> value");
        return {};
    }
    PlistValue value;
    if (!convert(top, 0, value)) return {};
    return value;
}

PlistValue PlistValue::parseFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        logLevel(LogLevel::Error, kTag, "cannot open %s", fullPath.c_str());
        return {};
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PlistValue v = parse(bytes.data(), bytes.size());
    // parse doesn't know the path, so this second message ties its error to the file.
    if (v.isNull()) logLevel(LogLevel::Error, kTag, "cannot read property list %s", fullPath.c_str());
    return v;
}

int PlistValue::asInt() const {
    double d = asDouble();
    // Converting a double outside the int range is undefined, so the limits are tested before the
    // cast. Inside them the fraction is cut towards zero: -2.7 gives -2.
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}

float PlistValue::asFloat() const {
    return static_cast<float>(asDouble());
}

double PlistValue::asDouble() const {
    switch (type_) {
        case Type::Integer:
        case Type::Real:
        case Type::Bool:
            return number_;
        case Type::String: {
            // Text that doesn't start with a number gives 0, so the string "true" is 0 here while
            // a Bool true is 1.
            double d = std::strtod(text_.c_str(), nullptr);
            return std::isfinite(d) ? d : 0;
        }
        default:
            return 0;
    }
}

bool PlistValue::asBool() const {
    // The match is exact: "true" and "2" are true, "True" and "yes" are false.
    if (type_ == Type::String) return text_ == "true" || asDouble() != 0;
    return asDouble() != 0;
}

std::string PlistValue::asString() const {
    return type_ == Type::Dict || type_ == Type::Array ? std::string() : text_;
}

const PlistValue::Dict& PlistValue::asDict() const {
    static const Dict empty;
    return type_ == Type::Dict ? dict_ : empty;
}

const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    return type_ == Type::Array ? array_ : empty;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    if (type_ != Type::Dict) return nullValue();
    auto it = dict_.find(key);
    return it == dict_.end() ? nullValue() : it->second;
}

bool PlistValue::has(const std::string& key) const {
    return type_ == Type::Dict && dict_.count(key) > 0;
}

size_t PlistValue::size() const {
    return type_ == Type::Dict ? dict_.size() : type_ == Type::Array ? array_.size() : 0;
}

}  // namespace eng
