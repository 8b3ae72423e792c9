#pragma once
// UTF-8 helpers for labels and text input. Malformed bytes are skipped, never read past.
#include <cstddef>
#include <string>

namespace eng {

std::u32string utf8ToUtf32(const std::string& text);
std::string utf32ToUtf8(const std::u32string& text);
// Number of characters (code points) in the text.
size_t utf8Length(const std::string& text);
// The first maxChars well-formed characters, without the malformed bytes among them; the whole text
// (so cleaned) when it is shorter.
std::string utf8Truncate(const std::string& text, size_t maxChars);
// The text without its last character (what "delete backward" leaves).
std::string utf8DropLast(const std::string& text);

}  // namespace eng
