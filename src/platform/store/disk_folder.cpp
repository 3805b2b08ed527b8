/*
 * Reads, lists and replaces files under one root, with kept_ standing in front of the disk for
 * contents that could not be written. Callers' paths go through Locate, which turns a refused one
 * into an empty path. Write fills a temporary file, syncs it and renames it over the target, so
 * readers never meet a half-written file there. WriteOrKeep falls back to memory when that fails,
 * and a later successful Write of the same path drops the kept copy.
 */
#include "platform/store/disk_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/log.h"
#include "platform/store/assets.h"

namespace fs = std::filesystem;

namespace {

// Followed by the number of the process, so that two running games never write into one file. What a write that
// was cut short leaves is listed like any other file, so that whoever lists the folder can clear it away.
constexpr std::string_view kTemporary = ".tmp.";

bool Failed(const std::string& action, const std::string& path, int reason = errno) {
    LogError("Cannot " + action + " " + path + ": " + std::strerror(reason));
    return false;
}

// Makes a rename outlast a power cut. The file is whole either way, so a failure here is not one of the write.
void SyncDirectory(const fs::path& directory) {
    const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

int FileLayer::Create(const fs::path& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}
long FileLayer::Write(int file, std::string_view bytes) { return write(file, bytes.data(), bytes.size()); }
bool FileLayer::Sync(int file) { return fsync(file) == 0; }
bool FileLayer::Close(int file) { return close(file) == 0; }
bool FileLayer::Rename(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

fs::path DiskFolder::Locate(const std::string& path) const {
    const fs::path relative(path);
    // Whole components are compared, so "a/../b" is refused while "a..b" passes.
    const bool escapes = relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    // A zero byte would end the name early in the system calls, which take C strings, and so reach
    // another file than the one asked for.
    return root_.empty() || escapes || path.find('\0') != path.npos ? fs::path() : root_ / relative;
}

std::optional<std::string> DiskFolder::Read(const std::string& path) const {
    // The kept bytes are newer than whatever the disk holds, so they come first.
    if (kept_.contains(path)) return kept_.at(path);
    // A file that does not exist is an ordinary answer and is not logged; one that exists but
    // cannot be read is.
    if (!Exists(path)) return std::nullopt;
    std::optional<std::string> bytes = Assets(root_).Read(path);
    if (!bytes) Failed("read", path);
    return bytes;
}

bool DiskFolder::Exists(const std::string& path) const {
    std::error_code error;
    return kept_.contains(path) || fs::is_regular_file(Locate(path), error);
}

std::vector<std::string> DiskFolder::ListFiles(const std::string& directory) const {
    std::set<std::string> names;
    std::error_code error, ignored;
    for (fs::directory_iterator entry(Locate(directory), error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (entry->is_regular_file(ignored)) names.insert(std::move(name));
    }
    // A folder that does not exist counts as an empty one.
    if (error && error != std::errc::no_such_file_or_directory) Failed("list", directory, error.value());
    for (const auto& [path, bytes] : kept_) {
        // Joining an empty name gives both sides a trailing slash, so "saves" and "saves/" match.
        // The set merges a name that is both kept and on disk.
        if (fs::path(path).parent_path() / "" == fs::path(directory) / "") names.insert(fs::path(path).filename());
    }
    return {names.begin(), names.end()};
}

bool DiskFolder::Write(const std::string& path, std::string_view bytes) {
    const fs::path target = Locate(path);
    // No system call has failed yet, so the reason is given rather than taken from errno.
    if (target.empty()) return Failed("write", path, EINVAL);
    if (!CreateDirectory(fs::path(path).parent_path())) return false;

    const fs::path temporary = target.string().append(kTemporary) + std::to_string(getpid());
    if (!WriteAndSync(temporary, bytes) || !files_->Rename(temporary, target)) {
        // Saved first, because unlink may overwrite errno.
        const int reason = errno;
        unlink(temporary.c_str());
        return Failed("write", path, reason);
    }
    SyncDirectory(target.parent_path());
    // Only now does the disk hold the latest bytes; a kept copy left here would hide them from
    // Read.
    kept_.erase(path);
    return true;
}

bool DiskFolder::WriteOrKeep(const std::string& path, std::string_view bytes) {
    if (Write(path, bytes)) return true;
    kept_[path] = bytes;
    return false;
}

bool DiskFolder::WriteAndSync(const fs::path& path, std::string_view bytes) {
    const int file = files_->Create(path);
    if (file < 0) return false;
    // A write may take only part of the bytes, so the rest is offered again. An interrupted call
    // is repeated; any other failure leaves bytes over, which makes the result false.
    while (!bytes.empty()) {
        const long taken = files_->Write(file, bytes);
        if (taken < 0 && errno == EINTR) continue;
        if (taken <= 0) break;
        bytes.remove_prefix(taken);
    }
    const bool whole = bytes.empty() && files_->Sync(file);
    // Close stands first so that the descriptor is released even when the write has failed.
    return files_->Close(file) && whole;
}

bool DiskFolder::CreateDirectory(const std::string& directory) {
    std::error_code error;
    fs::create_directories(Locate(directory), error);
    // The error is tested, not the returned bool, which is also false when the folder already
    // exists.
    return !error || Failed("make the folder", directory, error.value());
}

bool DiskFolder::Rename(const std::string& from, const std::string& to) {
    return files_->Rename(Locate(from), Locate(to)) || Failed("rename", from);
}

bool DiskFolder::Delete(const std::string& path) { return unlink(Locate(path).c_str()) == 0 || Failed("delete", path); }
