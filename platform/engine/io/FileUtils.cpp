/*
 * Turns resource names into paths on disk and reads whole files through them. Reads and existence
 * checks first go through fullPathForFilename, which tries the search paths and the root and
 * records the relative names it could not find. One non-recursive mutex guards the folders and the
 * missing list, so no method here calls another locking one while holding it. Folders are kept
 * with a trailing slash, so a path is made by plain concatenation.
 */
#include "engine/io/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace eng {
namespace {

std::string defaultRoot() {
    const char* env = std::getenv("FARM_ASSETS");
    // A variable set to nothing counts as unset.
    return env && *env ? env : "assets";
}

std::string defaultWritable() {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    // The error_code overload reports a missing temporary folder instead of throwing.
    if (ec) tmp = "/tmp";
    return (tmp / "farm-writable").string();
}

bool isRegularFile(const std::string& path) {
    // Folders must fail here, since fopen can open a directory for reading on Linux. stat follows
    // symbolic links, so a link to a regular file passes.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Compares whole components between slashes: "a/../b" and ".." match, "a..b/c" does not.
bool hasParentStep(const std::string& name) {
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool FileUtils::isAllowedName(const std::string& name) const {
    if (!hasParentStep(name)) return true;
    logLevel(LogLevel::Warn, "files", "file name %.120s refused: it climbs out of its folder", name.c_str());
    return false;
}

FileUtils& FileUtils::getInstance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() {
    reset();
}

std::string FileUtils::withSlash(const std::string& dir) {
    // Empty stays empty; adding the slash would turn it into the filesystem root.
    if (dir.empty()) return "";
    return dir.back() == '/' ? dir : dir + "/";
}

void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = withSlash(defaultRoot());
    searchPaths_.clear();
    writable_ = withSlash(defaultWritable());
    missing_.clear();
}

void FileUtils::setResourceRoot(const std::string& directory) {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = withSlash(directory);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return root_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& p : paths) searchPaths_.push_back(withSlash(p));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return name;
    // Checked before the absolute path test, so an absolute path with a ".." component is refused
    // too.
    if (!isAllowedName(name)) return "";
    if (isAbsolutePath(name)) return name;
    // The folder list is built under the lock, then the disk is searched without it.
    std::vector<std::string> dirs;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bool rootListed = false;
        for (const std::string& p : searchPaths_) {
            std::string dir = isAbsolutePath(p) ? p : root_ + p;
            // Keeps the root from being tried twice. With root "assets/" and the single path "hd/"
            // the list becomes "assets/hd/", "assets/"; with "" in the list the root is tried at
            // that entry's place.
            if (p.empty() || dir == root_) rootListed = true;
            dirs.push_back(p.empty() ? root_ : dir);
        }
        if (!rootListed) dirs.push_back(root_);
    }
    for (const std::string& dir : dirs) {
        std::string candidate = dir + name;
        if (isRegularFile(candidate)) return candidate;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Search and insert share one lock, so two threads missing the same name add it once.
    if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) missing_.push_back(name);
    return name;
}

std::vector<std::string> FileUtils::getMissingNames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return missing_;
}

std::optional<std::vector<unsigned char>> FileUtils::getFileData(const std::string& path,
                                                                 const char* mode) const {
    const std::string full = fullPathForFilename(path);
    // An unfound name comes back unchanged, so a non-empty result must still be checked on disk.
    if (full.empty() || !isRegularFile(full)) return std::nullopt;
    FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<unsigned char> bytes;
    unsigned char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    // fread gives 0 both at the end and on an error, so only ferror tells them apart, and it must
    // be asked before fclose. A partial read is dropped, while an empty file gives an empty
    // vector.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        logLevel(LogLevel::Warn, "files", "read error in %s", full.c_str());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& path) const {
    auto bytes = getFileData(path, "r");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FileUtils::isFileExist(const std::string& path) const {
    const std::string full = fullPathForFilename(path);
    return !full.empty() && isRegularFile(full);
}

void FileUtils::setWritablePath(const std::string& directory) {
    std::lock_guard<std::mutex> lock(mutex_);
    writable_ = withSlash(directory);
}

std::string FileUtils::getWritablePath() const {
    std::string dir;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dir = writable_;
    }
    std::error_code ec;
    // Works on the copy, outside the lock. A folder that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace eng
