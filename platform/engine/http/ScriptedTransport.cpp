/*
 * Plays back scripted answers in place of network transfers. perform records the URL and copies
 * the matching rule under the mutex, then works on that copy with the lock released, so a delayed
 * answer does not block a thread that adds rules or reads the log.
 */
#include "engine/http/ScriptedTransport.h"

#include <chrono>
#include <thread>

#include "engine/http/CurlTransport.h"

namespace eng {

void ScriptedTransport::answer(const std::string& urlPrefix, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Rules are searched in the order they were added, so a longer, more specific prefix has to be
    // added before a shorter one that also matches.
    rules_.emplace_back(urlPrefix, std::move(answer));
}

void ScriptedTransport::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.clear();
    performed_.clear();
}

std::vector<std::string> ScriptedTransport::performed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return performed_;
}

void ScriptedTransport::perform(Exchange& ex) {
    Answer found;
    bool matched = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any check, so refused and unmatched URLs appear in the log as well.
        performed_.push_back(ex.url);
        for (const auto& rule : rules_) {
            if (ex.url.compare(0, rule.first.size(), rule.first) == 0) {
                found = rule.second;
                matched = true;
                break;
            }
        }
    }
    ex.answer.clear();
    ex.completed = false;
    ex.status = 0;
    // The same refusals as the real transport, so tests see what the game would.
    if (!CurlTransport::isAllowedScheme(ex.url)) {
        ex.error = CurlTransport::kRefusedScheme;
        return;
    }
    if (!matched) {
        ex.error = "no scripted answer for " + ex.url;
        return;
    }
    // The delay comes before a scripted failure too, so slow failures can be played.
    if (found.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(found.delayMs));
    if (!found.failure.empty()) {
        ex.error = found.failure;
        return;
    }
    // As in the real transport, a body of exactly the cap passes and a cap of 0 means none.
    if (ex.maxBytes && found.body.size() > ex.maxBytes) {
        ex.error = CurlTransport::tooLargeError(ex.maxBytes);
        return;
    }
    ex.completed = true;
    ex.status = found.status;
    ex.answer.assign(found.body.begin(), found.body.end());
}

}  // namespace eng
