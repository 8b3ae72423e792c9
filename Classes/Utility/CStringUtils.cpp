/*
 * Small conversions on strings that keep no state between calls. The number overloads of replace()
 * and replaceAll() format the number and pass on to the text versions, and populateMap() applies
 * split() twice, first to the list and then to each entry.
 */
#include "Utility/CStringUtils.h"

#include <cctype>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

#include "Network/packet/ItemId.h"
#include "Utility/Utility.h"
#include "Utility/xml_string_writer.h"
#include "engine/base/Log.h"

bool CStringUtils::replace(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return false;
    size_t pos = text.find(what);
    if (pos == std::string::npos) return false;
    text.replace(pos, what.size(), with);
    return true;
}

bool CStringUtils::replace(std::string& text, const std::string& what, int n) {
    return replace(text, what, std::to_string(n));
}

bool CStringUtils::replaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return false;
    // Going on behind the inserted text is what lets the loop end when `with` contains `what`, as
    // in replacing "a" by "aa".
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size())) {
        text.replace(pos, what.size(), with);
    }
    return true;
}

bool CStringUtils::replaceAll(std::string& text, const std::string& what, int n) {
    return replaceAll(text, what, std::to_string(n));
}

bool CStringUtils::replaceAll(std::string& text, const std::string& what, long long n) {
    return replaceAll(text, what, std::to_string(n));
}

bool CStringUtils::split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    if (text.size() < 2) return false;
    std::istringstream in(text);
    // getline keeps empty pieces in the middle but yields none after a closing delimiter: "a;;b;"
    // gives "a", "" and "b".
    std::string piece;
    while (std::getline(in, piece, delimiter)) out.push_back(piece);
    return true;
}

std::map<std::string, int> CStringUtils::populateMap(const std::string& text) {
    std::map<std::string, int> counts;
    std::vector<std::string> entries;
    split(text, ';', entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        if (!split(entry, ':', parts) || parts.size() < 2) continue;
        // "wood:3;stone:x;wood:5" gives wood 3 and stone 0, since atoi reads 0 from a text that is
        // no number.
        counts.emplace(parts[0], std::atoi(parts[1].c_str()));
    }
    return counts;
}

bool CStringUtils::isItemId(const std::string& id) {
    return wire::isItemId(id);
}

std::string CStringUtils::clipText(const std::string& text, size_t maxBytes, const char* what) {
    if (text.size() <= maxBytes) return text;
    // text[cut] exists because the text is longer than maxBytes. With a limit of 64 and a
    // three-byte character at bytes 63 to 65, byte 64 is a continuation byte, so the cut moves to
    // 63 and the whole character goes.
    size_t cut = maxBytes;
    // Back to the lead byte of the sequence the cut would break (a sequence is at most four bytes).
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    eng::log("%s of %zu bytes cut to %zu", what, text.size(), cut);
    return text.substr(0, cut);
}

std::string CStringUtils::percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because isalnum() must not get a negative value and c >> 4
    // indexes `hex`. A blank, 0x20, becomes "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string CStringUtils::toString(int n) {
    return std::to_string(n);
}

bool CStringUtils::StrToWstr(std::wstring& out, const std::string& text) {
    out.clear();
    // Each byte becomes one wide character, so a multi-byte UTF-8 sequence is not decoded. The
    // unsigned cast keeps bytes from 0x80 up from turning negative.
    for (char ch : text) out += static_cast<wchar_t>(static_cast<unsigned char>(ch));
    return true;
}

std::string CStringUtils::xOrString(const std::string& text) {
    const std::string& key = Utility::scrambleKey();
    std::string out = text;
    // Applying the function again with the same key restores the text. The key must have at least
    // seven characters, and the result can contain NUL bytes, so its length has to be kept with
    // it.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % 7]);
    return out;
}

std::string node_to_string(const pugi::xml_node& node) {
    xml_string_writer writer;
    node.print(writer, "\t", pugi::format_indent, pugi::encoding_auto, 0);
    return writer.result;
}
