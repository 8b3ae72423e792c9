#include "TouchScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/node/NodeQuery.h"
#include "engine/node/Scene.h"
#include "engine/touch/HostInput.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr const char* kTag = "touch";
// How long a tap-on waits for its figure to come under the finger before it taps all the same.
constexpr double kLookSeconds = 2.0;

bool number(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// The rest of the line after the command, without its leading blanks.
std::string rest(std::istringstream& in) {
    std::string text;
    std::getline(in, text);
    const size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? "" : text.substr(start);
}

eng::HostInput* input() {
    return eng::Director::getInstance()->getHostInput();
}

bool related(const eng::Node* a, const eng::Node* b) {
    for (const eng::Node* up = a; up; up = up->getParent())
        if (up == b) return true;
    for (const eng::Node* up = b; up; up = up->getParent())
        if (up == a) return true;
    return false;
}

// What the node and its shown descendants draw, in world space; empty if nothing.
bool drawnBox(const eng::Node* node, eng::Rect& box, bool& any) {
    if (!node->isVisible()) return any;
    const eng::Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0) {
        const eng::Point a = node->convertToWorldSpace(eng::Point(0, 0));
        const eng::Point b = node->convertToWorldSpace(eng::Point(size.width, size.height));
        const eng::Rect own(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                            std::fabs(b.y - a.y));
        box = any ? box.unionWithRect(own) : own;
        any = true;
    }
    for (const eng::Node* child : node->getChildren()) drawnBox(child, box, any);
    return any;
}

// Points spread over the box, every eighth of its sides.
void addGrid(const eng::Rect& box, std::vector<eng::Point>& points) {
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j)
            points.emplace_back(box.getMinX() + box.size.width * static_cast<float>(i) / kSteps,
                                box.getMinY() + box.size.height * static_cast<float>(j) / kSteps);
}

// Where a tap reaches the target, and what the game would give the touch at the point asked for
// instead (null: nothing, or it cannot say).
struct Reach {
    std::optional<eng::Point> point;
    const eng::Node* inFront = nullptr;
};

// The point asked for, unless the game says the touch would act on something else there (a dog
// walking in front of the building) or on nothing (a visitor walking in front, who takes the touch
// and does nothing with it, or a figure whose pose leaves the point); then the nearest point of the
// target's picture that reaches it, as a player taps past them. The picture is what the target draws
// and where the game's own hit test finds it: a figure drawn by an animation has no content size.
// No point when none reaches it; the point asked for when the game cannot say.
Reach reachablePoint(const eng::Node* target, const eng::Point& at) {
    eng::Application* app = eng::Application::getInstance();
    if (!app) return {at};
    Reach reach;
    const eng::Node* picked = app->touchTargetAt(at);
    if (picked && related(picked, target)) return {at};
    reach.inFront = picked;
    std::vector<eng::Point> candidates;
    eng::Rect box;
    bool any = false;
    if (drawnBox(target, box, any)) addGrid(box, candidates);
    if (app->touchAreaOf(target, box)) addGrid(box, candidates);
    std::stable_sort(candidates.begin(), candidates.end(), [&](const eng::Point& p, const eng::Point& q) {
        return p.distance(at) < q.distance(at);
    });
    for (const eng::Point& p : candidates) {
        const eng::Node* there = app->touchTargetAt(p);
        if (there && related(there, target)) {
            reach.point = p;
            break;
        }
    }
    return reach;
}

eng::Point gl(float x, float y) {
    return eng::HostInput::pixelToGL(eng::Point(x, y));
}

}  // namespace

bool TouchScript::parse(const std::string& text, std::string& error) {
    lines_.clear();
    std::istringstream file(text);
    std::string raw;
    for (int number_ = 1; std::getline(file, raw); ++number_) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const size_t start = raw.find_first_not_of(" \t");
        if (start == std::string::npos || raw[start] == '#') continue;
        std::istringstream in(raw);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number_) + ": " + why + ": " + raw;
            lines_.clear();
            return false;
        };
        Line line;
        line.number = number_;
        std::string command;
        if (!number(in, line.time) || line.time < 0) return fail("a line starts with its time in seconds");
        if (!lines_.empty() && line.time < lines_.back().time) return fail("times go backwards");
        if (!(in >> command)) return fail("no command");
        double v[5] = {0, 0, 0, 0, 0};
        if (command == "tap") {
            line.kind = Kind::Tap;
            if (!number(in, v[0]) || !number(in, v[1])) return fail("tap wants X Y");
        } else if (command == "tap-on") {
            line.kind = Kind::TapOn;
            if (!(in >> line.text)) return fail("tap-on wants CLASS [DX DY [WORD]]");
            std::string dx;
            if (in >> dx) {
                std::istringstream again(dx);
                if (!number(again, v[0]) || !number(in, v[1]))
                    return fail("tap-on wants CLASS [DX DY [WORD]]");
                in >> line.holding;
            }
        } else if (command == "drag") {
            line.kind = Kind::Drag;
            // Points X Y, two or more, then the seconds the finger takes over them.
            std::vector<double> numbers;
            bool allNumbers = true;
            for (std::string word; allNumbers && in >> word;) {
                std::istringstream one(word);
                double n = 0;
                allNumbers = number(one, n);
                numbers.push_back(n);
            }
            v[4] = 0.25;
            if (numbers.size() % 2 == 1) {
                v[4] = numbers.back();
                numbers.pop_back();
            }
            if (!allNumbers || numbers.size() < 4 || v[4] < 0)
                return fail("drag wants X0 Y0 X1 Y1 [X2 Y2 ...] [SECONDS]");
            for (size_t i = 0; i + 1 < numbers.size(); i += 2)
                line.path.emplace_back(static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1]));
            v[0] = numbers[0];
            v[1] = numbers[1];
            v[2] = numbers[numbers.size() - 2];
            v[3] = numbers.back();
        } else if (command == "tap-node") {
            line.kind = Kind::TapNode;
            line.text = rest(in);
            if (line.text.empty()) return fail("tap-node wants the text of a node");
        } else if (command == "back") {
            line.kind = Kind::Back;
        } else if (command == "background") {
            line.kind = Kind::Background;
        } else if (command == "foreground") {
            line.kind = Kind::Foreground;
        } else if (command == "text") {
            line.kind = Kind::Text;
            line.text = rest(in);
        } else if (command == "screenshot") {
            line.kind = Kind::Screenshot;
            line.text = rest(in);
            if (line.text.empty()) return fail("screenshot wants a file name");
        } else if (command == "wait") {
            line.kind = Kind::Wait;
            line.text = rest(in);
            if (line.text.empty()) return fail("wait wants the text of a log line");
        } else if (command == "quit") {
            line.kind = Kind::Quit;
        } else {
            return fail("unknown command \"" + command + "\"");
        }
        std::string extra;
        if (line.kind != Kind::Text && line.kind != Kind::Screenshot && line.kind != Kind::Wait &&
            line.kind != Kind::TapNode && (in >> extra))
            return fail("unexpected \"" + extra + "\"");
        line.x0 = static_cast<float>(v[0]);
        line.y0 = static_cast<float>(v[1]);
        line.x1 = static_cast<float>(v[2]);
        line.y1 = static_cast<float>(v[3]);
        line.duration = v[4];
        lines_.push_back(line);
    }
    return true;
}

bool TouchScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void TouchScript::noteLog(const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex_);
    logLines_.push_back(line);
}

bool TouchScript::seen(const std::string& text) {
    std::lock_guard<std::mutex> lock(logMutex_);
    for (size_t i = searchedFrom_; i < logLines_.size(); ++i) {
        if (logLines_[i].find(text) == std::string::npos) continue;
        // The next wait looks only at what came after this line; what is behind it is dropped.
        logLines_.erase(logLines_.begin(), logLines_.begin() + static_cast<long>(i) + 1);
        searchedFrom_ = 0;
        return true;
    }
    searchedFrom_ = logLines_.size();
    return false;
}

TouchScript::Status TouchScript::advance(double dt) {
    if (!failure_.empty()) return Status::Failed;
    if (seeking_) {
        if (!seek()) return Status::Failed;
        moveDrags();
        if (seeking_) {
            seekClock_ += dt;
            return Status::Running;
        }
    }
    if (settling_) {
        const Line& line = lines_[next_ - 1];
        eng::Application* app = eng::Application::getInstance();
        const eng::Node* screen = app ? app->unsettledScreen() : nullptr;
        if (screen && ++settleFrames_ < kSettleFrames) {
            moveDrags();
            return Status::Running;
        }
        if (screen)
            eng::logLevel(eng::LogLevel::Warn, kTag,
                          "line %d: %s still not standing after %d frames, pictured so", line.number,
                          screen->describe().c_str(), settleFrames_);
        settling_ = false;
        if (!capture(line)) return Status::Failed;
    }
    if (waiting_) {
        const Line& line = lines_[next_ - 1];
        if (seen(line.text)) {
            waiting_ = false;
            eng::logLevel(eng::LogLevel::Info, kTag, "line %d: saw \"%s\" at %.3f s", line.number,
                          line.text.c_str(), clock_);
        } else if (std::chrono::steady_clock::now() > waitDeadline_) {
            failure_ = "line " + std::to_string(line.number) + ": no log line with \"" + line.text +
                       "\" in " + std::to_string(waitLimit_.count() / 1000) + " s";
            return Status::Failed;
        } else {
            moveDrags();
            return Status::Running;
        }
    }
    while (next_ < lines_.size() && lines_[next_].time <= clock_ + 1e-9) {
        const Line& line = lines_[next_++];
        if (!run(line)) return Status::Failed;
        if (waiting_ || seeking_ || settling_) break;
    }
    moveDrags();
    const bool held = waiting_ || seeking_ || settling_;
    if (!held) clock_ += dt;
    return next_ >= lines_.size() && drags_.empty() && !held ? Status::Finished : Status::Running;
}

bool TouchScript::run(const Line& line) {
    eng::Director* director = eng::Director::getInstance();
    switch (line.kind) {
        case Kind::Tap:
            input()->tap(gl(line.x0, line.y0), nextId_++);
            break;
        case Kind::TapOn:
            seeking_ = true;
            pans_ = 0;
            lookFrom_ = unnamedSince_ = -1;
            behind_ = false;
            settleUntil_ = seekClock_;
            waitDeadline_ = std::chrono::steady_clock::now() + waitLimit_;
            return seek();
        case Kind::TapNode: {
            eng::Node* target = shownNodeDescribed(line.text);
            if (!target) {
                failure_ = "line " + std::to_string(line.number) + ": nothing shown is \"" + line.text + "\"";
                return false;
            }
            input()->tap(eng::HostInput::worldCenterOf(target), nextId_++);
            break;
        }
        case Kind::Drag: {
            const int id = nextId_++;
            input()->touchBegan(id, gl(line.x0, line.y0));
            drags_.push_back({id, line.path, clock_, line.duration, false});
            break;
        }
        case Kind::Back:
            input()->backKey();
            break;
        case Kind::Background:
        case Kind::Foreground: {
            // The phone's own transitions, as the host forwards them to the application.
            eng::Application* app = eng::Application::getInstance();
            if (!app) {
                failure_ = "line " + std::to_string(line.number) + ": no application to send it to";
                return false;
            }
            if (line.kind == Kind::Background)
                app->onEnterBackground();
            else
                app->onEnterForeground();
            break;
        }
        case Kind::Text:
            if (eng::EditBox* box = eng::EditBox::editing()) {
                box->commitEntry(line.text);
            } else {
                eng::logLevel(eng::LogLevel::Warn, kTag,
                              "line %d: no edit box is being edited; \"%s\" dropped", line.number,
                              line.text.c_str());
            }
            break;
        case Kind::Screenshot: {
            // A screen caught as it opens is drawn at part of its size, or at none: the picture waits
            // for the frame in which every screen on show stands, however late the frames came.
            eng::Application* app = eng::Application::getInstance();
            if (app && app->unsettledScreen()) {
                settling_ = true;
                settleFrames_ = 0;
                return true;
            }
            return capture(line);
        }
        case Kind::Wait:
            waiting_ = true;
            waitDeadline_ = std::chrono::steady_clock::now() + waitLimit_;
            if (seen(line.text)) waiting_ = false;
            break;
        case Kind::Quit:
            director->end();
            break;
    }
    return true;
}

bool TouchScript::capture(const Line& line) {
    eng::Director* director = eng::Director::getInstance();
    if (!director->captureFrame(line.text)) {
        failure_ = "line " + std::to_string(line.number) + ": cannot write " + line.text;
        return false;
    }
    std::ofstream(line.text + ".nodes") << eng::NodeQuery::dump(director->getRunningScene());
    eng::logLevel(eng::LogLevel::Info, kTag, "line %d: wrote %s", line.number, line.text.c_str());
    return true;
}

bool TouchScript::seek() {
    const Line& line = lines_[next_ - 1];
    for (const Drag& d : drags_)
        if (d.seek) return true;
    if (seekClock_ + 1e-9 < settleUntil_) return true;
    eng::Director* director = eng::Director::getInstance();
    eng::Node* found = nullptr;
    // The class as named, or its last part without its namespaces.
    const auto named = [&](const eng::Node* x) {
        const std::string type = eng::NodeQuery::typeName(x);
        const size_t colons = type.rfind("::");
        const bool ofClass =
            type == line.text || (colons != std::string::npos && type.substr(colons + 2) == line.text);
        return ofClass && (line.holding.empty() || x->describe().find(line.holding) != std::string::npos);
    };
    for (eng::Node* n : eng::NodeQuery::findAll(director->getRunningScene(), named)) {
        bool shown = true;
        for (const eng::Node* up = n; up && shown; up = up->getParent()) shown = up->isVisible();
        if (shown) {
            found = n;
            break;
        }
    }
    const auto fail = [&](const std::string& why) {
        failure_ = "line " + std::to_string(line.number) + ": " + why;
        return false;
    };
    if (!found) {
        if (std::chrono::steady_clock::now() > waitDeadline_)
            return fail("no shown " + line.text + " in " + std::to_string(waitLimit_.count() / 1000) + " s");
        return true;
    }
    // Frame pixels run down, GL points up.
    const eng::Point at = found->convertToWorldSpace(eng::Point(0, 0)) + eng::Point(line.x0, -line.y0);
    const eng::Size size = director->getVisibleSize();
    const eng::Point centre = director->getVisibleOrigin() + eng::Point(size.width / 2, size.height / 2);
    const eng::Point off = centre - at;
    // Near enough the middle to be clear of the HUD at the frame's edges.
    if (std::fabs(off.x) <= size.width * 0.3f && std::fabs(off.y) <= size.height * 0.3f) {
        // As a player looks before tapping: while the game would give the touch at every point of the
        // figure to something in front of it (a dog idling there), the tap waits for it to move on;
        // while it names nothing there, the tap waits a little for a walker to pass or the pose to
        // turn, then goes where asked, on a figure the game's pick does not know.
        const Reach reach = reachablePoint(found, at);
        if (!reach.point) {
            if (lookFrom_ < 0) lookFrom_ = seekClock_;
            if (reach.inFront) {
                if (!behind_)
                    eng::logLevel(eng::LogLevel::Info, kTag, "line %d: %s stands in front of %s", line.number,
                                  eng::NodeQuery::typeName(reach.inFront).c_str(), line.text.c_str());
                behind_ = true;
                unnamedSince_ = -1;
                if (std::chrono::steady_clock::now() > waitDeadline_)
                    return fail(line.text + " stayed behind " + eng::NodeQuery::typeName(reach.inFront) +
                                " for " + std::to_string(waitLimit_.count() / 1000) + " s");
                return true;
            }
            if (unnamedSince_ < 0) unnamedSince_ = seekClock_;
            if (seekClock_ + 1e-9 < unnamedSince_ + kLookSeconds) return true;
        }
        const eng::Point tapAt = reach.point.value_or(at);
        if (lookFrom_ >= 0)
            eng::logLevel(eng::LogLevel::Info, kTag,
                          reach.point ? "line %d: %s came under the finger after %.2f s"
                                      : "line %d: the game named no %s under the finger "
                                        "in %.2f s",
                          line.number, line.text.c_str(), seekClock_ - lookFrom_);
        lookFrom_ = unnamedSince_ = -1;
        behind_ = false;
        input()->tap(tapAt, nextId_++);
        seeking_ = false;
        if (tapAt.x != at.x || tapAt.y != at.y)
            eng::logLevel(eng::LogLevel::Info, kTag,
                          "line %d: tapped %s at (%.0f, %.0f), past what stands at (%.0f, %.0f)", line.number,
                          line.text.c_str(), tapAt.x, tapAt.y, at.x, at.y);
        else
            eng::logLevel(eng::LogLevel::Info, kTag, "line %d: tapped %s at (%.0f, %.0f)", line.number,
                          line.text.c_str(), at.x, at.y);
        return true;
    }
    // The map stops at its edges: a drag that moved nothing will not bring the node nearer. An
    // object by the map's edge is tapped where it stands, if that is on the frame.
    if (pans_ > 0 && std::fabs(at.x - lastX_) < 1 && std::fabs(at.y - lastY_) < 1) {
        const eng::Point origin = director->getVisibleOrigin();
        if (at.x >= origin.x && at.x <= origin.x + size.width && at.y >= origin.y &&
            at.y <= origin.y + size.height) {
            input()->tap(at, nextId_++);
            seeking_ = false;
            eng::logLevel(eng::LogLevel::Info, kTag, "line %d: tapped %s at (%.0f, %.0f) by the map's edge",
                          line.number, line.text.c_str(), at.x, at.y);
            return true;
        }
        return fail(line.text + " stays off the frame at (" + std::to_string(at.x) + ", " +
                    std::to_string(at.y) + ")");
    }
    if (pans_ >= 12) return fail(line.text + " not brought near in 12 drags");
    ++pans_;
    lastX_ = at.x;
    lastY_ = at.y;
    // A slow drag from the middle, at most a third of the frame, so that the map glides little.
    const float dx = std::max(-size.width / 3, std::min(size.width / 3, off.x));
    const float dy = std::max(-size.height / 3, std::min(size.height / 3, off.y));
    const int id = nextId_++;
    const eng::Point from = centre - eng::Point(dx, dy) * 0.5f;
    input()->touchBegan(id, from);
    drags_.push_back({id, {from, from + eng::Point(dx, dy)}, seekClock_, 0.6, true});
    settleUntil_ = seekClock_ + 0.6 + 1.0;
    return true;
}

void TouchScript::moveDrags() {
    for (auto it = drags_.begin(); it != drags_.end();) {
        // The clock adds up frame times, so the last frame may fall a rounding short of the end.
        const double now = it->seek ? seekClock_ : clock_;
        const double t = now - it->start + 1e-6 >= it->duration ? 1.0 : (now - it->start) / it->duration;
        const eng::Point at = pointAlong(it->path, static_cast<float>(t));
        const eng::Point point = it->seek ? at : gl(at.x, at.y);
        input()->touchMoved(it->id, point);
        if (t >= 1.0) {
            input()->touchEnded(it->id, point);
            it = drags_.erase(it);
        } else {
            ++it;
        }
    }
}

eng::Node* TouchScript::shownNodeDescribed(const std::string& text) {
    auto shown = [](const eng::Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    };
    const std::vector<eng::Node*> found =
        eng::NodeQuery::findAll(eng::Director::getInstance()->getRunningScene(), [&](const eng::Node* n) {
            const eng::Size& size = n->getContentSize();
            return size.width > 0 && size.height > 0 && n->describe().find(text) != std::string::npos &&
                   shown(n);
        });
    // Drawn last, so on top of the others.
    return found.empty() ? nullptr : found.back();
}

eng::Point TouchScript::pointAlong(const std::vector<eng::Point>& path, float t) {
    if (path.empty()) return eng::Point();
    // The finger keeps one speed over the whole path.
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += path[i].distance(path[i - 1]);
    float left = total * t;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = path[i].distance(path[i - 1]);
        if (left <= length && length > 0) return path[i - 1] + (path[i] - path[i - 1]) * (left / length);
        left -= length;
    }
    return path.back();
}
