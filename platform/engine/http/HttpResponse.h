#pragma once
// The answer to one request, handed to its callback on the main thread. The body is raw bytes,
// not NUL-terminated.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class HttpRequest;

class HttpResponse : public Ref {
  public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    // The transfer finished and the status is 2xx.
    bool isSucceed() const { return succeeded_; }
    long getResponseCode() const { return status_; }
    std::vector<char>* getResponseData() { return &body_; }
    const std::string& getErrorBuffer() const { return error_; }

    void setResult(bool completed, long status, std::vector<char> body, std::string error);

  private:
    HttpRequest* request_;
    bool succeeded_ = false;
    long status_ = 0;
    std::vector<char> body_;
    std::string error_;
};

}  // namespace eng
