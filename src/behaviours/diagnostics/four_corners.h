#pragma once

namespace Quillmoor {

/// Whether exactly four fingers are down, one in each corner of the screen. A corner is a quarter of each side.
bool AreFourCornersHeld();

} // namespace Quillmoor
