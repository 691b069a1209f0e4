#pragma once
// CRC-32 (the polynomial of zlib and PNG) over bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt {

// The CRC of `bytes`, continuing from the CRC of what came before them
// (0 for a start).
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);
std::uint32_t crc32(const unsigned char* bytes, std::size_t size, std::uint32_t crc = 0);

}  // namespace rt
