#pragma once
// Files of the app package and the writable folder. The resource root is the package (default: the
// FARM_ASSETS environment variable, else "assets/"); names are looked up through the search paths,
// with the root itself searched last when the list lacks it. Every call is safe from any thread.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
  public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& directory);
    std::string getResourceRoot() const;
    // Relative entries are under the root; absolute ones stand for themselves.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // An absolute path is itself; otherwise the first existing file among search path + name;
    // otherwise the name unchanged. Names are built from server text too ("product/" + id + ".png",
    // the writable folder + a user id), so a name with a ".." component is refused: empty, with a
    // log line.
    std::string fullPathForFilename(const std::string& name) const;
    // The whole file ("r" and "rb" read the same bytes here); none when it cannot be read or is
    // refused as above. A relative name is looked up first.
    std::optional<std::vector<unsigned char>> getFileData(const std::string& path,
                                                          const char* mode = "rb") const;
    std::optional<std::string> getStringFromFile(const std::string& path) const;
    bool isFileExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    // Ends in "/"; created when first asked for.
    void setWritablePath(const std::string& directory);
    std::string getWritablePath() const;

    // Back to the defaults: root from the environment, no search paths, the default writable folder.
    void reset();

    // Relative names that a lookup found neither under a search path nor under the root, each once,
    // in the order first asked for: what the code wanted of the package and the package lacks. Kept
    // until reset.
    std::vector<std::string> getMissingNames() const;

  private:
    FileUtils();
    static std::string withSlash(const std::string& dir);
    // Whether a name may be opened at all (see fullPathForFilename); logs a refusal.
    bool isAllowedName(const std::string& name) const;

    mutable std::mutex mutex_;
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
    mutable std::vector<std::string> missing_;
};

}  // namespace eng
