/*
 * These tests send requests through the HTTP client and check what comes back to a receiver on the
 * main thread. Most of them use real sockets on the loopback address, with a small server for
 * proper answers and a raw peer for broken ones, while one swaps in a scripted transport. A
 * request is handed to a worker, its answer waits in a queue, and step() delivers it, which is why
 * deliver() first waits for the client to be idle. The client is a singleton and is destroyed
 * after each fixture test, so timeouts, limits and transports set in one test do not reach the
 * next.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/http/CurlTransport.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/http/ScriptedTransport.h"

namespace {

// Holds copies of what the response offered, so tests can look at it after the callback has
// returned, and the thread that ran the callback.
struct Answer {
    bool succeeded;
    long code;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
};

class Receiver : public eng::Ref {
  public:
    std::vector<Answer> answers;
    void onAnswer(eng::Ref* sender, eng::HttpResponse* r) {
        EXPECT_EQ(sender, eng::HttpClient::getInstance());
        const std::vector<char>& b = *r->getResponseData();
        // The body is built from the buffer's range, as the bytes carry their own length and need
        // no terminating zero.
        answers.push_back({r->isSucceed(), r->getResponseCode(), std::string(b.begin(), b.end()),
                           r->getErrorBuffer(), r->getHttpRequest()->getTag(), std::this_thread::get_id()});
    }
};

// A loopback HTTP server on an ephemeral port for the length of one test.
class LoopbackServer {
  public:
    LoopbackServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"man\":0}", "application/json");
        });
        server.Get("/with space", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("spaced", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex);
            // The predicate guards against spurious wake-ups and against a release that came
            // before the wait began. The ten seconds only bound the wait if nobody releases it.
            release.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
            res.set_content("late", "text/plain");
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server.Get("/to-ok",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(300000, 'x'), "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Game") + ":" + req.body, "text/plain");
        });
        // The port is bound before the listening thread starts, so url() can be used as soon as
        // the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    // The flag is set under the lock and waiters are woken before stop() and join(), since a
    // handler still held in /slow would otherwise keep the join waiting for up to ten seconds. The
    // thread must be joined before its std::thread member is destroyed, or the program terminates.
    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            released = true;
        }
        release.notify_all();
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable release;
    bool released = false;
};

// A peer that answers anything with bytes that are not HTTP.
class GarbagePeer {
  public:
    // The address is zeroed, so port 0 lets the system choose a free one, and getsockname() reads
    // back which. The thread serves a single connection and then ends.
    GarbagePeer() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        listen(fd, 1);
        thread = std::thread([this] {
            int c = accept(fd, nullptr, nullptr);
            if (c < 0) return;
            char buf[1024];
            (void)read(c, buf, sizeof buf);
            // The array ends in a zero byte added by the compiler, which the size passed to
            // write() leaves out.
            const char reply[] = "\x01\x02 garbage\r\n\r\n\xff\xfe";
            (void)write(c, reply, sizeof reply - 1);
            close(c);
        });
    }
    ~GarbagePeer() {
        // On Linux, shutting the listening socket down wakes a thread blocked in accept(), which
        // closing alone does not. The accept then fails and the thread returns, so the join ends
        // even if no client ever connected.
        shutdown(fd, SHUT_RDWR);
        close(fd);
        thread.join();
    }
    int fd;
    int port = 0;
    std::thread thread;
};

class HttpClientTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        receiver = new Receiver();
    }
    void TearDown() override {
        // The client goes first because outstanding requests hold references to the receiver;
        // after that, release() gives up the one taken by new. The engine itself is torn down
        // last.
        eng::HttpClient::destroyInstance();
        receiver->release();
        EngineTest::TearDown();
    }

    void get(const std::string& url, const char* tag = "t") {
        auto* request = new eng::HttpRequest();
        request->setUrl(url.c_str());
        request->setRequestType(eng::HttpRequest::Type::Get);
        request->setTag(tag);
        request->setResponseCallback(receiver, &Receiver::onAnswer);
        eng::HttpClient::getInstance()->send(request);
        // Drops the reference from new. The client keeps the request alive by itself, as the
        // callback still reads the tag from it.
        request->release();
    }

    // Bounded: the worker finishes within the limit, then one step delivers.
    void deliver(size_t count) {
        ASSERT_TRUE(eng::HttpClient::getInstance()->waitUntilIdle(20));
        step();
        ASSERT_EQ(receiver->answers.size(), count);
    }

    Receiver* receiver = nullptr;
};

TEST_F(HttpClientTest, GetSucceedsAndAnswersArriveInOrderOnTheMainThread) {
    LoopbackServer server;
    get(server.url("/ok"), "Check Maintain");
    get(server.url("/missing"), "second");
    get(server.url("/to-ok"), "redirected");
    get(server.url("/with space"), "blank");
    // Nothing is delivered before a step drains the main-thread queue.
    ASSERT_TRUE(eng::HttpClient::getInstance()->waitUntilIdle(20));
    EXPECT_TRUE(receiver->answers.empty());
    // The four answers come back in sending order, so the index of an answer matches the order of
    // the get() calls above.
    deliver(4);
    const Answer& ok = receiver->answers[0];
    EXPECT_TRUE(ok.succeeded);
    EXPECT_EQ(ok.code, 200);
    EXPECT_EQ(ok.body, "{\"man\":0}");
    EXPECT_EQ(ok.tag, "Check Maintain");
    EXPECT_EQ(ok.thread, std::this_thread::get_id());
    // A status outside 2xx is no success, with the body kept.
    EXPECT_FALSE(receiver->answers[1].succeeded);
    EXPECT_EQ(receiver->answers[1].code, 404);
    EXPECT_EQ(receiver->answers[1].body, "not here");
    EXPECT_EQ(receiver->answers[1].tag, "second");
    EXPECT_TRUE(receiver->answers[2].succeeded);
    EXPECT_EQ(receiver->answers[2].body, "{\"man\":0}");
    EXPECT_EQ(receiver->answers[3].body, "spaced");
    // URLs are recorded as given.
    EXPECT_EQ(eng::HttpClient::getInstance()->sentUrls().back(), server.url("/with space"));
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    LoopbackServer server;
    auto* request = new eng::HttpRequest();
    request->setUrl(server.url("/echo").c_str());
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setHeaders({"X-Game: farm"});
    // The length is passed along with the data; 7 is the size of "a=1&b=2".
    request->setRequestData("a=1&b=2", 7);
    request->setResponseCallback(receiver, &Receiver::onAnswer);
    eng::HttpClient::getInstance()->send(request);
    request->release();
    deliver(1);
    EXPECT_TRUE(receiver->answers[0].succeeded);
    EXPECT_EQ(receiver->answers[0].body, "farm:a=1&b=2");
}

TEST_F(HttpClientTest, SilentPeerTimesOut) {
    LoopbackServer server;
    // One second is well below the ten for which /slow may hold its answer, so the client gives up
    // first and "late" never becomes the body.
    eng::HttpClient::getInstance()->setTimeoutForRead(1);
    get(server.url("/slow"));
    deliver(1);
    EXPECT_FALSE(receiver->answers[0].succeeded);
    EXPECT_TRUE(receiver->answers[0].body.empty());
    EXPECT_NE(receiver->answers[0].error.find("timed out"), std::string::npos) << receiver->answers[0].error;
}

TEST_F(HttpClientTest, RefusesFileUrlsAndRedirectsToThem) {
    LoopbackServer server;
    get("file:///etc/hostname");
    get("FILE:///etc/hostname");
    get(server.url("/to-file"));
    get("ftp://127.0.0.1/x");
    deliver(4);
    // The upper-case scheme must be refused like the lower-case one. The redirect starts from a
    // permitted http address, so its target has to be checked too and not just the URL that was
    // sent. A refusal still produces an answer, with an error text and no body.
    for (const Answer& a : receiver->answers) {
        EXPECT_FALSE(a.succeeded);
        EXPECT_TRUE(a.body.empty()) << a.body;
        EXPECT_FALSE(a.error.empty());
    }
}

TEST_F(HttpClientTest, BadAnswersFailWithAnEmptyBody) {
    LoopbackServer server;
    GarbagePeer garbage;
    // The /big body has 300,000 bytes, three times this limit. The part already received is
    // dropped, not handed over as a short answer.
    eng::HttpClient::getInstance()->setMaxAnswerBytes(100000);
    get(server.url("/big"));
    get("http://127.0.0.1:" + std::to_string(garbage.port) + "/x");
    get("http://127.0.0.1:1/nothing-listens");
    deliver(3);
    for (const Answer& a : receiver->answers) {
        EXPECT_FALSE(a.succeeded);
        EXPECT_TRUE(a.body.empty());
        EXPECT_FALSE(a.error.empty());
    }
    EXPECT_NE(receiver->answers[0].error.find("larger than"), std::string::npos)
        << receiver->answers[0].error;
}

TEST_F(HttpClientTest, DestroyingTheClientDropsAnswersAndReleasesTargets) {
    LoopbackServer server;
    int before = receiver->getReferenceCount();
    get(server.url("/ok"));
    // A sent request holds one reference to its target, so the receiver cannot vanish while an
    // answer is pending.
    EXPECT_EQ(receiver->getReferenceCount(), before + 1);
    ASSERT_TRUE(eng::HttpClient::getInstance()->waitUntilIdle(20));
    // The worker has finished but no step has run, so the answer is still queued. Destroying the
    // client at this point must discard it and give the reference back; the following step() would
    // reveal a leftover delivery.
    eng::HttpClient::destroyInstance();
    step();
    EXPECT_TRUE(receiver->answers.empty());
    EXPECT_EQ(receiver->getReferenceCount(), before);
}

TEST_F(HttpClientTest, ScriptedTransportAnswersWithoutTheNetwork) {
    auto scripted = std::make_shared<eng::ScriptedTransport>();
    scripted->answer("http://config.test/check", {200, "{\"man\":1}", "", 0});
    scripted->answer("http://graph.test/", {0, "", "Couldn't resolve host", 0});
    eng::HttpClient::getInstance()->setTransport(scripted);
    get("http://config.test/check?uid=1 ");
    get("http://graph.test/me");
    get("http://elsewhere.test/");
    get("file:///etc/hostname");
    deliver(4);
    EXPECT_TRUE(receiver->answers[0].succeeded);
    EXPECT_EQ(receiver->answers[0].body, "{\"man\":1}");
    EXPECT_EQ(receiver->answers[1].error, "Couldn't resolve host");
    EXPECT_FALSE(receiver->answers[2].succeeded);
    EXPECT_FALSE(receiver->answers[3].succeeded);
    // All four requests reach the transport, the file URL included, so performed() counts the
    // failed ones too.
    EXPECT_EQ(scripted->performed().size(), 4u);
}

TEST(CurlTransport, EncodesWhatAUrlMayNotHold) {
    // The existing %20 is kept and not escaped again to %2520, while the trailing blank becomes a
    // second %20.
    EXPECT_EQ(eng::CurlTransport::encodeUrl("http://h/a b?x=1&y=%20 "), "http://h/a%20b?x=1&y=%20%20");
    // The accented letter is two bytes in UTF-8, and each is escaped by itself.
    EXPECT_EQ(eng::CurlTransport::encodeUrl("http://h/\xc3\xa1\"<>"), "http://h/%C3%A1%22%3C%3E");
    EXPECT_TRUE(eng::CurlTransport::isAllowedScheme("HTTPS://x"));
    EXPECT_FALSE(eng::CurlTransport::isAllowedScheme("file:///x"));
    // The scheme is compared as a whole, so beginning with "http" is not enough.
    EXPECT_FALSE(eng::CurlTransport::isAllowedScheme("httpx://x"));
}

}  // namespace
