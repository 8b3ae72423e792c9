#pragma once
// Small readers and writers of the stand-ins' JSON records (farm descriptions and the server state):
// a member of the wrong kind reads as absent, and a writer replaces what stood under its key.
#include <rapidjson/document.h>

#include <string>

namespace standin::json {

using rapidjson::Value;
using Alloc = rapidjson::Document::AllocatorType;

inline const Value& emptyObject() {
    static const Value empty(rapidjson::kObjectType);
    return empty;
}

inline const Value& emptyArray() {
    static const Value empty(rapidjson::kArrayType);
    return empty;
}

inline bool has(const Value& v, const char* key) {
    return v.IsObject() && v.HasMember(key);
}

inline const Value& member(const Value& v, const char* key) {
    if (!v.IsObject()) return emptyObject();
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? emptyObject() : it->value;
}

inline const Value& list(const Value& v, const char* key) {
    const Value& m = member(v, key);
    return m.IsArray() ? m : emptyArray();
}

inline long long num(const Value& v, const char* key, long long fallback = 0) {
    const Value& m = member(v, key);
    if (m.IsBool()) return m.GetBool() ? 1 : 0;
    return m.IsInt64() ? m.GetInt64() : m.IsNumber() ? static_cast<long long>(m.GetDouble()) : fallback;
}

inline std::string str(const Value& v, const char* key) {
    const Value& m = member(v, key);
    return m.IsString() ? std::string(m.GetString(), m.GetStringLength()) : std::string();
}

inline void set(Value& v, const char* key, Value value, Alloc& alloc) {
    if (!v.IsObject()) v.SetObject();
    v.EraseMember(key);
    v.AddMember(Value(key, alloc), value, alloc);
}

inline void setNum(Value& v, const char* key, long long n, Alloc& alloc) {
    set(v, key, Value(static_cast<int64_t>(n)), alloc);
}

inline void setStr(Value& v, const char* key, const std::string& s, Alloc& alloc) {
    set(v, key, Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), alloc), alloc);
}

// The member as an object (or array), made empty when absent or of another kind.
inline Value& object(Value& v, const char* key, Alloc& alloc) {
    if (!v.IsObject()) v.SetObject();
    auto it = v.FindMember(key);
    if (it == v.MemberEnd() || !it->value.IsObject()) {
        set(v, key, Value(rapidjson::kObjectType), alloc);
        it = v.FindMember(key);
    }
    return it->value;
}

inline Value& array(Value& v, const char* key, Alloc& alloc) {
    if (!v.IsObject()) v.SetObject();
    auto it = v.FindMember(key);
    if (it == v.MemberEnd() || !it->value.IsArray()) {
        set(v, key, Value(rapidjson::kArrayType), alloc);
        it = v.FindMember(key);
    }
    return it->value;
}

// The record of an array whose "autoId" is id; none when absent.
inline Value* byId(Value& array, long long id, const char* key = "autoId") {
    if (!array.IsArray()) return nullptr;
    for (Value& record : array.GetArray())
        if (num(record, key, -1) == id) return &record;
    return nullptr;
}

// A time of a record: "<name>At" (a server clock second, as the server writes what the player did),
// else "<name>Ago" (seconds before now, as a farm description gives it), else `none`.
inline long long timeOf(const Value& v, const std::string& name, long long now, long long none = 0) {
    const std::string at = name + "At";
    const std::string ago = name + "Ago";
    if (has(v, at.c_str())) return num(v, at.c_str());
    if (has(v, ago.c_str())) return now - num(v, ago.c_str());
    return none;
}

// Sets "<name>At" and drops "<name>Ago".
inline void setTime(Value& v, const std::string& name, long long at, Alloc& alloc) {
    v.EraseMember((name + "Ago").c_str());
    setNum(v, (name + "At").c_str(), at, alloc);
}

inline void erase(Value& v, const char* key) {
    if (v.IsObject()) v.EraseMember(key);
}

}  // namespace standin::json
