// A small stand-in for libFuzzer's main, used when the targets are built without clang.
// It runs every corpus file once, then a fixed number of deterministic mutations of them.
// Accepts the libFuzzer flags the project uses: -runs=N, -seed=N, -max_len=N, then files or folders.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// The target linked with this driver defines this entry point. The main function gathers the named
// paths into an in-memory corpus, passes each input to the target unchanged, then passes it
// mutated copies drawn from one seeded generator. A fault that ends the process also prevents the
// closing message, so that line means every call returned.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

void addFile(const std::string& path, std::vector<Bytes>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    // An empty file still becomes an input, of zero bytes.
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Walks folders recursively; a path that cannot be read is skipped silently.
void addPath(const std::string& path, std::vector<Bytes>& out) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return;
    if (!S_ISDIR(st.st_mode)) {
        addFile(path, out);
        return;
    }
    DIR* dir = opendir(path.c_str());
    if (!dir) return;
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) {
        // Skipping dot names leaves out hidden files and also "." and "..", which would make the
        // recursion loop.
        if (e->d_name[0] != '.') names.emplace_back(e->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());  // deterministic order across file systems
    for (const auto& n : names) addPath(path + "/" + n, out);
}

// Applies one to six random edits in place. On an empty input only the two inserting cases have an
// effect.
void mutate(Bytes& b, std::mt19937_64& rng, size_t maxLen) {
    static const uint8_t interesting[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0xfe, '<',
                                          '>',  '"',  '{',  '}',  '\n', ','};
    int ops = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < ops; ++i) {
        size_t n = b.size();
        switch (rng() % 8) {
            case 0:
                if (n) b[rng() % n] ^= static_cast<uint8_t>(1u << (rng() % 8));
                break;
            case 1:
                if (n) b[rng() % n] = static_cast<uint8_t>(rng());
                break;
            case 2:
                b.insert(b.begin() + (n ? rng() % (n + 1) : 0), static_cast<uint8_t>(rng()));
                break;
            case 3:
                if (n) {
                    // The length stops at the end: with n = 10 and at = 7 it is 1 to 3.
                    size_t at = rng() % n, len = 1 + rng() % std::min<size_t>(n - at, 16);
                    b.erase(b.begin() + at, b.begin() + at + len);
                }
                break;
            case 4:
                if (n) {
                    size_t at = rng() % n, len = 1 + rng() % std::min<size_t>(n - at, 32);
                    // Copied out first, since a vector cannot insert a range of its own elements.
                    Bytes piece(b.begin() + at, b.begin() + at + len);
                    b.insert(b.begin() + rng() % (b.size() + 1), piece.begin(), piece.end());
                }
                break;
            case 5:
                if (n) b.resize(rng() % n);
                break;
            case 6:
                b.insert(b.begin() + (n ? rng() % (n + 1) : 0), interesting[rng() % sizeof interesting]);
                break;
            default:
                if (n >= 4) {
                    // At most n - 4, so four bytes fit; memcpy allows any alignment.
                    size_t at = rng() % (n - 3);
                    uint32_t v = (rng() & 1) ? 0xffffffffu : static_cast<uint32_t>(rng() % 0x10000);
                    std::memcpy(&b[at], &v, 4);
                }
                break;
        }
    }
    // Edits can grow the input, so the limit is applied last.
    if (b.size() > maxLen) b.resize(maxLen);
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    unsigned long long seed = 1;
    size_t maxLen = 1 << 16;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A match at position 0 is a prefix test; the offset 6 below skips those characters.
        if (a.rfind("-runs=", 0) == 0)
            runs = std::atol(a.c_str() + 6);
        else if (a.rfind("-seed=", 0) == 0)
            seed = std::strtoull(a.c_str() + 6, nullptr, 10);
        else if (a.rfind("-max_len=", 0) == 0)
            maxLen = std::strtoul(a.c_str() + 9, nullptr, 10);
        else if (!a.empty() && a[0] == '-')
            continue;  // other libFuzzer flags do not apply here
        else
            addPath(a, corpus);
    }
    // Corpus files run at full length; maxLen limits only mutated inputs.
    for (const auto& c : corpus) LLVMFuzzerTestOneInput(c.data(), c.size());
    // Targets must accept a null pointer with size zero.
    LLVMFuzzerTestOneInput(nullptr, 0);

    std::mt19937_64 rng(seed);
    for (long r = 0; r < runs; ++r) {
        // Works on a copy, so mutations do not build up in the corpus.
        Bytes b = corpus.empty() ? Bytes() : corpus[rng() % corpus.size()];
        mutate(b, rng, maxLen);
        LLVMFuzzerTestOneInput(b.data(), b.size());
    }
    std::printf("fuzz driver: %zu corpus inputs, %ld mutated runs, no fault\n", corpus.size(), runs);
    return 0;
}
