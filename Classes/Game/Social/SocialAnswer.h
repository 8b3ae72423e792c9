#pragma once
// Reading the social services' HTTP answers: the body up to its last closing brace (anything after it
// is dropped) parsed as JSON, and members read only when present and of their type.
#include <rapidjson/document.h>

#include <string>

namespace eng {
class HttpResponse;
}

namespace social {

// False when there is no response or request, the transfer did not succeed, or the text is not JSON.
bool parseAnswer(eng::HttpResponse* response, rapidjson::Document& json);
std::string textMember(const rapidjson::Value& object, const char* name);
// The member when it is an integer; `fallback` otherwise.
long long intMember(const rapidjson::Value& object, const char* name, long long fallback);
bool hasMember(const rapidjson::Value& object, const char* name);

}  // namespace social
