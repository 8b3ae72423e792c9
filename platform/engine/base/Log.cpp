#include "engine/base/Log.h"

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
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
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

void assertLog(bool condition, const char* what, const char* file, int line) {
    if (condition) return;
    logLevel(LogLevel::Error, "assert", "%s (%s:%d)", what ? what : "", file ? file : "?", line);
}

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

}  // namespace eng
