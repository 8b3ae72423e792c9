// screen_check PNG...: the screen check of the end-to-end tests over screenshots taken by hand
// (`scripts/run --touch`, F12 in the window), each with its node tree beside it (PNG.nodes).
// Prints each fault and exits 1 when there is one.
#include <cstdio>
#include <set>
#include <string>

#include "Screens.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_check PNG...\n");
        return 2;
    }
    const std::set<std::string> labelled = e2e::labelledFrames();
    int faults = 0;
    for (int i = 1; i < argc; ++i)
        for (const std::string& fault : e2e::screenFaults(argv[i], labelled)) {
            std::printf("%s: %s\n", argv[i], fault.c_str());
            ++faults;
        }
    return faults ? 1 : 0;
}
