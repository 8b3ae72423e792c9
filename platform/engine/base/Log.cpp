/*
 * Formats a printf-style message into one line and hands it to the installed sink, or to standard
 * error when there is none. Every logging function ends in emit, where one mutex covers both the
 * sink and the delivery, so lines from different threads do not mix.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

void emit(LogLevel level, const char* tag, const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up its va_list, and args is needed again for the real pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        // The count leaves out the terminator, hence the extra byte in the buffer. A message of
        // 20000 characters is cut to 16384.
        const size_t length = std::min(static_cast<size_t>(n), kMaxLogLine);
        std::vector<char> buf(length + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), length);
    }
    // Taken after formatting to keep the lock short. The sink runs while it is held, so a sink
    // must not log or call setLogSink: std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(level, tag ? tag : "", line);
    } else {
        std::fprintf(stderr, "[%s] %s\n", tag ? tag : "", line.c_str());
    }
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Debug, "engine", format, args);
    va_end(args);
}

void logLevel(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(level, tag, format, args);
    va_end(args);
}

void assertLog(bool condition, const char* what, const char* file, const char* function, int line) {
    if (condition) return;
    if (function) {
        logLevel(LogLevel::Error, "assert", "%s (%s, %s:%d)", what ? what : "", function, file ? file : "?",
                 line);
    } else {
        logLevel(LogLevel::Error, "assert", "%s (%s:%d)", what ? what : "", file ? file : "?", line);
    }
}

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

}  // namespace eng
