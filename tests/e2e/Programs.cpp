/*
 * Runs programs as child processes for the tests and reads back what they leave behind. Process
 * spawns a child, hands out its piped output line by line and reaps it; Standins wraps one
 * long-running child and runHost one bounded run. Standins::start must come first, as it learns
 * the ports from the child's output, and Standins::stop last, as the requests are read from the
 * log after the child has ended. The host's output and data folder are named relative to the
 * working folder.
 */
#include "Programs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {

// Killing alone would leave a zombie, so the child is also reaped, within a bounded time.
Process::~Process() {
    if (pid_ > 0) {
        signal(SIGKILL);
        int code = 0;
        wait(code, std::chrono::seconds(30));
    }
    if (out_ >= 0) ::close(out_);
}

bool Process::start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    const std::string& outputFile, const std::string& errorFile) {
    int pipeFds[2] = {-1, -1};
    // The pipe is made only when no output file was given.
    if (outputFile.empty() && ::pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFile.empty()) {
        // The child performs these actions in the order added: the write end must be copied to
        // standard output before both original ends are closed.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        if (!errorFile.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                             O_WRONLY | O_CREAT | O_APPEND, 0644);
    } else {
        // The file is appended to, so text of an earlier run stays unless forgetEarlierRuns
        // removed it.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        // Sharing one open file keeps both outputs at one write position, so neither overwrites
        // the other.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // A program reads the first entry of a name: an inherited one would hide the one given.
    auto named = [](const std::string& entry) { return entry.substr(0, entry.find('=') + 1); };
    // Names are compared with their '=', so a given "LANG=C" replaces "LANG=en" but leaves
    // "LANGUAGE=en" alone.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string inherited = *e;
        bool replaced = false;
        for (const std::string& given : env) replaced = replaced || named(given) == named(inherited);
        if (!replaced) environment.push_back(inherited);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    // Pointers are taken once the vector is complete, because its growth could move the strings.
    std::vector<char*> envp;
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    // The result is an error number, zero on success; argv[0] is used as a path, without a search.
    const int failed = posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, readLine would never see the end of the output.
    if (outputFile.empty()) {
        ::close(pipeFds[1]);
        out_ = pipeFds[0];
    }
    if (failed) {
        pid_ = -1;
        return false;
    }
    return true;
}

// Buffered lines go out first, even after the pipe has ended; a last piece without a newline is
// not returned.
bool Process::readLine(std::string& line, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return true;
        }
        if (out_ < 0) return false;
        // The time left is worked out anew each round, so output without a newline does not extend
        // the limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{out_, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, and the deadline above decides.
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) {
            ::close(out_);
            out_ = -1;
            continue;
        }
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

bool Process::wait(int& code, std::chrono::milliseconds limit) {
    if (pid_ <= 0) return false;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // The system may reuse the number after the reaping, so it is forgotten and signal()
            // cannot reach another process.
            pid_ = -1;
            // An exit with 3 gives 3; a death by SIGKILL gives -9.
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            return true;
        }
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void Process::signal(int sig) {
    // The guard matters: kill with -1 would signal every process this user may signal.
    if (pid_ > 0) ::kill(pid_, sig);
}

Standins::~Standins() {
    if (process_.running()) stop();
}

bool Standins::start(const std::string& requestLog, const std::vector<std::string>& flags) {
    log_ = requestLog;
    std::vector<std::string> argv = {FARM_STANDINS_PROGRAM,
                                     "--config-port",
                                     "0",
                                     "--assets",
                                     FARM_TEST_ASSETS,
                                     "--farm",
                                     std::string(FARM_TEST_ASSETS) + "/standin/farm.json",
                                     "--request-log",
                                     requestLog};
    // The caller's flags follow the defaults.
    argv.insert(argv.end(), flags.begin(), flags.end());
    if (!process_.start(argv, {}, "", kErrorFile)) return false;
    // "farm_standins: configuration http://127.0.0.1:PORT/config, game ..."
    std::string line;
    // The limit holds for each line, not for the whole start.
    while (process_.readLine(line, std::chrono::seconds(60))) {
        const size_t at = line.find("configuration http://127.0.0.1:");
        if (at == std::string::npos) continue;
        // atoi stops at the slash, so "8080/config" gives 8080; without digits it gives 0, which
        // start reports as failure.
        configPort_ = std::atoi(line.c_str() + at + std::strlen("configuration http://127.0.0.1:"));
        const size_t game = line.find("game 127.0.0.1:");
        if (game != std::string::npos)
            gamePort_ = std::atoi(line.c_str() + game + std::strlen("game 127.0.0.1:"));
        return configPort_ > 0;
    }
    return false;
}

std::vector<Request> Standins::stop() {
    std::vector<Request> out;
    process_.signal(SIGTERM);
    int code = 0;
    // The request log is written at the stop; a loaded machine can take long to get there.
    if (!process_.wait(code, std::chrono::seconds(180))) {
        ADD_FAILURE() << "the stand-ins did not stop within 180 s of the stop signal: no requests to look at";
        return out;
    }
    // A bad exit code fails the test, yet the requests are still read and returned.
    if (code != 0) ADD_FAILURE() << "the stand-ins ended with " << code;
    std::istringstream complaints(readFile(kErrorFile));
    for (std::string line; std::getline(complaints, line);)
        if (line.rfind("farm_standins: ", 0) == 0) ADD_FAILURE() << "the stand-ins said: " << line;
    std::ifstream in(log_);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Request r;
        std::string hex;
        // A line holds connection, command and an optional hex body; one without the two numbers
        // is skipped.
        if (!(words >> r.connection >> r.command)) continue;
        words >> hex;
        // Two digits make one byte: "0a1f" gives 10 and 31, and an odd last digit is dropped.
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            r.body.push_back(static_cast<unsigned char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
        out.push_back(std::move(r));
    }
    return out;
}

// Returns -1001 when the host could not be started, apart from -1000 for a run over its limit.
int runHost(const std::vector<std::string>& args, const std::vector<std::string>& env,
            std::chrono::seconds limit, Market market) {
    std::vector<std::string> argv = {market == Market::Home ? FARM_HOME_HOST_PROGRAM : FARM_HOST_PROGRAM,
                                     "--assets", FARM_TEST_ASSETS, "--data", "data"};
    argv.insert(argv.end(), args.begin(), args.end());
    Process host;
    if (!host.start(argv, env, "host.out")) return -1001;
    int code = 0;
    if (host.wait(code, limit)) return code;
    host.signal(SIGKILL);
    host.wait(code, std::chrono::seconds(30));
    return -1000;
}

void forgetEarlierRuns() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (const char* left : {"data", "host.log", "host.out", "requests.log", Standins::kErrorFile, "x.out"})
        fs::remove_all(left, ignored);
    // The extension of "refused.png.nodes" is ".nodes", so both endings are looked for.
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".nodes")
            fs::remove(entry.path(), ignored);
}

std::vector<int> commandsOf(const std::vector<Request>& requests) {
    std::vector<int> out;
    for (const Request& r : requests) out.push_back(r.command);
    return out;
}

// A file that cannot be opened gives an empty string, so a search in it finds nothing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace e2e
