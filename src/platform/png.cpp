/*
 * Checks a PNG held in memory down to its last scanline byte without keeping the picture. checkPng
 * walks the chunks, tests their CRCs and order, and joins the IDAT payloads; Inflater then unpacks
 * them and passes each byte to Scanlines, which counts it against the rows the header implies. A
 * fault goes to bad(), which throws Fail; checkPng catches it and returns its text, while
 * std::nullopt means the file passed. The header has to come first, because the row sizes and
 * palette rules depend on it.
 */
#include "platform/png.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/checksum.h"

namespace rt {

namespace {

struct Fail {
  std::string why;
};

[[noreturn]] void bad(std::string why) { throw Fail{std::move(why)}; }

// Needs four readable bytes at p. The casts come before the shifts because a byte promoted to int
// could overflow at << 24.
std::uint32_t be32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Where the inflated image data goes: it is counted against the scanlines
// the header calls for (pass by pass when interlaced), each scanline's
// filter byte is checked, and the Adler-32 of it all is kept. The pixels
// themselves are not kept.
class Scanlines {
public:
  // rowBytes leaves out the filter byte, which put adds.
  struct Pass {
    std::uint64_t rows, rowBytes;
  };
  explicit Scanlines(std::vector<Pass> passes) : passes_(std::move(passes)) { skipEmpty(); }

  void put(unsigned char b) {
    // Tested before passes_ is indexed. It also ends inflation at the first surplus byte, so
    // output never runs past what the header implies.
    if (pass_ >= passes_.size()) bad("it holds more image data than its size calls for");
    if (inRow_ == 0 && b > 4) bad("a scanline has an unknown filter");
    // The + 1 is the filter byte: a row of 3 RGB pixels at depth 8 has rowBytes 9 and ends with
    // its tenth byte.
    if (++inRow_ == passes_[pass_].rowBytes + 1) {
      inRow_ = 0;
      if (++row_ == passes_[pass_].rows) {
        row_ = 0;
        ++pass_;
        skipEmpty();
      }
    }
    a_ += b;
    b_ += a_;
    // Taking the remainder now and then gives the same sums as taking it per byte; b_ stays below
    // 2^32 in between.
    if (++pending_ == 5552) reduce();
  }
  bool complete() const { return pass_ >= passes_.size(); }
  // Reduces first, because both sums must be below 65521 to fit their 16-bit halves.
  std::uint32_t adler() {
    reduce();
    return static_cast<std::uint32_t>(b_ << 16 | a_);
  }

private:
  // An empty pass sends no data, not even filter bytes, so without this the next pass's bytes
  // would be counted against it. Afterwards pass_ rests on a pass with data or at the end.
  void skipEmpty() {
    while (pass_ < passes_.size() && (passes_[pass_].rows == 0 || passes_[pass_].rowBytes == 0)) ++pass_;
  }
  void reduce() {
    a_ %= 65521;
    b_ %= 65521;
    pending_ = 0;
  }
  std::vector<Pass> passes_;
  std::size_t pass_ = 0;
  std::uint64_t row_ = 0, inRow_ = 0;
  std::uint64_t a_ = 1, b_ = 0;
  int pending_ = 0;
};

// A canonical Huffman code of DEFLATE, with a lookup of its short codes.
struct Huffman {
  static constexpr int kFast = 9;
  std::array<std::uint16_t, 16> count{};
  std::array<std::uint16_t, 320> symbol{};
  std::array<std::uint16_t, 1 << kFast> fast{};  // symbol | length << 9; 0: look further

  // Builds the tables from one code length per symbol; lengths must be 0 to 15. With lengths {2,
  // 1, 3, 3}, symbol 1 gets code 0, symbol 0 gets 10, and symbols 2 and 3 get 110 and 111, so the
  // symbol array starts 1, 0, 2, 3.
  void build(const std::uint8_t* lengths, int n) {
    count.fill(0);
    fast.fill(0);
    for (int s = 0; s < n; ++s) ++count[lengths[s]];
    // Length 0 means an unused symbol; left in, it would shift the first code of length 1.
    count[0] = 0;
    int left = 1;
    for (int len = 1; len < 16; ++len) {
      left <<= 1;
      left -= count[static_cast<std::size_t>(len)];
      // left counts the codes still unclaimed: three codes of length 1 give 2 - 3 = -1. A positive
      // rest is accepted here, and decode fails if an unclaimed pattern turns up.
      if (left < 0) bad("its image data holds an over-full Huffman code");
    }
    std::array<std::uint16_t, 16> offs{}, next{};
    for (int len = 1; len < 15; ++len) offs[static_cast<std::size_t>(len + 1)] = static_cast<std::uint16_t>(offs[static_cast<std::size_t>(len)] + count[static_cast<std::size_t>(len)]);
    unsigned code = 0;
    for (int len = 1; len < 16; ++len) {
      code = (code + count[static_cast<std::size_t>(len - 1)]) << 1;
      next[static_cast<std::size_t>(len)] = static_cast<std::uint16_t>(code);
    }
    for (int s = 0; s < n; ++s) {
      const int len = lengths[s];
      if (len == 0) continue;
      symbol[offs[static_cast<std::size_t>(len)]++] = static_cast<std::uint16_t>(s);
      const unsigned c = next[static_cast<std::size_t>(len)]++;
      if (len > kFast) continue;
      // The first bit of a code arrives lowest in buf_, so the index is the code reversed. Code 10
      // becomes 01, and steps of 4 fill entries 1, 5, 9 and so on, covering whatever bits follow
      // it.
      unsigned rev = 0;
      for (int i = 0; i < len; ++i) rev |= ((c >> i) & 1u) << (len - 1 - i);
      for (unsigned j = rev; j < (1u << kFast); j += 1u << len) fast[j] = static_cast<std::uint16_t>(s | len << 9);
    }
  }
};

// Unpacks one zlib stream, taking bits from buf_ lowest first. It holds only pointers and a
// reference, so the data and the Scanlines must outlive it. Nothing resets its position, so run()
// is for one call per object.
class Inflater {
public:
  Inflater(std::string_view data, Scanlines& out)
      : p_(reinterpret_cast<const unsigned char*>(data.data())), end_(p_ + data.size()), out_(out) {}

  void run() {
    // The zlib wrapper: deflate, no preset dictionary, a window of at most 32 KB.
    const unsigned cmf = bits(8), flg = bits(8);
    // The first two bytes, read as a big-endian number, must divide by 31: 0x78 0x9C gives 30876 =
    // 31 * 996.
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20))
      bad("its image data is no zlib stream");
    bool last = false;
    while (!last) {
      last = bits(1) != 0;
      switch (bits(2)) {
        case 0: stored(); break;
        case 1: fixed(); break;
        case 2: dynamic(); break;
        default: bad("its image data holds a block of an unknown type");
      }
    }
    // The Adler-32 of the inflated data, byte aligned, most significant first.
    buf_ >>= cnt_ % 8;
    cnt_ -= cnt_ % 8;
    std::uint32_t sum = 0;
    for (int i = 0; i < 4; ++i) sum = sum << 8 | bits(8);
    if (sum != out_.adler()) bad("its image data fails its Adler-32 check");
  }

private:
  // Returns false at the end of input instead of failing, because decode asks for 9 bits even when
  // the last code is shorter. Callers ask for at most 16, so buf_ never holds more than 23 bits.
  bool fill(int n) {
    while (cnt_ < n) {
      if (p_ == end_) return false;
      buf_ |= static_cast<std::uint64_t>(*p_++) << cnt_;
      cnt_ += 8;
    }
    return true;
  }
  // n may be 0, as for lengths without extra bits; that yields 0 and uses no input.
  unsigned bits(int n) {
    if (!fill(n)) bad("its image data is cut short");
    const auto v = static_cast<unsigned>(buf_ & ((1ull << n) - 1));
    buf_ >>= n;
    cnt_ -= n;
    return v;
  }
  void emit(unsigned char b) {
    // The mask wraps the position at 32768, so each new byte replaces the oldest.
    window_[total_ & 0x7FFF] = b;
    ++total_;
    out_.put(b);
  }

  int decode(const Huffman& h) {
    fill(Huffman::kFast);
    if (cnt_ >= Huffman::kFast) {
      const std::uint16_t e = h.fast[buf_ & ((1u << Huffman::kFast) - 1)];
      // A filled entry is never 0, even for symbol 0, because its length is at least 1. On 0 no
      // bits have been consumed, so the slow path starts at the same place.
      if (e) {
        const int len = e >> 9;
        buf_ >>= len;
        cnt_ -= len;
        return e & 0x1FF;
      }
    }
    // Bit by bit through the canonical code.
    int code = 0, first = 0, index = 0;
    // first is the lowest code of this length and index its place in symbol. For lengths {2, 1, 3,
    // 3} and bits 110, first goes 0, 2, 6 and index 0, 1, 2, so code 6 returns symbol[2], which is
    // 2.
    for (int len = 1; len < 16; ++len) {
      code |= static_cast<int>(bits(1));
      const int count = h.count[static_cast<std::size_t>(len)];
      if (code - count < first) return h.symbol[static_cast<std::size_t>(index + (code - first))];
      index += count;
      first += count;
      first <<= 1;
      code <<= 1;
    }
    bad("its image data holds a code that means nothing");
  }

  void stored() {
    // Stored data starts on a byte boundary. Only the odd bits are dropped; whole bytes that
    // decode read ahead stay in buf_ for the next bits() calls.
    buf_ >>= cnt_ % 8;
    cnt_ -= cnt_ % 8;
    const unsigned len = bits(16), nlen = bits(16);
    // The second field is the complement of the first: length 5 comes with 0xFFFA.
    if ((len ^ 0xFFFF) != nlen) bad("its image data holds a broken stored block");
    for (unsigned i = 0; i < len; ++i) emit(static_cast<unsigned char>(bits(8)));
  }

  void codes(const Huffman& lit, const Huffman& dist) {
    static constexpr std::uint16_t lbase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::uint8_t lext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::uint16_t dbase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr std::uint8_t dext[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      const int s = decode(lit);
      if (s < 256) {
        emit(static_cast<unsigned char>(s));
        continue;
      }
      if (s == 256) return;
      const int li = s - 257;
      if (li >= 29) bad("its image data holds a length that means nothing");
      // Symbol 266 gives li 9, base 13 and one extra bit, so a length of 13 or 14.
      const unsigned len = lbase[li] + bits(lext[li]);
      const int ds = decode(dist);
      if (ds >= 30) bad("its image data holds a distance that means nothing");
      const unsigned d = dbase[ds] + bits(dext[ds]);
      // The tables cap d at 32768, the size of window_, so this test is enough to keep copies to
      // bytes already emitted.
      if (d > total_) bad("its image data refers back before its start");
      // Goes byte by byte because source and output may overlap: distance 1 with length 5 repeats
      // the last byte five times. emit advances total_, which moves the source along.
      for (unsigned i = 0; i < len; ++i) emit(window_[(total_ - d) & 0x7FFF]);
    }
  }

  void fixed() {
    // Built on the first call and shared afterwards; the language runs this initialization once
    // even with several threads.
    static const std::pair<Huffman, Huffman> tables = [] {
      std::pair<Huffman, Huffman> t;
      std::uint8_t l[288];
      for (int i = 0; i < 288; ++i) l[i] = static_cast<std::uint8_t>(i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8);
      t.first.build(l, 288);
      std::uint8_t d[30];
      std::memset(d, 5, sizeof d);
      t.second.build(d, 30);
      return t;
    }();
    codes(tables.first, tables.second);
  }

  void dynamic() {
    const int nlen = static_cast<int>(bits(5)) + 257, ndist = static_cast<int>(bits(5)) + 1,
              ncode = static_cast<int>(bits(4)) + 4;
    if (nlen > 286 || ndist > 30) bad("its image data holds a block with too many codes");
    static constexpr std::uint8_t order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::uint8_t lengths[320] = {};
    // Lengths come in the sequence of order, and those not sent stay 0: with ncode 4, just 16, 17,
    // 18 and 0 are set.
    for (int i = 0; i < ncode; ++i) lengths[order[i]] = static_cast<std::uint8_t>(bits(3));
    Huffman lencode;
    lencode.build(lengths, 19);
    std::memset(lengths, 0, sizeof lengths);
    // Literal and distance lengths are read as one run, because a repeat may cross from the first
    // set into the second.
    for (int i = 0; i < nlen + ndist;) {
      const int s = decode(lencode);
      if (s < 16) {
        lengths[i++] = static_cast<std::uint8_t>(s);
        continue;
      }
      int repeat = 0;
      std::uint8_t value = 0;
      if (s == 16) {
        if (i == 0) bad("its image data repeats a code length before the first");
        value = lengths[i - 1];
        repeat = 3 + static_cast<int>(bits(2));
      } else if (s == 17) {
        repeat = 3 + static_cast<int>(bits(3));
      } else {
        repeat = 11 + static_cast<int>(bits(7));
      }
      if (i + repeat > nlen + ndist) bad("its image data holds too many code lengths");
      while (repeat-- > 0) lengths[i++] = value;
    }
    // Symbol 256 is the only way out of codes() short of a failure.
    if (lengths[256] == 0) bad("its image data holds a block that cannot end");
    Huffman lit, dist;
    lit.build(lengths, nlen);
    dist.build(lengths + nlen, ndist);
    codes(lit, dist);
  }

  const unsigned char* p_;
  const unsigned char* end_;
  std::uint64_t buf_ = 0;
  int cnt_ = 0;
  Scanlines& out_;
  std::array<unsigned char, 32768> window_{};
  std::uint64_t total_ = 0;
};

// Samples per pixel; a palette index counts as one. checkPng never meets the 0, because
// depthAllowed refuses unknown types first.
int channels(int colorType) {
  switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
  }
}

bool depthAllowed(int colorType, int depth) {
  switch (colorType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

}  // namespace

// info is written only on success. Only Fail is caught, so a failed allocation still reaches the
// caller as an exception.
std::optional<std::string> checkPng(std::string_view bytes, PngInfo& info, unsigned maxSide) {
  try {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < 8 || std::memcmp(b, sig, 8) != 0) bad("it is not a PNG file");
    std::size_t pos = 8;
    bool header = false, palette = false, ended = false;
    int idat = 0;  // 0 none yet, 1 in the run of IDAT chunks, 2 after it
    std::string data;
    unsigned width = 0, height = 0;
    int depth = 0, colorType = 0, interlace = 0;
    while (pos < size && !ended) {
      // 12 bytes are the length, type and CRC fields around the data. Subtracting pos from size
      // cannot wrap, since pos < size here.
      if (size - pos < 12) bad("it is cut short inside a chunk");
      const std::uint32_t len = be32(b + pos);
      if (len > 0x7FFFFFFFu) bad("it holds a chunk longer than PNG allows");
      if (size - pos - 12 < len) bad("it is cut short inside a chunk");
      const std::string type(bytes.substr(pos + 4, 4));
      for (char c : type)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) bad("it holds a chunk without a name");
      // The CRC covers the type and the data but not the length field.
      if (crc32(bytes.substr(pos + 4, 4 + len)) != be32(b + pos + 8 + len))
        bad("its chunk '" + type + "' fails its CRC check");
      const unsigned char* d = b + pos + 8;
      if (!header && type != "IHDR") bad("it does not begin with its header");
      // Any other chunk closes the run of IDAT chunks, so a later IDAT is refused below.
      if (idat == 1 && type != "IDAT") idat = 2;
      if (type == "IHDR") {
        if (header) bad("it has two headers");
        if (len != 13) bad("its header has the wrong length");
        header = true;
        width = be32(d);
        height = be32(d + 4);
        depth = d[8];
        colorType = d[9];
        interlace = d[12];
        if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) bad("its header gives no usable size");
        if (width > maxSide || height > maxSide)
          bad("it is " + std::to_string(width) + " by " + std::to_string(height) + " pixels, larger than " +
              std::to_string(maxSide) + " by " + std::to_string(maxSide));
        if (!depthAllowed(colorType, depth)) bad("its header gives an unknown colour type or bit depth");
        if (d[10] != 0 || d[11] != 0 || interlace > 1) bad("its header names an unknown method");
      } else if (type == "PLTE") {
        if (palette || idat) bad("its palette is misplaced");
        if (colorType == 0 || colorType == 4) bad("it has a palette its colour type does not allow");
        if (len == 0 || len > 768 || len % 3 != 0) bad("its palette has the wrong length");
        palette = true;
      } else if (type == "IDAT") {
        if (idat == 2) bad("its image data is split by other chunks");
        if (colorType == 3 && !palette) bad("it has no palette for its colours");
        idat = 1;
        // Chunk borders may fall anywhere in the zlib stream, so the pieces are joined before
        // inflating.
        data.append(bytes.substr(pos + 8, len));
      } else if (type == "IEND") {
        ended = true;
      } else if (type[0] >= 'A' && type[0] <= 'Z') {
        // A capital first letter marks a chunk a reader must understand; others are skipped once
        // their CRC has passed.
        bad("it holds an unknown critical chunk '" + type + "'");
      }
      pos += 12 + static_cast<std::size_t>(len);
    }
    if (!ended) bad("it is cut short: it has no end chunk");
    if (idat == 0) bad("it holds no image data");

    const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(channels(colorType)) * static_cast<std::uint64_t>(depth);
    // Rounds up to whole bytes: 10 pixels of 1 bit take 2.
    auto rowBytes = [&](std::uint64_t w) { return (w * bitsPerPixel + 7) / 8; };
    std::vector<Scanlines::Pass> passes;
    if (interlace == 0) {
      passes.push_back({height, rowBytes(width)});
    } else {
      static constexpr int adam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
      for (const auto& a : adam7) {
        // Each row of adam7 is x start, y start, x step, y step. For the second pass, width 5
        // gives (5 - 4 + 7) / 8 = 1 column; width 4 gives 0, and the test keeps the unsigned
        // subtraction from wrapping.
        const std::uint64_t w = width > static_cast<unsigned>(a[0]) ? (width - a[0] + a[2] - 1) / a[2] : 0;
        const std::uint64_t h = height > static_cast<unsigned>(a[1]) ? (height - a[1] + a[3] - 1) / a[3] : 0;
        passes.push_back({w == 0 ? 0 : h, rowBytes(w)});
      }
    }
    Scanlines lines(std::move(passes));
    Inflater(data, lines).run();
    // Surplus data has already failed in put, so only a shortage is left to test.
    if (!lines.complete()) bad("it holds less image data than its size calls for");
    info.width = width;
    info.height = height;
    return std::nullopt;
  } catch (const Fail& f) {
    return f.why;
  }
}

}  // namespace rt
