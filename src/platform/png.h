#pragma once
// A full check of a PNG file's bytes without keeping its pixels: the pack
// loader refuses a picture that would fail later, when it is drawn.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct PngInfo {
  unsigned width = 0, height = 0;
};

// Checks the signature, every chunk's length and CRC, the header (size,
// bit depth, colour type, methods), the palette where one is needed, that
// the image data comes in one run of IDAT chunks and inflates (zlib, with
// its Adler-32) to exactly the scanlines the header's size calls for, each
// with a known filter, and that IEND ends the file. A side longer than
// `maxSide` is refused before any image data is inflated. Answers why the
// bytes are no sound PNG, or nothing with `info` filled in.
std::optional<std::string> checkPng(std::string_view bytes, PngInfo& info, unsigned maxSide = 16384);

}  // namespace rt
