#pragma once
// One HTTP request. Reference counted: the client retains it while it is under way, so the caller
// releases its own hold right after sending. The answer target is retained with it, so an answer
// never reaches a deleted object.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class HttpResponse;

using HttpResponseSelector = void (Ref::*)(Ref* sender, HttpResponse* response);

class HttpRequest : public Ref {
  public:
    enum class Type { Get, Post };

    HttpRequest() = default;
    ~HttpRequest() override;

    void setUrl(const char* url) { url_ = url ? url : ""; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setTag(const char* tag) { tag_ = tag ? tag : ""; }
    const std::string& getTag() const { return tag_; }
    // "Name: value" lines sent with the request.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setRequestData(const char* data, size_t size) { body_.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return body_; }

    template <class T>
    void setResponseCallback(T* target, void (T::*selector)(Ref*, HttpResponse*)) {
        setResponseCallback(static_cast<Ref*>(target), static_cast<HttpResponseSelector>(selector));
    }
    void setResponseCallback(Ref* target, HttpResponseSelector selector);
    Ref* getTarget() const { return target_; }
    HttpResponseSelector getSelector() const { return selector_; }

  private:
    std::string url_;
    Type type_ = Type::Get;
    std::string tag_;
    std::vector<std::string> headers_;
    std::vector<char> body_;
    Ref* target_ = nullptr;
    HttpResponseSelector selector_ = nullptr;
};

}  // namespace eng
