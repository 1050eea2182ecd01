#pragma once

#include <climits>

#include "engine/math/vector.h"

namespace VavuroVero {

class Character;
class ResourceObject;

/// A building that needs deliveries.
class IResourceRequire {
public:
    virtual ~IResourceRequire() = default;
    virtual bool IsRequired(int resourceId) const = 0;
    /// Where to bring them.
    virtual Engine::Vector3 GetDestination() const = 0;
    /// How many more it has room for now; without a limit of its own, as many as anybody brings.
    virtual int GetRoomFor(int resourceId) const { return IsRequired(resourceId) ? INT_MAX : 0; }
};

/// A building that staff may take items from.
class IStaffTakeResource {
public:
    virtual ~IStaffTakeResource() = default;
    virtual bool CanTake() const = 0;
    virtual int takableResourceId() const = 0;
    /// Where to stand.
    Engine::Vector3 GetDesitination() const { return takePosition(); }
    /// Keeps again, however full it is, an item of its id that a staff member found nobody to hand on to; false when
    /// it has nowhere to keep it.
    virtual bool TryTakeBack(ResourceObject& item) = 0;

private:
    virtual Engine::Vector3 takePosition() const = 0;
};

/// A building that works while somebody stands at it.
class IStaffOperate {
public:
    virtual ~IStaffOperate() = default;
    virtual bool ShouldOperate(const Character& staff) const = 0;
    virtual bool ShouldAbortOperation() const = 0;
    /// Where to stand.
    Engine::Vector3 GetDesitination() const { return operatePosition(); }

private:
    virtual Engine::Vector3 operatePosition() const = 0;
};

} // namespace VavuroVero
