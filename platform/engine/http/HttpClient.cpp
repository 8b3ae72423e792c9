/*
 * Carries each request from the main thread to a worker and its answer back. send copies the
 * request's data into an Exchange, which the worker passes to the transport; a job posted to the
 * main-thread queue then builds the response and calls the target. The Life flag, shared with
 * those jobs, tells them whether the client still exists when they run.
 */
#include "engine/http/HttpClient.h"

#include "engine/director/Engine.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/http/CurlTransport.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

namespace eng {
namespace {

HttpClient*& instance() {
    static HttpClient* client = nullptr;
    return client;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!instance()) {
        instance() = new HttpClient();
        Engine::addPurgeHook([] { HttpClient::destroyInstance(); });
    }
    return instance();
}

void HttpClient::destroyInstance() {
    HttpClient* client = instance();
    // Cleared before the release, so a later getInstance makes a new client even if someone still
    // holds the old one.
    instance() = nullptr;
    if (client) client->release();
}

HttpClient::HttpClient() : transport_(std::make_shared<CurlTransport>()), life_(std::make_shared<Life>()) {}

HttpClient::~HttpClient() {
    // Answers already queued for the main thread see this flag and return without touching the
    // client. The worker is stopped while the members it uses still exist; a running exchange's
    // cancel pointer leads into worker_.
    life_->alive = false;
    worker_.stop();
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard<std::mutex> lock(mutex_);
    transport_ = transport ? std::move(transport) : std::make_shared<CurlTransport>();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    auto ex = std::make_shared<HttpTransport::Exchange>();
    ex->url = request->getUrl();
    ex->post = request->getRequestType() == HttpRequest::Type::Post;
    ex->headers = request->getHeaders();
    ex->body = request->getRequestData();
    // Time-outs and cap are fixed at this point, so changing them affects later requests and not
    // those already queued.
    ex->connectTimeoutMs = connectTimeoutMs_;
    ex->readTimeoutMs = readTimeoutMs_;
    ex->maxBytes = maxAnswerBytes_;
    ex->cancelled = &worker_.stopping();
    std::shared_ptr<HttpTransport> transport;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sent_.push_back(request->getUrl());
        // The job keeps its own reference, so setTransport can swap the transport while older
        // requests still wait for or use the previous one.
        transport = transport_;
    }
    std::shared_ptr<Life> life = life_;
    worker_.post([this, request, ex, transport, life] {
        transport->perform(*ex);
        // The request is let go on the main thread: after its answer, or when the queue is cleared.
        std::shared_ptr<HttpRequest> hold(request, [](HttpRequest* r) { r->release(); });
        MainThreadQueue::getInstance().post([this, hold, ex, life] {
            // `this` is used only while the client lives; both run on the main thread.
            if (!life->alive) return;
            auto* response = new HttpResponse(hold.get());
            response->setResult(ex->completed, ex->status, std::move(ex->answer), std::move(ex->error));
            Ref* target = hold->getTarget();
            HttpResponseSelector selector = hold->getSelector();
            // Without a target or selector the answer is dropped. A callback that wants to keep
            // the response has to retain it, because the client lets go right after the call.
            if (target && selector) (target->*selector)(this, response);
            response->release();
        });
    });
}

std::vector<std::string> HttpClient::sentUrls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sent_;
}

}  // namespace eng
