// Any bytes as a JSON text from outside: the parse never recurses, and a document it accepts nests no
// deeper than its bound (a deeper one would be walked or freed level by level); a refusal leaves the
// document null.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Utility/BoundedJson.h"
#include "engine/base/Log.h"

namespace {

// The deepest nesting of arrays and objects in the value, walked without recursion.
unsigned depthOf(const rapidjson::Value& root) {
    unsigned deepest = 0;
    std::vector<std::pair<const rapidjson::Value*, unsigned>> open = {{&root, 0}};
    while (!open.empty()) {
        auto [value, depth] = open.back();
        open.pop_back();
        if (value->IsArray()) {
            ++depth;
            for (const rapidjson::Value& item : value->GetArray()) open.emplace_back(&item, depth);
        } else if (value->IsObject()) {
            ++depth;
            for (const auto& member : value->GetObject()) open.emplace_back(&member.value, depth);
        }
        if (depth > deepest) deepest = depth;
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, reinterpret_cast<const char*>(data), size)) {
        if (!doc.IsNull()) __builtin_trap();
        return 0;
    }
    if (depthOf(doc) > boundedjson::kMaxDepth) __builtin_trap();
    return 0;
}
