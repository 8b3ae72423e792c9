/*
 * Answers the stand's lock commands from one set of fields guarded by a mutex. A handler
 * registered by install reads its request, takes the mutex, decides on lockState and the stored
 * hashes, and replies only after the mutex is released. Changes of the lock state or the wait's
 * end go through publish, which copies them into the server state's "standLock" section. Passwords
 * and answers are compared as salted hashes, so the salt has to exist before the first hash and
 * stay the same afterwards.
 */
#include "server/standin/StandLockScenario.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "server/standin/StateJson.h"

namespace standin {

namespace {

constexpr int kHashRounds = 10000;

// Writes two lowercase digits per byte, high half first: the byte 0xAB gives "ab", so a 32-byte
// digest becomes 64 characters.
std::string hex(const unsigned char* bytes, size_t n) {
    static const char* const digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

// PBKDF2 with SHA-256 over the text. The salt goes in as its stored characters, not decoded back
// to bytes, so the string that is saved and restored gives the same hash again. A failed
// derivation returns an empty string, which matches treats as no match.
std::string StandLockScenario::hashOf(const std::string& text) const {
    unsigned char digest[32];
    if (PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kHashRounds, EVP_sha256(), sizeof digest, digest) != 1)
        return "";
    return hex(digest, sizeof digest);
}

bool StandLockScenario::matches(const std::string& text, const std::string& hash) const {
    const std::string computed = hashOf(text);
    // A stored hash can itself be empty, so without the first test a failed derivation would
    // compare equal to it.
    return !computed.empty() && computed == hash;
}

void StandLockScenario::setPassword(const std::string& password) {
    // The salt is made once and then kept, also when the password changes: answerHash was made
    // with the same salt and would no longer match under a new one.
    if (salt.empty()) {
        unsigned char bytes[16];
        if (RAND_bytes(bytes, sizeof bytes) == 1) salt = hex(bytes, sizeof bytes);
        if (salt.empty()) salt = "stand";
    }
    pass = password;
    passHash = hashOf(password);
}

// Before install there is no server, so setLock only fills the fields and install publishes them
// later. The section is edited while the state's own lock is held, which is taken after the
// scenario's mutex.
void StandLockScenario::publish() {
    if (!server) return;
    ServerState& state = server->state();
    ServerState::Lock held = state.hold();
    rapidjson::Value& kept = state.section("standLock");
    json::setNum(kept, "state", lockState, state.alloc());
    json::setNum(kept, "waitEnd", wait, state.alloc());
    state.changed();
}

void StandLockScenario::setLock(const std::string& password, int number, const std::string& answerText,
                                State state) {
    std::lock_guard<std::mutex> lock(mutex);
    // Must come before the answer is hashed, because it creates the salt that hash uses.
    setPassword(password);
    question = number;
    answerHash = hashOf(answerText);
    lockState = state;
    wait = 0;
    publish();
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

void StandLockScenario::install(GameServerStandin& installed) {
    {
        // The block ends the lock before the handlers are registered, as those take the same mutex
        // when they run.
        std::lock_guard<std::mutex> lock(mutex);
        server = &installed;
        publish();
    }
    // From here the name means the installed server instead of the member pointer, and the
    // handlers that need the clock capture it.
    GameServerStandin& server = installed;
    // The lock outlives a restart as its state and the secrets' hashes.
    server.state().keep("standLock", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                                          std::lock_guard<std::mutex> lock(mutex);
                                          out.SetObject();
                                          json::setNum(out, "state", lockState, a);
                                          json::setNum(out, "question", question, a);
                                          json::setNum(out, "waitEnd", wait, a);
                                          json::setStr(out, "salt", salt, a);
                                          json::setStr(out, "passwordHash", passHash, a);
                                          json::setStr(out, "answerHash", answerHash, a);
                                      },
                                      [this](const rapidjson::Value& saved) {
                                          std::lock_guard<std::mutex> lock(mutex);
                                          // A missing number reads as 0, so a record without
                                          // "state" restores as kNone. The plain password is not
                                          // in the record and is not restored.
                                          lockState = static_cast<State>(json::num(saved, "state"));
                                          question = static_cast<int>(json::num(saved, "question"));
                                          wait = json::num(saved, "waitEnd");
                                          salt = json::str(saved, "salt");
                                          passHash = json::str(saved, "passwordHash");
                                          answerHash = json::str(saved, "answerHash");
                                          publish();
                                      }});
    server.on(1060, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string password = in.text();
        const int number = in.u8();
        const std::string answerText = in.text();
        std::unique_lock<std::mutex> lock(mutex);
        // The body is judged after its three fields were read, and a lock can only be made where
        // none exists: a second 1060 is refused and leaves the first password in place.
        const bool made = in.ok() && lockState == kNone;
        if (made) {
            setPassword(password);
            question = number;
            answerHash = hashOf(answerText);
            lockState = kLocked;
            publish();
        }
        lock.unlock();
        answer(s, r, made ? 0 : kRefused);
    });
    // Opening and clearing take the password.
    for (int command : {1061, 1062}) {
        // The password works in kLocked, kOpened and kWaiting alike; only kNone is refused, before
        // the password is looked at. 1061 leads to kOpened, while 1062 removes the lock.
        server.on(command, [this, command](FrameServer& s, const Request& r) {
            WireReader in(r.body);
            const std::string password = in.text();
            std::unique_lock<std::mutex> lock(mutex);
            int error = 0;
            if (lockState == kNone)
                error = kRefused;
            else if (!in.ok() || !matches(password, passHash))
                error = kWrongPassword;
            else
                lockState = command == 1061 ? kOpened : kNone;
            publish();
            lock.unlock();
            answer(s, r, error);
        });
    }
    server.on(1063, [this, &server](FrameServer& s, const Request& r) {
        std::unique_lock<std::mutex> lock(mutex);
        const bool started = lockState != kNone;
        if (started) {
            lockState = kWaiting;
            // Asking again while waiting starts the wait anew from the current clock. At second
            // 1000 with the default 86400 seconds the end is 87400.
            wait = server.now() + waitSeconds;
            publish();
        }
        // Copied under the mutex, since another request may change wait once it is released. A
        // refused request still carries the field, as 0.
        const long long end = wait;
        lock.unlock();
        s.reply(r, {1063, started ? 0 : kRefused, WireWriter().i64(started ? end : 0).bytes()});
    });
    // The new password comes first in the body and the old one second; only the old one is
    // checked. The question and its answer stay as they were.
    server.on(1064, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string newer = in.text();
        const std::string older = in.text();
        std::unique_lock<std::mutex> lock(mutex);
        int error = 0;
        if (lockState == kNone)
            error = kRefused;
        else if (!in.ok() || !matches(older, passHash))
            error = kWrongPassword;
        else
            setPassword(newer);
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
            // A different question number counts as a wrong answer, even if the text is right.
            error = kRefused;
        } else if (!in.ok() || number != question || !matches(answerText, answerHash)) {
            error = kWrongAnswer;
        } else {
            lockState = kNone;
            wait = 0;
            publish();
        }
        lock.unlock();
        answer(s, r, error);
    });
    server.on(1066, [this, &server](FrameServer& s, const Request& r) {
        std::unique_lock<std::mutex> lock(mutex);
        // The end second itself counts as over: with an end of 87400 the request is refused at
        // 87399 and granted at 87400. The state is tested too because 1061 and 1062 leave wait as
        // it is.
        const bool over = lockState == kWaiting && wait > 0 && wait <= server.now();
        if (over) {
            lockState = kNone;
            wait = 0;
            publish();
        }
        lock.unlock();
        answer(s, r, over ? 0 : kRefused);
    });
}

}  // namespace standin
