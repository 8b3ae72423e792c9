// Any bytes as the storage reply's JSON text: a malformed reply is refused whole and leaves the
// storage as it was; an accepted one never leaves a negative count.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Utility/Inventory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Inventory store;
    store.setLevelSilo(1);
    store.addSilo("crop_wheat", 3, false);
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!store.applyStorageJson(text)) {
        if (store.getNumSilo("crop_wheat") != 3 || store.getCurLevelSilo() != 1 ||
            !store.getWareList().empty()) {
            __builtin_trap();
        }
        return 0;
    }
    for (const auto* list : {&store.getSiloList(), &store.getWareList()}) {
        for (const auto& entry : *list) {
            if (entry.second < 0) __builtin_trap();
        }
    }
    return 0;
}
