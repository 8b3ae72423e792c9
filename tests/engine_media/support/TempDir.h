/*
 * Creates a uniquely named folder under /tmp, hands out paths inside it and deletes the tree on
 * destruction.
 */
#pragma once
// A scratch folder removed with its contents when the test ends.
#include <filesystem>
#include <fstream>
#include <string>

struct TempDir {
    std::filesystem::path root;
    TempDir() {
        // mkdtemp overwrites the X's in place, so this has to be a writable array.
        char tmpl[] = "/tmp/engmedia-XXXXXX";
        root = mkdtemp(tmpl);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string path(const std::string& name) const { return (root / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
};
