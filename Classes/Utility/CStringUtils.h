#pragma once
// Free text helpers: placeholder replacement, splitting of the tables' compact item lists
// ("id:count;id:count"), number formatting, and XML printing for the user-default store.
#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

class CStringUtils {
  public:
    // Replaces the first occurrence of `what`; false when `what` is empty or absent.
    static bool replace(std::string& text, const std::string& what, const std::string& with);
    static bool replace(std::string& text, const std::string& what, int n);
    // Replaces every occurrence, searching on after each inserted text; false only for an empty `what`.
    static bool replaceAll(std::string& text, const std::string& what, const std::string& with);
    static bool replaceAll(std::string& text, const std::string& what, int n);
    static bool replaceAll(std::string& text, const std::string& what, long long n);
    // Appends the pieces between delimiters; false and nothing appended for a text under two characters.
    static bool split(const std::string& text, char delimiter, std::vector<std::string>& out);
    // "id:n;id:n" into id -> n; the first entry of an id wins; pieces without ':' are skipped.
    static std::map<std::string, int> populateMap(const std::string& text);
    static std::string toString(int n);
    static bool StrToWstr(std::wstring& out, const std::string& text);
    static std::string xOrString(const std::string& text);
    // An item id as the tables write them: letters, digits and underscores, at least one. Ids from the
    // server become picture paths ("product/" + id + ".png"), so nothing else may pass.
    static bool isItemId(const std::string& id);
    // Server text cut to at most `maxBytes` for the label that shows it, never inside a UTF-8
    // sequence; a text that was cut is logged once with `what`. Labels draw what they are given, and
    // a text of any length stalls the frame that lays it out.
    static std::string clipText(const std::string& text, size_t maxBytes, const char* what);
    // The longest player name from the server a label is given: a name fits its row (players type at
    // most 50 characters).
    static constexpr size_t kPlayerNameBytes = 64;
    // A value for a URL query: every byte but letters, digits and "-_.~" as %XX.
    static std::string percentEncode(const std::string& text);
};

// The node and its children as XML text, one tab per indentation level.
std::string node_to_string(const pugi::xml_node& node);
