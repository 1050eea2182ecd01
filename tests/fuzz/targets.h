#pragma once

#include <string_view>

// What the fuzzers feed: each reads one input the way the game reads that kind of file, and must neither crash, hang
// nor grow without bound, whatever the bytes. Failures that the reader reports are fine.
namespace Fuzz {

/// A stage's save file, plain or in its envelope, read into the stage record and then into the running shop.
void ReadSave(std::string_view bytes);
/// The preferences file, and the two service records kept in it.
void ReadPreferences(std::string_view bytes);
/// A content file, loaded as a template.
void ReadContent(std::string_view bytes);
/// Rich text, laid out as a label does.
void ReadMarkup(std::string_view bytes);
/// The payload of an install referrer.
void ReadReferrer(std::string_view bytes);

} // namespace Fuzz
