#pragma once
// The desktop programs, run as a person runs them: the stand-in servers (farm_standins) on an
// ephemeral configuration port, and the host (farm) against them with a touch script; afterwards
// the requests the game server saw. Every wait has a generous limit and looks at a condition.
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace e2e {

// A child process with its standard output on a pipe.
class Process {
  public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // argv[0] is the program's path; `env` entries are added to this process's environment, each in
    // place of an inherited variable of its name. With an `outputFile` both its outputs go there; else
    // its standard output comes through readLine and its standard error goes to `errorFile` (this
    // process's own when empty).
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
               const std::string& outputFile = "", const std::string& errorFile = "");
    // The next line of its output; false at its end or after the limit.
    bool readLine(std::string& line, std::chrono::milliseconds limit);
    // Its exit code once it ended (-signal when killed), or nothing after the limit.
    bool wait(int& code, std::chrono::milliseconds limit);
    void signal(int sig);
    bool running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffered_;
};

struct Request {
    int connection = 0;
    int command = 0;
    std::vector<unsigned char> body;
};

// The stand-in servers with the shipped stand-in farm and the test package, until stopped.
class Standins {
  public:
    // What they write on their standard error (their complaints at start-up among it).
    static constexpr const char* kErrorFile = "standins.err";

    ~Standins();
    // `flags` go to the stand-ins as well (e.g. --new-player, or --farm with a farm of tests/e2e/farms).
    bool start(const std::string& requestLog, const std::vector<std::string>& flags = {});
    int configPort() const { return configPort_; }
    // The game server's port, as they print it.
    int gamePort() const { return gamePort_; }
    // Stops them and reads what the game server received, in arrival order. A complaint of theirs
    // (a line "farm_standins: ...", e.g. a table they could not read) fails the case: they did not
    // serve the whole game.
    std::vector<Request> stop();

  private:
    Process process_;
    std::string log_;
    int configPort_ = 0;
    int gamePort_ = 0;
};

// Which build of the host runs: the build's market (farm), or the home market (farm_home), the only
// one that opens what checkFeaturesOpen() gates.
enum class Market { Build, Home };

// The host with these arguments (after --assets and --data); its exit code, or -1000 when it had to
// be killed after the limit.
int runHost(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
            std::chrono::seconds limit = std::chrono::seconds(600), Market market = Market::Build);

// Removes what an earlier run of the host left in the working folder (its data folder with the stored
// account, its logs, its screenshots), so that the next starts as a fresh install.
void forgetEarlierRuns();

std::vector<int> commandsOf(const std::vector<Request>& requests);
std::string readFile(const std::string& path);

}  // namespace e2e
