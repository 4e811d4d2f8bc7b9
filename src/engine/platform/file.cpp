/*
 * Reads files whole and replaces them in one step. A write locks the target's folder, fills a
 * temporary file beside the target, syncs it and renames it over the old one. Failures surface as
 * FileError.
 */
#include "engine/platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/content.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must be called straight after the call that failed, before anything else can
// change it.
[[noreturn]] void FailToWrite(const fs::path& path) {
    throw FileError(Format("{} cannot be written: {}", path.string(), std::strerror(errno)));
}

[[noreturn]] void FailToRead(const fs::path& path) { throw FileError(Format("{} cannot be read", path.string())); }

/// An open file or folder. What it cannot do raises a `FileError` that names the file being written.
class Descriptor {
public:
    // Takes two paths because errors name the file the caller asked for, not the folder or
    // temporary file being opened. When the open fails the constructor throws, so the destructor
    // does not run and has no bad descriptor to close.
    Descriptor(const fs::path& path, int flags, const fs::path& written)
        : path_(written), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0) FailToWrite(written);
    }
    ~Descriptor() { close(descriptor_); }
    Descriptor(const Descriptor&) = delete;

    void WriteThrough(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            // May take only a part: if 4 of 10 bytes are written, the next turn offers the other
            // 6. After an EINTR neither test below applies, and the loop tries again.
            const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) FailToWrite(path_);
            if (written > 0) bytes = bytes.subspan(written);
        }
        // The bytes must reach the disk before the rename, or a power cut could leave the final
        // name on an incomplete file.
        if (fsync(descriptor_) != 0) FailToWrite(path_);
    }

    // Not every file system can lock or sync a folder, and the file is whole without either.
    void TryToLock() { flock(descriptor_, LOCK_EX); }
    void TryToSync() { fsync(descriptor_); }

private:
    fs::path path_;
    int descriptor_;
};

}  // namespace

bool File::Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::int64_t File::Length(const fs::path& path) {
    std::error_code error;
    const auto length = fs::file_size(path, error);
    if (error) FailToRead(path);
    return static_cast<std::int64_t>(length);
}

std::vector<std::uint8_t> File::ReadAllBytes(const fs::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) FailToRead(path);
    return {text->begin(), text->end()};
}

// Stays in the target's own folder, since a rename cannot cross file systems.
fs::path File::StagingPath(const fs::path& path) { return path.string() + ".tmp"; }

void File::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // A bare name such as a.yaml has no parent, and an empty path could not be opened as a folder.
    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code cannotMake;
    fs::create_directories(folderPath, cannotMake);
    if (cannotMake) {
        throw FileError(
            Format("{} cannot be written: its folder cannot be made: {}", path.string(), cannotMake.message()));
    }
    // Lives to the end of the function, so its lock covers the write, the rename and the clean-up.
    Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY, path);
    folder.TryToLock();  // against a second copy of the game, which would use the same temporary file

    const fs::path temporary = StagingPath(path);
    try {
        // The unnamed Descriptor is closed at the end of this statement, before the rename.
        // O_NOFOLLOW refuses a symbolic link under the temporary name.
        Descriptor(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, path).WriteThrough(bytes);
        if (rename(temporary.c_str(), path.c_str()) != 0) FailToWrite(path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    folder.TryToSync();
}

void File::WriteAllText(const fs::path& path, std::string_view text) {
    WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace orvenfold
