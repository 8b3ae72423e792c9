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

// The limit of every wait for another thread, in the machine's time: generous, so that a machine
// loaded at twice its processors only makes a wait longer and never fails it. It is a safety net: a
// wait ends on its condition.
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

// Steps frames until the condition holds (checked before each frame), giving the other threads a
// moment between frames; false once the time limit passed without it. A frame is the engine's step of
// 0.025 s, or what `frame` does (a fixture that also runs the world or the session). The bound is the
// machine's time, never a count of frames: a starved server thread answers after more frames, not
// never. A test that checks how much game time the wait takes counts the frames itself (stepWithin).
inline bool stepUntil(const std::function<bool()>& done, const std::function<void()>& frame = nullptr,
                      int timeoutMs = kWaitLimitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (frame) {
            frame();
        } else {
            director()->step(0.025f);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// Steps at most `frames` frames until the condition holds: for a test whose check is the game time
// the game takes to get there by its own frames (an animation, a timer), with no other thread in the
// condition. A wait on another thread is stepUntil's, bounded by time.
inline bool stepWithin(int frames, const std::function<bool()>& done,
                       const std::function<void()>& frame = nullptr) {
    for (int i = 0; i < frames && !done(); ++i) {
        if (frame) {
            frame();
        } else {
            director()->step(0.025f);
        }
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
