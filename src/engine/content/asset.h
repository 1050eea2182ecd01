#pragma once

#include <string>

#include "engine/content/fields_fwd.h"
#include "engine/core/ref.h"

namespace Engine {

/// Content that lives outside scenes and is shared by reference: master data, materials, sprites, sounds.
class Asset : public Object {
public:
    /// The last step of its path.
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    /// Called once its fields have been read. What it throws is reported with the file and the place.
    virtual void OnLoad() {}

private:
    friend class Library;
    friend class World;

    std::string _name;
};

/// The text of a ".txt" file.
class TextAsset final : public Asset {
public:
    std::string text;
};

} // namespace Engine
