/*
 * Swaps the retained answer target when a callback is set and releases it on destruction.
 */
#include "engine/http/HttpRequest.h"

namespace eng {

HttpRequest::~HttpRequest() {
    if (target_) target_->release();
}

void HttpRequest::setResponseCallback(Ref* target, HttpResponseSelector selector) {
    assignRetained(target_, target);
    selector_ = selector;
}

}  // namespace eng
