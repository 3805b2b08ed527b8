// A folder on disk that lasts as long as a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    // The full path of a file in it, whose directory is made.
    std::string File(const std::string& name) const {
        std::filesystem::create_directories(std::filesystem::path(path + "/" + name).parent_path());
        return path + "/" + name;
    }
    void Put(const std::string& name, std::string_view bytes) const { std::ofstream(File(name)) << bytes; }

    std::string path = std::filesystem::temp_directory_path() / "hexbrood-XXXXXX";
};
