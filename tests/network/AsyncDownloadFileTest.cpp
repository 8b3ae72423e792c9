/*
 * Runs the two downloaders and the cache-name and URL checks against a local HTTP server on its
 * own thread. Most tests queue downloads through AsyncDownloadFile and then step the engine's
 * frames, since the reports arrive from a scheduled callback, while a DownloadTarget records each
 * path, result and frame. The queue of CDownloadFile reports to a handler object instead, so there
 * the test polls a locked count. Both downloaders are shared singletons, so they are purged before
 * a test ends.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Network/download/AsyncDownloadFile.h"
#include "Network/download/CDownloadFile.h"
#include "Network/download/FileTransfer.h"
#include "engine/director/Scheduler.h"
#include "support/NetworkFixture.h"

namespace {

using namespace nettest;

struct Outcome {
    std::string path;
    int failed;
};

// Receives the callbacks. It is an eng::Ref because the downloader retains its target for each
// pending request, which the tests read from the reference count.
class DownloadTarget : public eng::Ref {
  public:
    // Copies the path and the result out of the info during the callback, so no test holds the
    // pointer afterwards. Both vectors grow together: frames[i] is the frame on which outcomes[i]
    // was reported.
    void onDone(eng::Node*, void* data) {
        auto* info = static_cast<_FileInfo*>(data);
        outcomes.push_back({info->request->targetPath, info->failed});
        frames.push_back(director()->getStepIndex());
    }
    std::vector<Outcome> outcomes;
    std::vector<unsigned long> frames;
};

// A missing file gives an empty string here, the same as an empty file, so absence has to be
// checked with exists().
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

class DownloadTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        http.Get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("PNGDATA", "image/png");
        });
        http.Get("/moved",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/pic.png"); });
        // The 404 carries a body on purpose: a downloader that ignored the status would have
        // something to store, and the test would find the file.
        http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        http.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Sends no byte for up to 300 waits of 10 ms, about three seconds, then returns false,
            // which makes httplib drop the response. The stopping flag ends the wait early.
            res.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink&) {
                for (int i = 0; i < 300 && !stopping; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        });
        // Binding comes before the thread starts, so the free port picked by the system is already
        // known when url() builds an address.
        port = http.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { http.listen_after_bind(); });
        ASSERT_TRUE(waitUntil([&] { return http.is_running(); }));
        dir = ::testing::TempDir();
        target = new DownloadTarget();
    }
    // The order matters. The downloader goes first, while its target and the server still exist;
    // stopping is set before the join, or a stalled response could hold up the server thread. The
    // timeouts are static, so a value set by one test would otherwise carry over into the next.
    void TearDown() override {
        AsyncDownloadFile::purgeShared();
        target->release();
        stopping = true;
        http.stop();
        serverThread.join();
        FileTransfer::setTimeouts(10, 20);
        EngineTest::TearDown();
    }
    std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::string file(const std::string& name) { return dir + "/" + name; }
    void fetch(const std::string& from, const std::string& to) {
        AsyncDownloadFile::shared()->downloadFileAsync(
            from.c_str(), to.c_str(), target, static_cast<DownloadSelector>(&DownloadTarget::onDone));
    }
    bool stepUntilReported(size_t n) {
        return stepUntil([&] { return target->outcomes.size() >= n; });
    }

    httplib::Server http;
    std::thread serverThread;
    // Written by the test thread and read by the server's handler, hence atomic.
    std::atomic<bool> stopping{false};
    int port = 0;
    std::string dir;
    DownloadTarget* target = nullptr;
};

TEST_F(DownloadTest, ThreeDownloadsReportInOrderOnThreeFramesThenUnschedule) {
    const std::string a = file("a.png"), b = file("b.png"), c = file("c.png");
    fetch(url("/pic.png"), a);
    fetch(url("/moved"), b);  // the redirect is followed and the final body stored
    fetch(url("/pic.png"), c);
    // One reference from creation plus three pending requests makes 4; it must be back at 1 once
    // all have reported.
    EXPECT_EQ(target->getReferenceCount(), 4);  // retained once per pending request
    ASSERT_TRUE(stepUntilReported(3));
    ASSERT_EQ(target->outcomes.size(), 3u);
    EXPECT_EQ(target->outcomes[0].path, a);
    EXPECT_EQ(target->outcomes[1].path, b);
    EXPECT_EQ(target->outcomes[2].path, c);
    // Strictly rising frame numbers prove that no two reports share a frame, even if several
    // downloads are ready together.
    EXPECT_LT(target->frames[0], target->frames[1]);
    EXPECT_LT(target->frames[1], target->frames[2]);
    for (const auto& o : target->outcomes) EXPECT_EQ(o.failed, 0);
    EXPECT_EQ(readFile(b), "PNGDATA");
    EXPECT_FALSE(exists(b + ".part"));
    EXPECT_EQ(target->getReferenceCount(), 1);
    auto* scheduler = director()->getScheduler();
    EXPECT_FALSE(
        scheduler->isScheduled(static_cast<eng::ScheduleSelector>(&AsyncDownloadFile::loadFileCallBack),
                               AsyncDownloadFile::shared()));
    // A request made after the queue has run empty must schedule the callback again, or it would
    // never be reported.
    fetch(url("/pic.png"), file("d.png"));
    EXPECT_TRUE(
        scheduler->isScheduled(static_cast<eng::ScheduleSelector>(&AsyncDownloadFile::loadFileCallBack),
                               AsyncDownloadFile::shared()));
    ASSERT_TRUE(stepUntilReported(4));
}

TEST_F(DownloadTest, FailuresLeaveNoFileBehind) {
    testsupport::LogCapture log;
    FileTransfer::setTimeouts(2, 1);
    struct Case {
        const char* what;
        std::string from;
        std::string to;
    } cases[] = {
        {"a status outside 2xx", url("/missing"), file("missing.png")},
        {"a server that stops sending", url("/stall"), file("stall.png")},
        {"a scheme other than http or https", "file:///etc/hostname", file("local.png")},
        {"nothing listening", "http://127.0.0.1:1/x.png", file("refused.png")},
    };
    for (const auto& c : cases) fetch(c.from, c.to);
    ASSERT_TRUE(stepUntilReported(4));
    // Matching outcomes[i] with cases[i] relies on reports coming in the order of the requests,
    // even though the cases take different times to fail.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(target->outcomes[i].failed, 1) << cases[i].what;
        EXPECT_FALSE(exists(cases[i].to)) << cases[i].what;
        EXPECT_FALSE(exists(cases[i].to + ".part")) << cases[i].what;
    }
    // A failed download does not spoil an earlier good copy of the same file.
    std::ofstream(file("keep.png")) << "OLD";
    fetch(url("/missing"), file("keep.png"));
    ASSERT_TRUE(stepUntilReported(5));
    EXPECT_EQ(readFile(file("keep.png")), "OLD");
}

TEST_F(DownloadTest, ATargetReleasedByEveryoneElseLivesUntilItsCallback) {
    DownloadTarget* lonely = new DownloadTarget();
    AsyncDownloadFile::shared()->downloadFileAsync(url("/pic.png").c_str(), file("e.png").c_str(), lonely,
                                                   static_cast<DownloadSelector>(&DownloadTarget::onDone));
    lonely->retain();  // the test keeps a look at it
    lonely->release();
    // Creation gives 1, the pending request 2 and the test's own retain 3; releasing the creator's
    // reference leaves 2. The callback's end drops the request's share, leaving the test's 1.
    EXPECT_EQ(lonely->getReferenceCount(), 2);
    ASSERT_TRUE(stepUntil([&] { return !lonely->outcomes.empty(); }));
    EXPECT_EQ(lonely->getReferenceCount(), 1);
    lonely->release();
}

// The mutex lets the downloader report from another thread while the test polls count().
class RecordingHandler : public IDownloadHandler {
  public:
    void onFinishDownload(DownloadResult result, const std::string& url, const std::string& path) override {
        std::lock_guard<std::mutex> lock(mutex);
        results.push_back({url, path, result});
    }
    size_t count() {
        std::lock_guard<std::mutex> lock(mutex);
        return results.size();
    }
    struct Entry {
        std::string url, path;
        DownloadResult result;
    };
    std::mutex mutex;
    std::vector<Entry> results;
};

TEST_F(DownloadTest, QueueAndHandlerDownloaderReportsEachItemInOrder) {
    testsupport::LogCapture log;
    // The downloader is given a plain pointer to this local, so the test must not return before
    // both reports are in.
    RecordingHandler handler;
    CDownloadFile::shared()->downloadFile(url("/pic.png"), file("q1.png"), &handler);
    CDownloadFile::shared()->downloadFile(url("/missing"), file("q2.png"), &handler);
    ASSERT_TRUE(waitUntil([&] { return handler.count() == 2; }));
    CDownloadFile::purge();
    // The results are read without the lock from here on, which is sound only because both queued
    // items have already reported.
    EXPECT_EQ(handler.results[0].result, DOWNLOAD_SUCCESS);
    EXPECT_EQ(handler.results[0].path, file("q1.png"));
    EXPECT_EQ(readFile(file("q1.png")), "PNGDATA");
    EXPECT_EQ(handler.results[1].result, DOWNLOAD_FAILED);
    EXPECT_TRUE(log.has("Cannot download file, Error:1"));
}

TEST(DownloadNames, CacheNamesAndUrlsAreChecked) {
    testsupport::LogCapture log;
    const std::string name = AsyncDownloadFile::cacheFileName("http://host/../../etc/passwd", "p/n.g");
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find(".."), std::string::npos);
    // Sixteen characters of name plus 4, which fits a dot and the letters p, n and g once the
    // slash and the dot are gone from the given extension.
    EXPECT_EQ(name.size(), 16u + 4u);
    EXPECT_EQ(AsyncDownloadFile::cacheFileName("http://a", "png"),
              AsyncDownloadFile::cacheFileName("http://a", "png"));
    EXPECT_NE(AsyncDownloadFile::cacheFileName("http://a", "png"),
              AsyncDownloadFile::cacheFileName("http://b", "png"));
    // The scheme is compared without regard to case.
    EXPECT_TRUE(FileTransfer::isAllowedUrl("HTTPS://x"));
    EXPECT_FALSE(FileTransfer::isAllowedUrl("ftp://x"));
    EXPECT_FALSE(FileTransfer::isAllowedUrl("javascript:alert(1)"));
    eng::Engine::reset();
    // A null URL or path is logged and refused before anything is queued, so the pending count
    // stays at 0.
    AsyncDownloadFile::shared()->downloadFileAsync(nullptr, "x", nullptr, nullptr);
    AsyncDownloadFile::shared()->downloadFileAsync("http://x", nullptr, nullptr, nullptr);
    EXPECT_TRUE(log.has("AsyncDownloadFile: url MUST not be NULL"));
    EXPECT_TRUE(log.has("AsyncDownloadFile: pathStore MUST not be NULL"));
    EXPECT_EQ(AsyncDownloadFile::shared()->pendingCount(), 0);
    AsyncDownloadFile::purgeShared();
    eng::Engine::reset();
}

}  // namespace
