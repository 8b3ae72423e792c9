#pragma once
// The desktop host's command line.
#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    std::string assets = "assets";
    std::string data;  // empty: the per-user default folder
    float width = 960;
    float height = 640;
    std::optional<double> seconds;
    std::optional<long> frames;
    bool realtime = false;
    std::string screenshot;
    std::string logFile;
    std::optional<double> backgroundAt;
    std::optional<double> foregroundAt;
    bool startStandins = true;
    bool window = false;
    std::string touchScript;
    // The configuration service's port instead of the package's (config.csv's linkRequest).
    std::optional<int> configPort;
    // A map layout file instead of the package's config/editMapConfig.csv (e.g. a season's).
    std::string layout;

    // Fills the options from the arguments (without the program name); on a bad argument returns
    // false with a message in `error`.
    bool parse(const std::vector<std::string>& args, std::string& error);
    // The folder for --data when none was given: $XDG_DATA_HOME/farm, else ~/.local/share/farm.
    static std::string defaultDataFolder();
    static const char* usage();
};
