/*
 * Computes the standard CRC-32, four bytes a step through tables built on first use, then byte by
 * byte for the rest.
 */
#include "platform/checksum.h"

#include <array>

namespace rt {

namespace {

// Four tables of the reflected polynomial: four bytes a step.
struct Tables {
  std::array<std::array<std::uint32_t, 256>, 4> t{};
  Tables() {
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    // Table s holds the effect of a byte followed by s zero bytes, derived from the table before
    // it.
    for (std::uint32_t i = 0; i < 256; ++i)
      for (int s = 1; s < 4; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

std::uint32_t crc32(const unsigned char* p, std::size_t n, std::uint32_t crc) {
  const auto& t = tables().t;
  // Inverted here and again on return, so the result for one block can be passed as crc for the
  // next; a fresh run starts from 0.
  std::uint32_t c = ~crc;
  while (n >= 4) {
    // Put together byte by byte, so the result doesn't depend on the machine's byte order.
    c ^= static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    // The first byte has three more behind it, hence table 3; the last uses table 0.
    c = t[3][c & 0xFF] ^ t[2][(c >> 8) & 0xFF] ^ t[1][(c >> 16) & 0xFF] ^ t[0][c >> 24];
    p += 4;
    n -= 4;
  }
  while (n-- > 0) c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  return ~c;
}

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
  return crc32(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), crc);
}

}  // namespace rt
