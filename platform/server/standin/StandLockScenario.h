#pragma once
// The stand-in game server's password lock of the own road-side stand (1060 to 1066): it keeps the
// password and the answer to the secret question as salted hashes only, checks every password (84 when
// wrong) and answer (85), starts the forgotten-password wait on the server's clock and ends it once it
// is over. The lock's state is kept with the server state, whose player information reports it.
#include <mutex>
#include <string>

#include "server/standin/GameServerStandin.h"

namespace standin {

class StandLockScenario {
  public:
    static constexpr int kWrongPassword = 84;
    static constexpr int kWrongAnswer = 85;
    // A command that does not fit the lock's state (no lock to open, a wait not over yet).
    static constexpr int kRefused = 1;

    enum State { kNone = 0, kLocked = 1, kOpened = 2, kWaiting = 3 };

    // Registers the commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    // A lock made before the test, as if the player had created it earlier.
    void setLock(const std::string& password, int question, const std::string& answer, State state = kLocked);
    // Seconds the forgotten-password wait lasts on the server's clock.
    void setWaitSeconds(long long seconds);
    State state() const;
    // The password last set in this run (none is kept once the server restarts: only its hash is).
    std::string password() const;
    long long waitEnd() const;

  private:
    void answer(FrameServer& s, const Request& r, int error);
    // Under the lock: a secret's hash with the lock's salt, and whether a text is the secret.
    std::string hashOf(const std::string& text) const;
    bool matches(const std::string& text, const std::string& hash) const;
    // Under the lock: the state the player information reports, written to the server's state.
    void publish();
    void setPassword(const std::string& password);

    mutable std::mutex mutex;
    GameServerStandin* server = nullptr;
    State lockState = kNone;
    std::string pass;
    std::string passHash;
    int question = 0;
    std::string answerHash;
    std::string salt;
    long long waitSeconds = 86400;
    long long wait = 0;
};

}  // namespace standin
