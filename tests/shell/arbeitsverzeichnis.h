/*
 * Gives a test an empty directory, makes it current for the whole process and undoes both at the
 * end, so code that opens files by bare name meets only what the test put there.
 */
#pragma once
// A temporary directory that is the current directory while a test runs.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

class ty_TestVerzeichnis {
public:
    explicit ty_TestVerzeichnis(const std::string& name) {
        vorher_ = std::filesystem::current_path();
        pfad_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process number may have left.
        std::filesystem::remove_all(pfad_);
        std::filesystem::create_directories(pfad_);
        std::filesystem::current_path(pfad_);
    }
    ~ty_TestVerzeichnis() {
        // Leaves the directory before it is deleted.
        std::filesystem::current_path(vorher_);
        std::filesystem::remove_all(pfad_);
    }
    const std::filesystem::path& pfad() const { return pfad_; }

    void schreibe(const std::string& name, const std::string& inhalt) const {
        std::filesystem::create_directories((pfad_ / name).parent_path());
        std::ofstream(pfad_ / name, std::ios::binary | std::ios::trunc) << inhalt;
    }
    std::string lies(const std::string& name) const {
        // A missing file reads as an empty string.
        std::ifstream datei(pfad_ / name, std::ios::binary);
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        return inhalt.str();
    }

private:
    std::filesystem::path vorher_;
    std::filesystem::path pfad_;
};
