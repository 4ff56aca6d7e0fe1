/*
 * Lets tests use plain relative file names: the directory object switches the whole process into
 * its own directory, so it must exist before a file is opened. The byte helpers read and write
 * whole files unchanged, for exact comparison or deliberate damage.
 */
#pragma once
// A fresh temporary directory that is the current directory while a test runs.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

class ty_Testverzeichnis {
public:
    ty_Testverzeichnis() {
        // mkdtemp overwrites the six X in place, so it needs a writable string.
        std::string muster = (std::filesystem::temp_directory_path() / "tagmerk_mem_XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        vorher_ = std::filesystem::current_path();
        std::filesystem::current_path(pfad_);
    }
    ~ty_Testverzeichnis() {
        // Leave the directory before deleting it; the error_code keeps a failed removal from
        // throwing in the destructor.
        std::filesystem::current_path(vorher_);
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
    std::filesystem::path vorher_;
};

// The names of the current directory's entries, sorted.
inline std::vector<std::string> dateinamen() {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(".")) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

inline std::vector<uint8_t> liesDateiBytes(const std::filesystem::path& datei) {
    // A file that can't be opened gives an empty vector, just like an empty file.
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void schreibeDateiBytes(const std::filesystem::path& datei, const std::vector<uint8_t>& bytes) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
