#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Velmora {

/// Writes files on the engine's writer thread, one after another, with its rules
/// (`Engine::Files::ReplaceInBackground`): a newer write of a file takes the place of one still waiting, whose callback
/// then hears how the newer one went, and a failure is logged once for each file. Callbacks come on the main thread, at
/// the start of whichever frame follows the work, so nothing that must repeat exactly may hang on them. What is queued
/// is still written when the engine quits.
class FileWriter {
public:
    using Bytes = std::vector<std::byte>;
    /// The failure is null on success.
    using OnSaved = std::function<void(std::exception_ptr failure)>;
    using OnLoaded = std::function<void(Bytes bytes, std::exception_ptr failure)>;

    void SaveAsync(std::string path, std::string text, OnSaved onComplete = {});
    void SaveAsync(std::string path, std::span<const std::byte> bytes, OnSaved onComplete = {});
    /// After the writes queued before it. Getting fewer bytes than the file's length is a failure.
    static void LoadBinaryAsync(std::string path, OnLoaded onComplete);
};

} // namespace Velmora
