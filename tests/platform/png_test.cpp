// The PNG check of the pack loader, on an encoder's file and on damaged
// copies of it.
#include "platform/png.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/checksum.h"
#include "platform/storage.h"

namespace {

// A file that cannot be read becomes an empty string here, so a test must check for that before it
// searches or cuts the bytes.
std::string fixture(const char* name) { return rt::readFile(std::string(AMB_TEST_DATA) + "/png/" + name).value_or(""); }

// Overwrites four bytes, highest first, as PNG stores its numbers: 20000 is 0x4E20 and becomes 00
// 00 4E 20. The string must already reach past at + 3.
void put32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
}

// The header's width and height changed, its CRC made right again.
std::string withSize(std::string s, std::uint32_t w, std::uint32_t h) {
  // The header chunk follows the 8 signature bytes: length at 8, type at 12, width at 16, height
  // at 20, CRC at 29. The CRC covers the type and the 13 data bytes, hence 17 bytes from 12.
  // Without the new CRC the check could stop there and never get to the size.
  put32(s, 16, w);
  put32(s, 20, h);
  put32(s, 29, rt::crc32(std::string_view(s).substr(12, 17)));
  return s;
}

TEST(Png, AnEncodersFileIsSoundAndDamagedCopiesAreNot) {
  const std::string good = fixture("rgba-40x30.png");
  ASSERT_FALSE(good.empty());
  rt::PngInfo info;
  ASSERT_EQ(rt::checkPng(good, info), std::nullopt);
  EXPECT_EQ(info.width, 40u);
  EXPECT_EQ(info.height, 30u);

  // This finds the chunk's type, so its data starts 4 bytes further on, and idat + 20 is the data
  // byte at offset 16.
  const std::size_t idat = good.find("IDAT");
  const struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"not a PNG", "GIF89a" + good.substr(6), "not a PNG"},
      {"a byte of image data changed", [&] { std::string s = good; s[idat + 20] ^= 0x10; return s; }(), "CRC"},
      {"taller than its data", withSize(good, 40, 31), "less image data"},
      {"shorter than its data", withSize(good, 40, 29), "more image data"},
      {"too large to draw", withSize(good, 20000, 30), "larger than 16384"},
      {"cut inside a chunk", good.substr(0, idat + 40), "cut short"},
      {"no end chunk", good.substr(0, good.size() - 12), "no end chunk"},
      {"no palette for a palette image", [&] {
         std::string s = fixture("palette-interlaced-13x7.png");
         // Steps back over the length field to the start of the chunk.
         const std::size_t plte = s.find("PLTE") - 4;
         // Reads the low byte of the length only, which is enough for a palette of up to 85
         // colours (255 bytes). The 12 added below are the length, type and CRC fields.
         const std::uint32_t len = static_cast<std::uint8_t>(s[plte + 3]);
         return s.erase(plte, 12 + len);
       }(), "no palette"},
  };
  for (const Case& c : cases) {
    const auto why = rt::checkPng(c.bytes, info);
    ASSERT_TRUE(why) << c.what;
    EXPECT_NE(why->find(c.says), std::string::npos) << c.what << ": " << *why;
  }
}

}  // namespace
