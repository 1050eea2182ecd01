#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Replaces whole files on one thread of the engine's own, so that no frame waits for the disk. Files are written one
/// at a time, in the order asked; a newer text for a file takes the place of one still waiting, and a text equal to the
/// one last written to that file is not written again. Each write is the atomic `Files::Replace`.
///
/// Only the main thread calls these. Failures are logged on the main thread, at the start of a frame or in the next of
/// these calls, once for each file until it has been written again (`Files::LogFailedWrite`). The engine waits for
/// every queued write when it quits, when the application is paused and on a low-memory notice.
namespace Engine::Files {

/// Makes a file's text on the writer's thread, from a snapshot that the function owns.
using PrintText = std::function<std::string()>;
/// Turns that text into the file's bytes, on the writer's thread. Empty: the bytes are the text.
using EncodeText = std::function<std::string(std::string_view text)>;

/// Queues a replacement of the file. False while the last finished write of that file has failed.
bool ReplaceInBackground(const std::string& path, PrintText print, EncodeText encode = {});
/// Whether the last finished write of that file has failed.
bool HasFailed(const std::string& path);
/// Returns once no write of the file is waiting or under way.
void WaitFor(const std::string& path);
/// Returns once every queued write has been done.
void WaitForAll();
/// Drops a write of the file that is still waiting, waits for one under way, and forgets what was written, so that
/// the next text is written whatever it is. For a file about to be deleted.
void Forget(const std::string& path);

} // namespace Engine::Files
