#include "server/standin/StandLockScenario.h"

namespace standin {

void StandLockScenario::setLock(const std::string& password, int number, const std::string& answerText,
                                State state) {
    std::lock_guard<std::mutex> lock(mutex);
    pass = password;
    question = number;
    secret = answerText;
    lockState = state;
    wait = 0;
}

void StandLockScenario::setWaitSeconds(long long seconds) {
    std::lock_guard<std::mutex> lock(mutex);
    waitSeconds = seconds;
}

StandLockScenario::State StandLockScenario::state() const {
    std::lock_guard<std::mutex> lock(mutex);
    return lockState;
}

std::string StandLockScenario::password() const {
    std::lock_guard<std::mutex> lock(mutex);
    return pass;
}

long long StandLockScenario::waitEnd() const {
    std::lock_guard<std::mutex> lock(mutex);
    return wait;
}

void StandLockScenario::answer(FrameServer& s, const Request& r, int error) {
    s.reply(r, {r.commandId, error, {}});
}

void StandLockScenario::install(GameServerStandin& server) {
    server.on(1060, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string password = in.text();
        const int number = in.u8();
        const std::string answerText = in.text();
        std::unique_lock<std::mutex> lock(mutex);
        const bool made = in.ok() && lockState == kNone;
        if (made) {
            pass = password;
            question = number;
            secret = answerText;
            lockState = kLocked;
        }
        lock.unlock();
        answer(s, r, made ? 0 : kRefused);
    });
    // Opening and clearing take the password.
    for (int command : {1061, 1062}) {
        server.on(command, [this, command](FrameServer& s, const Request& r) {
            WireReader in(r.body);
            const std::string password = in.text();
            std::unique_lock<std::mutex> lock(mutex);
            int error = 0;
            if (lockState == kNone)
                error = kRefused;
            else if (!in.ok() || password != pass)
                error = kWrongPassword;
            else
                lockState = command == 1061 ? kOpened : kNone;
            lock.unlock();
            answer(s, r, error);
        });
    }
    server.on(1063, [this, &server](FrameServer& s, const Request& r) {
        std::unique_lock<std::mutex> lock(mutex);
        const bool started = lockState != kNone;
        if (started) {
            lockState = kWaiting;
            wait = server.now() + waitSeconds;
        }
        const long long end = wait;
        lock.unlock();
        s.reply(r, {1063, started ? 0 : kRefused, WireWriter().i64(started ? end : 0).bytes()});
    });
    server.on(1064, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string newer = in.text();
        const std::string older = in.text();
        std::unique_lock<std::mutex> lock(mutex);
        int error = 0;
        if (lockState == kNone)
            error = kRefused;
        else if (!in.ok() || older != pass)
            error = kWrongPassword;
        else
            pass = newer;
        lock.unlock();
        answer(s, r, error);
    });
    server.on(1065, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int number = in.u8();
        const std::string answerText = in.text();
        std::unique_lock<std::mutex> lock(mutex);
        int error = 0;
        if (lockState == kNone) {
            error = kRefused;
        } else if (!in.ok() || number != question || answerText != secret) {
            error = kWrongAnswer;
        } else {
            lockState = kNone;
            wait = 0;
        }
        lock.unlock();
        answer(s, r, error);
    });
    server.on(1066, [this, &server](FrameServer& s, const Request& r) {
        std::unique_lock<std::mutex> lock(mutex);
        const bool over = lockState == kWaiting && wait > 0 && wait <= server.now();
        if (over) {
            lockState = kNone;
            wait = 0;
        }
        lock.unlock();
        answer(s, r, over ? 0 : kRefused);
    });
}

}  // namespace standin
