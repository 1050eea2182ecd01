#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// Writes files on one thread of the engine's own, so that no frame waits for the disk. Jobs are done one at a time, in
/// the order asked; a newer replacement of a file takes the place of whatever is still waiting for that file, and a
/// text equal to the one last written to that file (by a hash of it) is not written again. Each replacement is the
/// atomic `Files::Replace`; appends to one file are written in their order, after its replacements asked before them.
///
/// The main thread calls these, and any thread may append. Failures are logged on the main thread, at the start of a
/// frame or in the next of these calls, once for each file until it has been written again (`Files::LogFailedWrite`).
/// The engine waits for every queued job when it quits, when the application is paused and on a low-memory notice, and
/// logs the failures of the last ones. Where the system has no thread to give, the jobs are done as they are asked for.
namespace Engine::Files {

/// Makes a file's text on the writer's thread, from a snapshot that the function owns.
using PrintText = std::function<std::string()>;
/// Turns that text into the file's bytes, on the writer's thread. Empty: the bytes are the text.
using EncodeText = std::function<std::string(std::string_view text)>;
/// Hears on the main thread how a job went: the failure is null after a success.
using OnDone = std::function<void(std::exception_ptr failure)>;

/// Queues a replacement of the file. `onDone` hears how it went, or how the one that took its place went. False while
/// the last finished write of that file has failed.
bool ReplaceInBackground(const std::string& path, PrintText print, EncodeText encode = {}, OnDone onDone = {});
/// Queues bytes to add at the end of the file (`Files::Append`, with its `rollOverAt`). Any thread may call it.
void AppendInBackground(const std::string& path, std::string bytes, std::uintmax_t rollOverAt = 0);
/// Runs `work` on the writer's thread after every job queued before it, such as a read that must see those writes.
/// A failure is `work`'s to tell, through what it throws; it is not logged. `onDone` may be empty.
void RunInBackground(std::function<void()> work, OnDone onDone);
/// Whether the last finished write of that file has failed.
bool HasFailed(const std::string& path);
/// Returns once no job of the file is waiting or under way.
void WaitFor(const std::string& path);
/// Returns once every queued job has been done.
void WaitForAll();
/// Drops a write of the file that is still waiting, waits for one under way, and forgets what was written, so that
/// the next text is written whatever it is. For a file about to be deleted.
void Forget(const std::string& path);

/// Makes the writer, so that other threads may append. The engine does so when it starts.
void StartWriter();
/// For tests: while set, the writer's thread cannot start, as when the system has no thread to give.
void RefuseWriterThreadForTesting(bool isRefused);

} // namespace Engine::Files
