#pragma once
// Stand-in for the server configuration service: a small HTTP server on loopback that answers the
// start-up request "<linkRequest>?uId=..&ver=..&store=.." with the JSON the test chose: the game and
// chat addresses (with or without a country), a maintenance notice, or any raw body and status.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace standin {

class ConfigServer {
  public:
    struct Request {
        std::string target;  // as sent, query included
        std::string path;
        std::string uId;  // decoded query values
        std::string ver;
        std::string store;
    };

    ConfigServer();
    ~ConfigServer();
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port). Returns the port, or -1 when it cannot listen.
    int start(int port = 0);
    void stop();
    int getPort() const { return port_; }
    // The address to put in the client settings' "linkRequest".
    std::string getLinkRequest() const;

    // The normal answer: not in maintenance, game and chat addresses, and "country" when given.
    void answerNormal(const std::string& gameIp, int gamePort, const std::string& chatIp, int chatPort,
                      const std::optional<std::string>& country = std::nullopt);
    // The seasonal events' switches the next answerNormal carries: the Christmas event running, and
    // the seconds left to exchange its candy.
    void setChristmasEvent(bool running, int exchangeSeconds);
    void setLuckyMoneyEvent(bool on);
    // The game may ask the player to rate it ("canVote" of the store), from the next answerNormal on.
    void setCanVote(bool on);
    void answerMaintenance(const std::string& text);
    void answerRaw(const std::string& body, int status = 200);

    std::vector<Request> getRequests() const;

    // Another service of the stand-ins on the same address (the carrier that delivers the phone's SMS,
    // the payment pages the player pays on): a POST to `path` is answered 200 with what the handler
    // returns for its body. Register before start().
    using PostHandler = std::function<std::string(const std::string& body)>;
    void onPost(const std::string& path, PostHandler handler);
    // A file the stand-ins serve (a profile picture): a GET of `prefix` + name is answered 200 with
    // what the handler returns for the name, of that content type. Register before start().
    using FileHandler = std::function<std::string(const std::string& name)>;
    void onGetFile(const std::string& prefix, const std::string& contentType, FileHandler handler);
    // The address files under `prefix` are served from ("http://127.0.0.1:PORT" + prefix).
    std::string getFileLink(const std::string& prefix) const;

  private:
    struct FileRoute {
        std::string prefix;
        std::string contentType;
        FileHandler handler;
    };

    std::unique_ptr<httplib::Server> server_;
    std::vector<FileRoute> files_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::string body_;
    int status_ = 200;
    std::vector<Request> requests_;
    bool christmasSet_ = false;
    bool christmasRunning_ = false;
    int christmasExchangeSeconds_ = 0;
    bool luckyMoneyOn_ = false;
    bool canVote_ = false;
};

}  // namespace standin
