#pragma once

namespace Engine {

/// A header that declares `Describe` needs only this; the source that defines it includes "engine/content/fields.h".
template <class T>
class Fields;

} // namespace Engine
