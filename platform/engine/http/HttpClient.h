#pragma once
// The shared HTTP client. Requests run in order on one worker thread; each answer is handed to its
// callback on the main thread through the main-thread queue. The worker touches no engine object:
// it sees only copies of what the request held when it was sent.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/http/HttpTransport.h"
#include "engine/image/WorkerThread.h"

namespace eng {

class HttpRequest;

class HttpClient : public Ref {
  public:
    static constexpr size_t kDefaultMaxAnswerBytes = 16 * 1024 * 1024;

    static HttpClient* getInstance();
    // Stops the worker (a transfer under way gives up) and drops answers not yet delivered.
    static void destroyInstance();

    // Retains the request until its answer is delivered.
    void send(HttpRequest* request);

    // Stay set for later requests.
    void setTimeoutForConnect(int seconds) { connectTimeoutMs_ = seconds * 1000L; }
    int getTimeoutForConnect() const { return static_cast<int>(connectTimeoutMs_ / 1000); }
    // The longest silence of a connected peer before the transfer is given up.
    void setTimeoutForRead(int seconds) { readTimeoutMs_ = seconds * 1000L; }
    int getTimeoutForRead() const { return static_cast<int>(readTimeoutMs_ / 1000); }
    void setMaxAnswerBytes(size_t bytes) { maxAnswerBytes_ = bytes; }

    // Tests swap in a scripted transport; null restores libcurl. Takes effect for requests sent later.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    // Every URL sent, in order, as given.
    std::vector<std::string> sentUrls() const;
    // True once every request sent so far has its answer posted to the main thread; waits at most
    // `seconds`.
    bool waitUntilIdle(double seconds) { return worker_.waitUntilIdle(seconds); }

  private:
    // Outlives the client for answers already posted to the main thread.
    struct Life {
        bool alive = true;
    };

    HttpClient();
    ~HttpClient() override;

    mutable std::mutex mutex_;
    std::shared_ptr<HttpTransport> transport_;
    std::vector<std::string> sent_;
    std::shared_ptr<Life> life_;
    long connectTimeoutMs_ = 30000;
    long readTimeoutMs_ = 30000;
    size_t maxAnswerBytes_ = kDefaultMaxAnswerBytes;
    WorkerThread worker_;  // last: stopped before the rest goes
};

}  // namespace eng
