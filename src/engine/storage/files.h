#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Whole files. Every failure throws std::system_error, with a message that names the file.
namespace Engine::Files {

/// A path in the running engine's persistent data folder.
std::string InDataFolder(std::string_view name);

bool Exists(const std::string& path);
/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::string& path);
/// Writes beside the file, syncs, renames and syncs the folder: a kill or a full disk leaves the old bytes or the new,
/// never a mix. Any thread may call it; `ReplaceInBackground` keeps the frames from waiting for it.
void Replace(const std::string& path, std::string_view bytes);
/// Adds the lines at the end of the file, making its folder if need be, with no sync: for logs, where a kill may lose
/// the last lines. A line that would take the file past `rollOverAt` bytes (0: no limit) first makes it "<path>.1", in
/// place of the one before; a line longer than that is left out, and fails the call once the others are written. A
/// failed write leaves no part of its lines.
void Append(const std::string& path, std::span<const std::string> lines, std::uintmax_t rollOverAt = 0);
/// A disk that stays full or read-only fails every save: each file's failed write is logged at error level once, and
/// again only after that file has been written.
void LogFailedWrite(const std::string& path, const std::exception& failure);
/// Tells that the file has been written. After failed writes, that is one warning line, so that whoever read of the
/// failure knows that the file is whole again.
void NoteWritten(const std::string& path);
/// Renames a file that could not be read to a free name beside it, "<path>.damaged" at first, and returns that name.
std::string SetAside(const std::string& path);
/// Keeps bytes beside the file, in a free name that says what they are: "<path>.damaged" at first, for bytes that
/// could not be read. Returns that name.
std::string KeepAside(const std::string& path, std::string_view bytes, std::string_view kind = "damaged");
/// A missing file is no error.
void Delete(const std::string& path);
/// Creates the folder if need be, and checks that it can be read.
void RequireFolder(const std::string& path);
/// For tests: stands in for fsync(2) in the writes of every thread, so that a test sees what is synced, and when. Set
/// it only while no write is under way; empty gives fsync back.
void SetSyncForTesting(std::function<int(int descriptor)> sync);
/// In seconds since 1970; its last change where the file system does not know. Nothing when there is no such folder.
std::optional<std::int64_t> FolderCreationTime(const std::string& path);

} // namespace Engine::Files
