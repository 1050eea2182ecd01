#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velmora {

/// Writes files on another thread, one after another. Callbacks come on the main thread, at the start of whichever
/// frame follows the work, so nothing that must repeat exactly may hang on them. What is queued is still written when
/// the writer is destroyed or the engine quits.
class FileWriter {
public:
    using Bytes = std::vector<std::byte>;
    /// The failure is null on success.
    using OnSaved = std::function<void(std::exception_ptr failure)>;
    using OnLoaded = std::function<void(Bytes bytes, std::exception_ptr failure)>;

    FileWriter();

    void SaveAsync(std::string path, std::string text, OnSaved onComplete = {});
    void SaveAsync(std::string path, std::span<const std::byte> bytes, OnSaved onComplete = {});
    /// Getting fewer bytes than the file's length is a failure.
    static void LoadBinaryAsync(std::string path, OnLoaded onComplete);

private:
    struct Queue;

    static void WriteFront(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> _queue;
};

} // namespace Velmora
