// The data folder on disk. A file is written beside its place under a temporary name, synced, and renamed; the
// temporary name is its own followed by ".tmp." and the number of the process, so it always holds two dots or more.
// Paths that would lead out of the folder are refused.
#pragma once

#include <filesystem>

#include "platform/store/data_folder.h"

// The system calls of a write, one by one, so that a test can make any of them fail. Failures set errno.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    virtual int Create(const std::filesystem::path& path);  // a descriptor, or -1
    virtual long Write(int file, std::string_view bytes);   // how many were taken, or -1
    virtual bool Sync(int file);
    virtual bool Close(int file);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

class DiskFolder final : public DataFolder {
public:
    // An empty root stands for a folder that could not be made: nothing is read from it and every write fails.
    explicit DiskFolder(std::filesystem::path root, std::unique_ptr<FileLayer> files = std::make_unique<FileLayer>())
        : root_(std::move(root)), files_(std::move(files)) {}

    std::optional<std::string> Read(const std::string& path) const override;
    bool Exists(const std::string& path) const override;
    std::vector<std::string> ListFiles(const std::string& directory) const override;

    [[nodiscard]] bool Write(const std::string& path, std::string_view bytes) override;
    bool WriteOrKeep(const std::string& path, std::string_view bytes) override;
    bool CreateDirectory(const std::string& directory) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& path) override;

private:
    std::filesystem::path Locate(const std::string& path) const;  // empty, on which every call fails, when refused
    bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes);

    std::filesystem::path root_;
    std::unique_ptr<FileLayer> files_;
    std::map<std::string, std::string> kept_;  // by path: what WriteOrKeep could not write
};
