/*
 * Reads, replaces, appends to and sets aside files through POSIX calls, and throws failures as
 * `std::system_error`. `Replace` writes and syncs a temporary file, renames it over the target and
 * syncs the folder, so a reader finds the old bytes or the new ones, not a mixture. `Append`
 * gathers lines into one write and moves the file to ".1" when the next line would pass the limit.
 * `LogFailedWrite` and `NoteWritten` share a count of failures by path, so that a run of them is
 * logged at its start and at its end.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <span>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/shared.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// The default takes `errno` at the call, before the formatting here can change it. A caller that
// makes other system calls first has to save the code and pass it.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int code = errno) {
    throw std::system_error(code, std::generic_category(), fmt::format("Cannot {} {}", verb, path));
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

std::function<int(int)> syncForTesting;

int Sync(int descriptor) { return syncForTesting ? syncForTesting(descriptor) : ::fsync(descriptor); }

/// Gives the error number, or 0.
int WriteAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return errno;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return errno;
        // A write may take only part: of 10 bytes it may take 4, and the loop goes on with the
        // other 6. An interrupted one is repeated.
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return Sync(file.number()) == 0 ? 0 : errno;
}

/// Makes a rename in the folder last, whatever befalls the machine.
int SyncFolderOf(const std::string& path) {
    const Descriptor folder(fs::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return errno;
    // `EINVAL` means that the file system cannot sync a folder, which does not count as a failure.
    return Sync(folder.number()) == 0 || errno == EINVAL ? 0 : errno;
}

/// All or nothing: half a line would spoil the next one too.
void AppendBytes(const std::string& path, std::string_view bytes) {
    if (bytes.empty()) return;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.isOpen()) Fail("write", path);
    const off_t start = ::lseek(file.number(), 0, SEEK_END);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            const int error = errno;
            // Cuts the file back to its old length. The result is ignored, since the first error
            // is the one to tell.
            [[maybe_unused]] const int truncated = start >= 0 ? ::ftruncate(file.number(), start) : 0;
            Fail("write", path, error);
        }
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
}

/// "<path>.damaged", "<path>.damaged2", ...
std::string AsideName(const std::string& path, std::string_view kind, int number) {
    return number == 1 ? fmt::format("{}.{}", path, kind) : fmt::format("{}.{}{}", path, kind, number);
}

std::string FreeAsideName(const std::string& path, std::string_view kind = "damaged") {
    int number = 1;
    while (::access(AsideName(path, kind, number).c_str(), F_OK) == 0) ++number;
    return AsideName(path, kind, number);
}

/// The files whose last write failed, and how many writes of each have failed since it was last written.
struct FailedWrites {
    std::map<std::string, int, std::less<>> paths;
};

} // namespace

std::string InDataFolder(std::string_view name) { return fs::path(Runtime::Current().options().dataFolder) / name; }

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path);
    }
    std::string bytes;
    std::array<char, 1 << 14> block;
    // Ends at 0, the end of the file; an interrupted read gives -1 and goes round again. An empty
    // file gives an empty string, not null.
    while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    // Synced before the rename, so that after a crash the name does not lead to bytes that did not
    // reach the disk.
    int error = WriteAndSync(temporary, bytes);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail("write", path, error);
    }
    if (const int folderError = SyncFolderOf(path)) Fail("write", path, folderError);
}

void Append(const std::string& path, std::span<const std::string> lines, std::uintmax_t rollOverAt) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    struct stat status {};
    std::uintmax_t size = ::stat(path.c_str(), &status) == 0 ? std::uintmax_t(status.st_size) : 0;
    // The lines that fit in the file as it is go in one write.
    std::string run;
    bool isAnyTooLong = false;
    for (const std::string& line : lines) {
        // A line longer than the limit fits in no file. It is left out, the rest is written, and
        // the call fails at the end.
        if (rollOverAt > 0 && line.size() > rollOverAt) {
            isAnyTooLong = true;
            continue;
        }
        // With a limit of 100, 60 bytes in the file, 20 gathered and a line of 30, the 20 are
        // written, the file becomes ".1" in place of any older one, and the line starts a new
        // file. A total of exactly 100 still fits.
        if (rollOverAt > 0 && size + run.size() + line.size() > rollOverAt && size + run.size() > 0) {
            AppendBytes(path, run);
            if (::rename(path.c_str(), (path + ".1").c_str()) != 0) Fail("write", path);
            run.clear();
            size = 0;
        }
        run += line;
    }
    AppendBytes(path, run);
    if (isAnyTooLong) Fail("write", path, EFBIG);
}

void LogFailedWrite(const std::string& path, const std::exception& failure) {
    // A path not yet in the map starts at 0, so only the first failure in a row is logged; later
    // ones are counted.
    if (++Shared<FailedWrites>().paths[path] == 1) Log::Error(failure.what());
}

void NoteWritten(const std::string& path) {
    auto& paths = Shared<FailedWrites>().paths;
    if (paths.empty()) return;
    const auto failed = paths.find(path);
    if (failed == paths.end()) return;
    Log::Warning("{} is written again, after {} failed {}.", path, failed->second,
                 failed->second == 1 ? "write" : "writes");
    paths.erase(failed);
}

std::string SetAside(const std::string& path) {
    std::string aside = FreeAsideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
    return aside;
}

std::string KeepAside(const std::string& path, std::string_view bytes, std::string_view kind) {
    // The same bytes kept before, by an earlier run that did not get as far as replacing them, are kept already.
    int number = 1;
    for (; Exists(AsideName(path, kind, number)); ++number) {
        if (Read(AsideName(path, kind, number)) == bytes) return AsideName(path, kind, number);
    }
    std::string aside = AsideName(path, kind, number);
    // Goes by way of `Replace`, so that a copy under this name is whole.
    Replace(aside, bytes);
    return aside;
}

void Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void RequireFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error.value());
    if (!Descriptor(path, O_RDONLY | O_DIRECTORY).isOpen()) Fail("read the folder", path);
}

// An empty function brings `fsync` back.
void SetSyncForTesting(std::function<int(int descriptor)> sync) { syncForTesting = std::move(sync); }

std::optional<std::int64_t> FolderCreationTime(const std::string& path) {
    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_TYPE | STATX_BTIME | STATX_MTIME, &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path);
    }
    if (!S_ISDIR(status.stx_mode)) return std::nullopt;
    // The mask tells whether the file system gave a creation time; if not, the time of the last
    // change stands in for it.
    return (status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime).tv_sec;
}

} // namespace Engine::Files
