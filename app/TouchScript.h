#pragma once
// A timed script of player input for headless runs (`farm --touch FILE`), one command a line:
//
//   2.5 tap 480 320                  a finger down and up at a frame pixel (origin top-left)
//   3.0 tap-on SpinCarModel 0 -30    a finger on the first shown node of that class, moved by the
//                                    optional pixels from its origin (and, with a word after them,
//                                    whose description holds it: tap-on Machine 0 150 feed_mill);
//                                    first waits for the node and,
//                                    while it lies off the frame, drags the map towards it as a
//                                    player would (holding the script clock; fails after the wait
//                                    limit or when the map cannot bring it near); where the game
//                                    says the touch would act on something else or on nothing (a
//                                    dog or a visitor walking in front), taps the nearest point of
//                                    the node's picture (as drawn, or as the game's hit test finds
//                                    it) it reaches; where none does, waits while something the game
//                                    names stands in front (up to the wait limit), and up to 2 s of
//                                    game time while it names nothing, before it taps where asked
//   3.5 tap-node frame=btn.png       a tap on the middle of the shown node, drawn last, whose own
//                                    description (its frame, its text) holds the rest of the line
//   4.0 drag 100 200 300 400 0.5     down at the first point, moved every frame, up at the last;
//                                    more points between make a path (X0 Y0 X1 Y1 X2 Y2 ... SECONDS)
//   6.0 back                         the Android back key
//   6.2 background                   the app leaves the screen (home key); `foreground` brings it
//                                    back, as the phone reports both to the application
//   7.0 text hello                   the rest of the line, confirmed in the edit box being edited
//   8.0 screenshot farm.png          the frame as PNG, its node tree beside it (farm.png.nodes),
//                                    once every screen on show stands (holding the script clock,
//                                    at most kSettleFrames frames; logged when one never does)
//   9.0 wait cmd receive: 1001       holds the script clock until the log shows a line containing
//                                    the text (the game clock runs on); fails after the wait limit
//   9.5 quit                         ends the game through the director, as closing the window does
//
// Times are seconds on the script clock, which runs with the game's frames except while a wait
// holds it; lines run in file order once their time has come. Blank lines and lines starting with
// # are skipped.
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Point.h"

namespace eng {
class Node;
}  // namespace eng

class TouchScript {
  public:
    enum class Kind { Tap, TapOn, TapNode, Drag, Back, Background, Foreground, Text, Screenshot, Wait, Quit };
    struct Line {
        int number = 0;  // in the file, for messages
        double time = 0;
        Kind kind = Kind::Tap;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // a tap's point; a drag's first and last points
        std::vector<eng::Point> path;          // a drag's points, in pixels
        double duration = 0;
        std::string text;     // text, screenshot path, awaited log text, class to tap on
        std::string holding;  // what the description of the node to tap on holds
    };
    enum class Status { Running, Finished, Failed };
    // How many frames a screenshot waits for the screens on show to stand: their openings take a
    // fraction of a second.
    static constexpr int kSettleFrames = 120;

    // False with a message naming the line when the text is not a script.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    const std::vector<Line>& lines() const { return lines_; }

    // How long a wait may hold the script before it fails (real time: it waits for other processes).
    void setWaitLimit(std::chrono::milliseconds limit) { waitLimit_ = limit; }

    // Runs the lines due by now into the engine (the director's host input, the editing box, the
    // frame capture), then moves the script clock on by dt unless a wait holds it. Call once a
    // frame, before the director's step.
    Status advance(double dt);
    const std::string& failure() const { return failure_; }
    double clock() const { return clock_; }
    // A wait line holds the script for a line of the log: what it waits on is mostly a server's
    // answer, which comes in real time, so a fast run keeps the game's clock with the real one
    // meanwhile.
    bool waitingForLog() const { return waiting_; }

    // Every log line of the run, from any thread: what waits look for.
    void noteLog(const std::string& line);

  private:
    struct Drag {
        int id;
        std::vector<eng::Point> path;
        double start, duration;
        bool seek;  // a map drag of a tap-on, timed on its own clock and in GL points
    };
    bool run(const Line& line);
    bool capture(const Line& line);
    void moveDrags();
    static eng::Node* shownNodeDescribed(const std::string& text);
    // Where a finger that runs the path at one speed is at the fraction t of its time.
    static eng::Point pointAlong(const std::vector<eng::Point>& path, float t);
    bool seen(const std::string& text);
    bool seek();

    std::vector<Line> lines_;
    size_t next_ = 0;
    double clock_ = 0;
    std::vector<Drag> drags_;
    int nextId_ = 0;
    bool waiting_ = false;
    // A screenshot waiting for the screens on show to stand, and the frames it has waited.
    bool settling_ = false;
    int settleFrames_ = 0;
    // A tap-on looking for its node: the clock of its drags, the end of the map's glide after the
    // last one, how many it made, and where the node was before it.
    bool seeking_ = false;
    double seekClock_ = 0;
    double settleUntil_ = 0;
    // While the figure is not under the finger: since when, since when the game names nothing there
    // (the tap goes where asked after a while), and whether something stands in front of it.
    double lookFrom_ = -1, unnamedSince_ = -1;
    bool behind_ = false;
    int pans_ = 0;
    float lastX_ = 0, lastY_ = 0;
    std::chrono::steady_clock::time_point waitDeadline_;
    std::chrono::milliseconds waitLimit_{120000};
    std::string failure_;

    std::mutex logMutex_;
    std::vector<std::string> logLines_;
    size_t searchedFrom_ = 0;  // log lines before this one were looked at by an earlier wait
};
