#pragma once

#include "framework/core/Array.h"

namespace QLX {

/// Inflates a zlib or gzip stream and copies as much of it as fits into `output`.
/// Returns the whole inflated size, or 0 when the stream is damaged.
unsigned UnzipData(const void* source, unsigned sourceLength, void* output, unsigned outputLength);

/// Appends all that the stream inflates to. False when that is nothing.
bool UnzipData(const void* source, unsigned sourceLength, Array<unsigned char>& output);

}  // namespace QLX
