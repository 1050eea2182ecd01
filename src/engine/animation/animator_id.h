#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Names a state or a parameter, by text or by the hash of that text. It does not own the text: store the hash.
struct AnimatorId {
    constexpr AnimatorId(int ofHash) : hash(ofHash) {}
    constexpr AnimatorId(std::string_view name) : hash(HashOf(name)), text(name) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    static constexpr int HashOf(std::string_view name) {
        std::uint32_t value = 2166136261u;
        for (const char letter : name) value = (value ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(value);
    }

    int hash;
    std::string_view text;
};

/// Where one layer of an animator is. All zero when it has no state.
struct AnimatorStateInfo {
    /// Of "Idle", and of "Base Layer.Idle".
    int nameHash = 0;
    int fullPathHash = 0;
    /// Passes through the clip so far; it counts on after the end.
    float normalizedTime = 0;
    /// Seconds for one pass.
    float length = 0;

    /// Takes the name or the full path.
    bool IsName(AnimatorId state) const { return state.hash == nameHash || state.hash == fullPathHash; }
};

} // namespace Engine
