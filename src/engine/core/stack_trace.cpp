#include "engine/core/stack_trace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <unordered_map>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <unistd.h>

namespace Engine::StackTrace {
namespace {

constexpr int MaxFrames = Frames::Capacity;

/// The stack of one throw.
struct Throw {
    const void* object = nullptr;
    Frames frames;
};

/// The last few throws of this thread, for an exception thrown while another one was being handled.
struct Recent {
    std::array<Throw, 4> throws;
    std::size_t next = 0;
};

thread_local Recent recent;

std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 && plain ? plain.get() : name;
}

/// The path from the project's own folders down, which is all that tells one build's files apart.
std::string_view Shortened(std::string_view path) {
    for (const std::string_view folder : {"/src/", "/tests/", "/bench/"}) {
        if (const auto at = path.rfind(folder); at != std::string_view::npos) return path.substr(at + 1);
    }
    return path;
}

/// Reads the symbols and line tables of the process, once, names each address once, and serialises their use.
class Symbols {
public:
    Symbols() : _session(dwfl_begin(&callbacks)) { Report(); }
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;
    ~Symbols() { dwfl_end(_session); }

    /// Each frame's line, innermost first.
    std::string Lines(std::span<void* const> frames) {
        const std::scoped_lock lock(_mutex);
        std::string text;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Each is a return address, past its call; one byte back lies in the call's line.
            const auto address = reinterpret_cast<std::uintptr_t>(frames[i]) - 1;
            if (i > 0) text += '\n';
            auto [named, isNew] = _named.try_emplace(address);
            if (isNew) named->second = Line(address);
            text += named->second;
        }
        return text;
    }

private:
    // Line tables are looked for on this machine alone, by build id: the standard search ends by asking a debuginfod
    // server, whose client takes state that outlives the log's thread.
    static constexpr Dwfl_Callbacks callbacks{.find_elf = dwfl_linux_proc_find_elf,
                                              .find_debuginfo = dwfl_build_id_find_debuginfo};

    std::string Line(std::uintptr_t address) {
        Dwfl_Module* module = dwfl_addrmodule(_session, address);
        if (!module) {
            // A library loaded since.
            Report();
            module = dwfl_addrmodule(_session, address);
        }
        if (!module) return fmt::format("0x{:x}", address);

        const char* name = dwfl_module_addrname(module, address);
        std::string line = name ? Demangled(name) : std::string();
        int lineNumber = 0;
        const char* file = nullptr;
        if (Dwfl_Line* source = dwfl_module_getsrc(module, address)) {
            file = dwfl_lineinfo(source, nullptr, &lineNumber, nullptr, nullptr, nullptr);
        }
        if (file) return fmt::format("{}:{} {}", Shortened(file), lineNumber, line);
        if (!line.empty()) return line;
        Dwarf_Addr start = 0;
        const char* moduleName = dwfl_module_info(module, nullptr, &start, nullptr, nullptr, nullptr, nullptr, nullptr);
        return fmt::format("{} +0x{:x}", moduleName ? moduleName : "?", address - start);
    }

    void Report() {
        dwfl_report_begin(_session);
        dwfl_linux_proc_report(_session, getpid());
        dwfl_report_end(_session, nullptr, nullptr);
    }

    std::mutex _mutex;
    Dwfl* _session;
    std::unordered_map<std::uintptr_t, std::string> _named;
};

/// How many of the frames lie below the one that returns to `caller`: the stack's own, and those of whatever wraps
/// it (a sanitizer's, say). All of them when it is not there.
int OwnFrames(std::span<void* const> frames, const void* caller) {
    const auto found = std::ranges::find(frames, caller);
    return found == frames.end() ? 0 : static_cast<int>(found - frames.begin());
}

/// The stack from the frame that returns to `caller` on.
[[gnu::noinline]] Frames Current(const void* caller) noexcept {
    std::array<void*, MaxFrames + 8> taken{};
    const auto all = std::span(taken).first(backtrace(taken.data(), static_cast<int>(taken.size())));
    Frames frames;
    frames.Assign(all.subspan(OwnFrames(all, caller)));
    return frames;
}

} // namespace

void Frames::Assign(std::span<void* const> addresses) noexcept {
    const auto kept = addresses.first(std::min<std::size_t>(addresses.size(), Capacity));
    _count = static_cast<int>(kept.size());
    std::ranges::copy(kept, _addresses.begin());
}

namespace Detail {

[[gnu::noinline]] void Capture(const void* thrown, const void* thrower) noexcept {
    Throw& entry = recent.throws[recent.next++ % recent.throws.size()];
    entry.frames = Current(thrower);
    entry.object = thrown;
}

} // namespace Detail

Frames Of(const std::exception& exception) {
    const void* object = dynamic_cast<const void*>(&exception);
    for (std::size_t i = 1; i <= recent.throws.size(); ++i) {
        const Throw& entry = recent.throws[(recent.next - i) % recent.throws.size()];
        if (entry.object == object && !entry.frames.empty()) return entry.frames;
    }
    // From the log's frame on, which tells where it came from.
    return Current(__builtin_return_address(0));
}

[[gnu::noinline]] Frames Here() { return Current(__builtin_return_address(0)); }

std::string Lines(const Frames& frames) {
    // Never destroyed: the log may still name a stack while the process exits.
    static Symbols& symbols = *new Symbols;
    return symbols.Lines(frames.addresses());
}

void Prepare() {
    static const bool isPrepared = [] {
        void* frame = nullptr;
        return backtrace(&frame, 1) >= 0;
    }();
    (void)isPrepared;
}

} // namespace Engine::StackTrace
