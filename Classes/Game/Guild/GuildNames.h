#pragma once
// Guild rows show names of more than 8 bytes as their first 9 bytes. The cut never splits a UTF-8
// sequence: it backs off to the start of the code point that would be broken.
#include <string>

namespace guildnames {

constexpr size_t kShortFormBytes = 9;
// The longest server texts the guild's labels are given (see CStringUtils::clipText): a name fits its
// row, a chat line a few rows of the chat panel. Players type at most 50 characters.
constexpr size_t kNameBytes = 64;
constexpr size_t kChatLineBytes = 300;

inline std::string shortForm(const std::string& name) {
    if (name.size() <= kShortFormBytes - 1) return name;
    size_t cut = kShortFormBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

// The guild's system-font texts are given on a scale where a name is 90; on this screen that name
// reads at the height of the bitmap-font texts beside it.
inline float textSize(float size) {
    return size * 0.28f;
}

// The chat word filter of the records' name setters; without the utilities the text stays as it is.
void filter(std::string& text);
// A name from the server as the records keep it: cut to kNameBytes, then filtered.
std::string name(const std::string& text);

}  // namespace guildnames
