#pragma once

#include <memory>

namespace Engine {

/// Where the graphics device keeps its own copy of some data, so that the copy is freed with the data.
/// Assigning to the data marks it stale.
class DeviceCopy {
public:
    struct Storage {
        virtual ~Storage() = default;
    };

    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) noexcept {}
    DeviceCopy& operator=(const DeviceCopy&) noexcept {
        isStale = true;
        return *this;
    }

    std::unique_ptr<Storage> storage;
    /// Set by whoever changes the data, and cleared by the device.
    bool isStale = true;
};

} // namespace Engine
