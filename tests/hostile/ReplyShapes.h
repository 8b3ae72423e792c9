#pragma once
// Bodies of replies made from a description of their fields, with each field in turn at its extremes,
// cut short, or given a count its records do not fill: the hostile bodies a broken or malicious server
// can send.
//
// A shape is a string of field kinds in wire order:
//   b  int8       h  int16      i  int32      l  int64
//   s  text (int16 length, bytes)             j  text holding JSON
//   B[ ... ]  H[ ... ]  I[ ... ]   a count of that width, then that many records of the fields inside
//   P[ ... ]  as many records as the list just before it at the same level, with no count of its own
//             (a reader's second pass over the same records)
// A number field may carry its usual value, "i=4": a field that decides what follows (a state, a kind)
// keeps it in every body but those that change that field.
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/standin/Wire.h"

namespace hostile {

struct Field {
    char kind = 0;             // b h i l s j, B H I for a list, P for records parallel to the last list
    std::vector<Field> items;  // a list's record
    int slot = 0;              // preorder number, so that a variant can name the field it changes
    bool hasFixed = false;     // a number field with its usual value
    long long fixed = 0;
};

std::vector<Field> parseShape(const std::string& shape);

// One body: which field takes which value. Fields a variant does not name take the base values.
struct Plan {
    int slot = -1;              // the field changed, or -1
    long long number = 0;       // its value (a number, or a list's count)
    std::string text;           // its value (a text field)
    int declaredLength = -1;    // a text's length prefix when it lies, else the text's own length
    long long everyNumber = 1;  // the base value of every number field
    // The base value of every int32 and int64 field instead (a time, say), the narrower ones keeping
    // everyNumber; none: everyNumber throughout.
    std::optional<long long> everyWide;
    std::string everyText = "gold";
    std::string everyJson = "{}";  // the base value of every JSON text field
    int cutAt = -1;                // the body ends here (bytes), or -1
};

standin::Bytes encode(const std::vector<Field>& fields, const Plan& plan);

// A named body and whether its reader must find it malformed (and the game log it as dropped).
struct Variant {
    std::string name;
    standin::Bytes body;
    bool malformed = false;
};

// The hostile bodies of a shape: empty; whole; cut inside each field; every number field at -1, 0,
// 65535, INT_MAX and INT_MIN (int64 fields at theirs too); every count at -1, 65535 and INT_MAX with
// one record; every text past the frame, 20,000 bytes long and broken UTF-8; every JSON text broken,
// nested as deep as its bytes allow and holding extreme numbers; and every number at once at each
// extreme, with each of `texts` in every text field.
std::vector<Variant> variantsOf(const std::string& shape, const std::vector<std::string>& texts);

}  // namespace hostile
