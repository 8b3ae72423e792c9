// Any bytes as a scrambled text file on disk: the reader never reads past the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Utility/Utility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_scrambled_file_" + std::to_string(getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::string out;
    bool read = Utility::getEncrypteTextFileData(out, path.c_str());
    std::remove(path.c_str());
    if (read && out.size() + 2 > size) __builtin_trap();
    return 0;
}
