// Fuzz target: the saved record's reader on the bytes. Whatever the bytes,
// decoding never crashes, and a record it accepts writes out (with its
// checksum) and reads back the same.
//
// The reader runs with a small shape of the fixed levels (3 chapters of 4
// rows of 5 slots): the same code restores, pads and checks them, but an
// input costs what its bytes cost instead of the 300,000 slots a whole
// record is padded to, so the fuzzer tries thousands of inputs a second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/SavedRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  amb::RecordLimits limits;
  limits.maxBytes = 1u << 20;
  limits.shape = {3, 4, 5, 6};
  amb::DecodedRecord d = amb::decodeRecord(bytes, limits);
  if (d.status != amb::DecodedRecord::Status::Ok) return 0;
  std::string again = amb::encodeRecord(d.record);
  amb::DecodedRecord e = amb::decodeRecord(again, limits);
  if (e.status != amb::DecodedRecord::Status::Ok || !e.hasChecksum) std::abort();
  if (!(e.record.levelsArray == d.record.levelsArray) || !(e.record.extraArray == d.record.extraArray) ||
      !(e.record.inventArray == d.record.inventArray) || !(e.record.progressArray == d.record.progressArray) ||
      !(e.record.settingArray == d.record.settingArray))
    std::abort();
  return 0;
}
