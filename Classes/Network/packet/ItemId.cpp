/*
 * Tests an id byte by byte, as unsigned char because std::isalnum is undefined for negative
 * values.
 */
#include "Network/packet/ItemId.h"

#include <cctype>

namespace wire {

bool isItemId(const std::string& id) {
    if (id.empty()) return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

}  // namespace wire
