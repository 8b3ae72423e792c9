/*
 * Runs an HTTP server on its own thread and answers GET requests from a prepared body and status,
 * which the answer functions replace at any time. GETs that match a registered file prefix go to
 * that route's handler instead, and POST paths have handlers of their own. The prepared answer and
 * the list of recorded requests are shared between the server's threads and the caller, and mutex_
 * guards them. Routes come first, then start(), which settles the port that the link functions
 * build on.
 */
#include "server/config/ConfigServer.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace standin {

namespace {
// Writes one {"ip", "port"} object under key. "canVote" appears only when true; otherwise the key
// is left out, not written as false.
void address(rapidjson::Writer<rapidjson::StringBuffer>& w, const char* key, const std::string& ip, int port,
             bool canVote = false) {
    w.Key(key);
    w.StartObject();
    w.Key("ip");
    w.String(ip.c_str());
    w.Key("port");
    w.Int(port);
    if (canVote) {
        w.Key("canVote");
        w.Bool(true);
    }
    w.EndObject();
}
}  // namespace

ConfigServer::ConfigServer() : server_(std::make_unique<httplib::Server>()) {
    // Gives the server a valid answer from the beginning, so a request that comes before any
    // answer function was called still gets JSON.
    answerNormal("127.0.0.1", 9000, "127.0.0.1", 9001);
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        // Routes are tried in order of registration and the first matching prefix wins. With the
        // prefix "/pic/", a GET of "/pic/7.png" hands "7.png" to the handler. Such requests return
        // before the recording below, so getRequests() does not list them.
        for (const FileRoute& route : files_)
            if (req.path.compare(0, route.prefix.size(), route.prefix) == 0) {
                res.set_content(route.handler(req.path.substr(route.prefix.size())), route.contentType);
                return;
            }
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(Request{req.target, req.path, req.get_param_value("uId"),
                                    req.get_param_value("ver"), req.get_param_value("store")});
        res.status = status_;
        res.set_content(body_, "application/json");
    });
}

void ConfigServer::onPost(const std::string& path, PostHandler handler) {
    // The handler is moved into the route and runs without mutex_, so it may itself call functions
    // that take that lock.
    server_->Post(path, [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        res.set_content(handler(req.body), "text/plain");
    });
}

void ConfigServer::onGetFile(const std::string& prefix, const std::string& contentType, FileHandler handler) {
    files_.push_back({prefix, contentType, std::move(handler)});
}

std::string ConfigServer::getFileLink(const std::string& prefix) const {
    // port_ is -1 until start() has succeeded, so a link taken earlier is unusable.
    return "http://127.0.0.1:" + std::to_string(port_) + prefix;
}

ConfigServer::~ConfigServer() {
    // Destroying a std::thread that is still joinable ends the program, so the thread is joined
    // here even if the owner never called stop().
    stop();
}

int ConfigServer::start(int port) {
    // A second start() while running changes nothing and returns the current port, whatever port
    // was asked for.
    if (thread_.joinable()) return port_;
    // Binding happens on the calling thread, so the port is known, or the failure reported as -1,
    // before any thread exists.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ < 0) return -1;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server that is already listening.
    while (!server_->is_running()) std::this_thread::yield();
    return port_;
}

void ConfigServer::stop() {
    // Makes repeated calls harmless: after the join the thread is no longer joinable, so the
    // destructor's stop() following an explicit one does nothing.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string ConfigServer::getLinkRequest() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/config";
}

void ConfigServer::setChristmasEvent(bool running, int exchangeSeconds) {
    // Marks the event as chosen, so that "noelEvent" is written even when running is false.
    // Without this call the key is absent altogether.
    christmasSet_ = true;
    christmasRunning_ = running;
    christmasExchangeSeconds_ = exchangeSeconds;
}

void ConfigServer::setCanVote(bool on) {
    canVote_ = on;
}

void ConfigServer::setLuckyMoneyEvent(bool on) {
    luckyMoneyOn_ = on;
}

void ConfigServer::answerNormal(const std::string& gameIp, int gamePort, const std::string& chatIp,
                                int chatPort, const std::optional<std::string>& country) {
    // The switches are read now and the result is stored as finished text. Changing one later does
    // not alter the answer being served until this runs again.
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> w(text);
    w.StartObject();
    w.Key("man");
    w.Int(0);
    w.Key("txt");
    w.String("");
    address(w, "store", gameIp, gamePort, canVote_);
    address(w, "chat", chatIp, chatPort);
    if (country) {
        w.Key("country");
        w.String(country->c_str());
    }
    if (christmasSet_) {
        w.Key("noelEvent");
        w.StartObject();
        w.Key("running");
        w.Bool(christmasRunning_);
        w.Key("exchangeSeconds");
        w.Int(christmasExchangeSeconds_);
        w.EndObject();
    }
    if (luckyMoneyOn_) {
        w.Key("horseEvent");
        w.Bool(true);
    }
    w.EndObject();
    answerRaw(text.GetString());
}

void ConfigServer::answerMaintenance(const std::string& text) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("man");
    w.Int(1);
    w.Key("txt");
    w.String(text.c_str());
    w.EndObject();
    answerRaw(out.GetString());
}

void ConfigServer::answerRaw(const std::string& body, int status) {
    // Body and status change under one lock, so a request cannot be answered with the new body and
    // the old status.
    std::lock_guard<std::mutex> lock(mutex_);
    body_ = body;
    status_ = status;
}

std::vector<ConfigServer::Request> ConfigServer::getRequests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

}  // namespace standin
