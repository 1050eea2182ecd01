/*
 * Passes whole-file saves and loads to the engine's background file functions. Both `SaveAsync`
 * forms end in the same text write, and a load fills a shared buffer in the background that the
 * callback then receives.
 */
#include "services/device/file_writer.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/background_writes.h"

namespace Velmora {

using namespace Engine;

namespace {

void ReadWhole(const std::string& path, FileWriter::Bytes& bytes) {
    bytes.resize(std::filesystem::file_size(path));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error("Cannot read all of " + path);
    }
}

} // namespace

void FileWriter::SaveAsync(std::string path, std::string text, OnSaved onComplete) {
    Files::ReplaceInBackground(
        path, [text = std::move(text)] { return text; }, {}, std::move(onComplete));
}

void FileWriter::SaveAsync(std::string path, std::span<const std::byte> bytes, OnSaved onComplete) {
    // Copied at once, so the caller's bytes need not outlive the call.
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    SaveAsync(std::move(path), std::move(text), std::move(onComplete));
}

void FileWriter::LoadBinaryAsync(std::string path, OnLoaded onComplete) {
    const auto bytes = std::make_shared<Bytes>();
    Files::RunInBackground([path = std::move(path), bytes] { ReadWhole(path, *bytes); },
                           [onComplete = std::move(onComplete), bytes](std::exception_ptr failure) {
                               // After a failure the buffer may have its full size without its
                               // full contents, so a callback must check `failure` before using
                               // the bytes.
                               onComplete(std::move(*bytes), failure);
                           });
}

} // namespace Velmora
