/*
 * Reads the arguments once from left to right into the option fields, where a repeated flag
 * overwrites its earlier value. Parsing stops at the first bad argument, and the fields set before
 * it keep their new values. An empty data folder is left empty here; the default is worked out
 * separately.
 */
#include "HostOptions.h"

#include <cstdlib>
#include <cstring>

namespace {

// The whole text must be one number, so "12s" is refused, as are negative values and NaN. The
// result may be written even on refusal, so callers use it only after true.
bool toNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && out >= 0;
}

}  // namespace

const char* HostOptions::usage() {
    return "usage: farm [--assets DIR] [--data DIR] [--size WxH] [--seconds S | --frames N] [--realtime]\n"
           "            [--screenshot FILE] [--log FILE] [--background-at S] [--foreground-at S] "
           "[--no-standins]\n"
           "            [--window] [--touch FILE] [--config-port N] [--layout FILE]\n";
}

// A variable that is set but empty counts as unset. With neither variable the folder is
// /tmp/.local/share/farm.
std::string HostOptions::defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/farm";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/share/farm";
}

bool HostOptions::parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i onto the value, so the loop goes on with the argument after it. The value is
        // taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](double& out) {
            std::string text;
            if (!value(text)) return false;
            if (!toNumber(text, out)) {
                error = flag + ": not a number: " + text;
                return false;
            }
            return true;
        };
        double n = 0;
        std::string text;
        if (flag == "--assets") {
            if (!value(assets)) return false;
        } else if (flag == "--data") {
            if (!value(data)) return false;
        } else if (flag == "--size") {
            if (!value(text)) return false;
            unsigned w = 0, h = 0;
            char extra = 0;
            // The third conversion catches trailing text: "960x640" fills two fields and passes,
            // "960x640p" fills three and is refused.
            if (std::sscanf(text.c_str(), "%ux%u%c", &w, &h, &extra) != 2 || w == 0 || h == 0 || w > 16384 ||
                h > 16384) {
                error = "--size wants WxH, e.g. 960x640: " + text;
                return false;
            }
            width = static_cast<float>(w);
            height = static_cast<float>(h);
        } else if (flag == "--seconds") {
            if (!number(n)) return false;
            seconds = n;
        } else if (flag == "--frames") {
            if (!number(n)) return false;
            // A fraction is cut off: 10.7 gives 10 frames.
            frames = static_cast<long>(n);
        } else if (flag == "--realtime") {
            realtime = true;
        } else if (flag == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (flag == "--log") {
            if (!value(logFile)) return false;
        } else if (flag == "--background-at") {
            if (!number(n)) return false;
            backgroundAt = n;
        } else if (flag == "--foreground-at") {
            if (!number(n)) return false;
            foregroundAt = n;
        } else if (flag == "--no-standins") {
            startStandins = false;
        } else if (flag == "--window") {
            window = true;
        } else if (flag == "--touch") {
            if (!value(touchScript)) return false;
        } else if (flag == "--layout") {
            if (!value(layout)) return false;
        } else if (flag == "--config-port") {
            if (!number(n)) return false;
            // The range is tested first, so the cast only sees values that fit an int; it then
            // refuses fractions such as 8080.5.
            if (n < 1 || n > 65535 || n != static_cast<int>(n)) {
                error = "--config-port wants a port number: " + args[i];
                return false;
            }
            configPort = static_cast<int>(n);
        } else {
            error = "unknown option: " + flag;
            return false;
        }
    }
    // Tested after the loop, so the order of the two flags does not matter. It asks whether each
    // was given, not its value: a zero counts too.
    if (seconds && frames) {
        error = "--seconds and --frames exclude each other";
        return false;
    }
    return true;
}
