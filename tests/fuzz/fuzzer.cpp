// The entry point of one libFuzzer program; FUZZ_READER names the reader it feeds.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FUZZ_READER(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
