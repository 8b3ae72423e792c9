/*
 * Keeps the request retained for the response's lifetime and turns a transfer's outcome into a
 * success flag and an error text.
 */
#include "engine/http/HttpResponse.h"

#include "engine/http/HttpRequest.h"

namespace eng {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

void HttpResponse::setResult(bool completed, long status, std::vector<char> body, std::string error) {
    status_ = status;
    succeeded_ = completed && status >= 200 && status <= 299;
    body_ = std::move(body);
    error_ = std::move(error);
    // A finished 404 without a text gets "HTTP status 404"; a failed transfer keeps the
    // transport's error.
    if (completed && !succeeded_ && error_.empty()) error_ = "HTTP status " + std::to_string(status);
}

}  // namespace eng
