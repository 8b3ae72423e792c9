/*
 * Turns an HTTP answer into a JSON document and reads single members out of it, giving a default
 * instead of failing when a member is missing or of another type.
 */
#include "Game/Social/SocialAnswer.h"

#include "Utility/BoundedJson.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

namespace social {

bool parseAnswer(eng::HttpResponse* response, rapidjson::Document& json) {
    if (!response || !response->getHttpRequest() || !response->isSucceed()) return false;
    const std::vector<char>& data = *response->getResponseData();
    std::string text(data.begin(), data.end());
    // For the body {"a":1}xyz the last brace is at index 6, so seven characters are kept and the
    // tail never reaches the parser. A body with no brace at all is refused here.
    const size_t end = text.rfind('}');
    if (end == std::string::npos) return false;
    text.resize(end + 1);
    return boundedjson::parse(json, text);
}

bool hasMember(const rapidjson::Value& object, const char* name) {
    // RapidJSON asserts when FindMember is called on a value that is not an object, so the type
    // test has to come first.
    return object.IsObject() && object.FindMember(name) != object.MemberEnd();
}

std::string textMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return "";
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

long long intMember(const rapidjson::Value& object, const char* name, long long fallback) {
    if (!object.IsObject()) return fallback;
    auto it = object.FindMember(name);
    if (it == object.MemberEnd()) return fallback;
    if (it->value.IsInt64()) return it->value.GetInt64();
    if (it->value.IsUint64()) return static_cast<long long>(it->value.GetUint64());
    return fallback;
}

}  // namespace social
