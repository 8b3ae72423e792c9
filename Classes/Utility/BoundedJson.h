#pragma once
// Every JSON text from outside the program (server replies, HTTP answers, files) is parsed here: without
// recursion, and refused past a nesting depth no reader needs, so that a hostile text can neither
// overflow the stack while it is read (a phone's thread may have a small one) nor leave a document whose
// walk or copy would.
#include <rapidjson/document.h>

#include <cstddef>
#include <string>

namespace boundedjson {

// Far deeper than any table, answer or reply the game reads (they nest four levels at most).
constexpr unsigned kMaxDepth = 32;

// Parses text[0, length) into doc. False, with doc null, when the text is not one JSON value or nests
// deeper than kMaxDepth; the latter is logged, the former is left to the caller's own line.
bool parse(rapidjson::Document& doc, const char* text, size_t length);
inline bool parse(rapidjson::Document& doc, const std::string& text) {
    return parse(doc, text.data(), text.size());
}

}  // namespace boundedjson
