#pragma once
// Loopback fixtures: a fresh engine per test, the stand-in servers on ephemeral ports, and bounded
// waits for the reader threads and the servers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Network/ClientListener.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "support/LogCapture.h"

namespace nettest {

using Bytes = std::vector<unsigned char>;

// The upper limit of every wait for another thread: generous, so that a loaded machine only makes a
// wait longer and never fails it.
constexpr int kWaitLimitMs = 120000;

// Waits for another thread to make the condition true; fails after the time limit.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitLimitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline eng::Director* director() {
    return eng::Director::getInstance();
}

// Steps frames until the condition holds (checked before each frame), giving the network a moment
// between frames. The frame limit stays: tests count on the game time such a wait can take. A frame is
// the engine's step of 0.025 s, or what `frame` does (a fixture that also runs the world or the session).
inline bool stepUntil(const std::function<bool()>& done, int maxFrames = 2000,
                      const std::function<void()>& frame = nullptr) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (frame) {
            frame();
        } else {
            director()->step(0.025f);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

// Steps n frames of the game's frame time.
inline void stepFrames(int n, float dt = 0.025f) {
    for (int i = 0; i < n; ++i) director()->step(dt);
}

struct Received {
    int command;
    int controller;
    Bytes payload;
};

// Records every socket event, in order.
class RecordingListener : public ClientListener {
  public:
    void onFinishConnect(bool ok) override { connects.push_back(ok); }
    void onDisconnected() override { ++disconnects; }
    void onReceived(CPacket* p) override {
        received.push_back(
            {p->getCommandId(), p->getControllerId(), Bytes(p->getData(), p->getData() + p->getCapacity())});
        if (onPacket) onPacket(p);
    }
    std::vector<bool> connects;
    int disconnects = 0;
    std::vector<Received> received;
    std::function<void(CPacket*)> onPacket;
};

// What a case leaves in the singletons is dropped after it, as at the game's exit: set by the test main
// of every program that links the singletons (support/TestMain.cpp); the network layer's own program
// has none.
inline void (*resetSingletons)() = nullptr;

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::Engine::reset(); }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        // As at the game's exit, so that the next test starts as a fresh process: the singletons
        // (social logins, feature managers, settings) keep no state of this one.
        if (resetSingletons) resetSingletons();
        eng::Engine::reset();
    }
};

}  // namespace nettest
