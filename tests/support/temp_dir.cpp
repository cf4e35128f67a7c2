/*
 * Creates a new directory with a unique name under the system temporary folder using mkdtemp, and
 * offers file helpers that work relative to it. The destructor removes the whole tree and ignores
 * any errors.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/run_program.h"

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so the buffer then holds the directory's name.
    std::string pattern = (fs::temp_directory_path() / "quillmarsh-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempDir::write(const std::string& relative, const std::string& content) const {
    const fs::path file = fs::path(path_) / relative;
    fs::create_directories(file.parent_path());
    // Binary mode writes the bytes unchanged, and an existing file is overwritten.
    std::ofstream(file, std::ios::binary) << content;
}

void TempDir::copy(const std::string& from, const std::string& relative) const {
    const fs::path to = fs::path(path_) / relative;
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void TempDir::copyGameDir() const {
    fs::copy(gameDir(), path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void TempDir::remove(const std::string& relative) const {
    fs::remove(fs::path(path_) / relative);
}

std::string TempDir::read(const std::string& relative) const {
    return readFile((fs::path(path_) / relative).string());
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened inserts nothing, which leaves the result empty.
    content << in.rdbuf();
    return content.str();
}
