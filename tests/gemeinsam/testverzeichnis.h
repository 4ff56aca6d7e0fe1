#pragma once
// The temporary directory of a test: made fresh by mkdtemp under the system's temporary folder,
// so that parallel runs and the leftovers of earlier ones never meet, and removed with all it
// holds when the test is over.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include <stdlib.h>

class ty_Tempverzeichnis {
public:
    explicit ty_Tempverzeichnis(std::string_view name = "tagmerk") {
        std::string muster = (std::filesystem::temp_directory_path() / (std::string(name) + "_XXXXXX")).string();
        if (!::mkdtemp(muster.data()))
            throw std::filesystem::filesystem_error("mkdtemp", muster, std::error_code(errno, std::generic_category()));
        pfad_ = muster;
    }
    ~ty_Tempverzeichnis() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    ty_Tempverzeichnis(const ty_Tempverzeichnis&) = delete;
    ty_Tempverzeichnis& operator=(const ty_Tempverzeichnis&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return pfad_ / name; }

    void schreibe(const std::string& name, const std::string& inhalt) const {
        std::filesystem::create_directories((pfad_ / name).parent_path());
        std::ofstream(pfad_ / name, std::ios::binary | std::ios::trunc) << inhalt;
    }
    std::string lies(const std::string& name) const {
        std::ifstream datei(pfad_ / name, std::ios::binary);
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        return inhalt.str();
    }

private:
    std::filesystem::path pfad_;
};

// A temporary directory that is the current directory while it exists.
class ty_Arbeitsverzeichnis : public ty_Tempverzeichnis {
public:
    explicit ty_Arbeitsverzeichnis(std::string_view name = "tagmerk")
        : ty_Tempverzeichnis(name), vorher_(std::filesystem::current_path()) {
        std::filesystem::current_path(pfad());
    }
    ~ty_Arbeitsverzeichnis() {
        std::error_code fehler;
        std::filesystem::current_path(vorher_, fehler);
    }

private:
    std::filesystem::path vorher_;
};
