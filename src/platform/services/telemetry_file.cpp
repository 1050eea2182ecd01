/*
 * Prints one JSON value on the calling thread, then hands the finished line to the background
 * writer.
 */
#include "platform/services/telemetry_file.h"

#include "engine/storage/background_writes.h"

namespace Platform {

void TelemetryFile::Append(const std::function<void(Engine::Writer)>& write) const {
    Engine::Files::AppendInBackground(_path, Engine::Writer::Print(write) + '\n', _maxBytes);
}

} // namespace Platform
