#pragma once
// The engine's log: printf-style lines, safe from any thread. Tests can capture what was logged.
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLevel(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Lines longer than this are cut (a runaway format never floods the log or its sink).
constexpr size_t kMaxLogLine = 16 * 1024;

// A failed engine assertion logs the message with file, function and line, and continues; it never
// aborts the game.
void assertLog(bool condition, const char* what, const char* file, const char* function, int line);
inline void assertLog(bool condition, const char* what, const char* file, int line) {
    assertLog(condition, what, file, nullptr, line);
}

// Receives every finished line; null restores the default (standard error).
using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace eng

#define ENG_ASSERT(cond, msg) ::eng::assertLog(static_cast<bool>(cond), (msg), __FILE__, __func__, __LINE__)
