#pragma once
// The stand-in game server's password lock of the own road-side stand (1060 to 1066): it keeps the
// password, the secret question and its answer, checks every password (84 when wrong) and answer (85),
// starts the forgotten-password wait on the server's clock and ends it once it is over.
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
    std::string password() const;
    long long waitEnd() const;

  private:
    void answer(FrameServer& s, const Request& r, int error);

    mutable std::mutex mutex;
    State lockState = kNone;
    std::string pass;
    int question = 0;
    std::string secret;
    long long waitSeconds = 86400;
    long long wait = 0;
};

}  // namespace standin
