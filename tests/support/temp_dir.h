// A temporary working directory for one test, removed with its contents at the end.
#pragma once

#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file (relative to the directory), creating its folders.
    void write(const std::string& relative, const std::string& content) const;
    // Copies a file or folder from elsewhere into the directory (relative target).
    void copy(const std::string& from, const std::string& relative) const;
    // Copies the prepared game working directory (data, sprites, sounds) into this one.
    void copyGameDir() const;
    // Removes a file of the directory.
    void remove(const std::string& relative) const;
    std::string read(const std::string& relative) const;

private:
    std::string path_;
};

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
