// Fuzz target: the saved record's reader. Whatever the bytes, decoding
// never crashes, and a record it accepts writes out and reads back the same.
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
  amb::DecodedRecord d = amb::decodeRecord(bytes, limits);
  if (d.status != amb::DecodedRecord::Status::Ok) return 0;
  std::string again = amb::encodeRecord(d.record);
  amb::DecodedRecord e = amb::decodeRecord(again);
  if (e.status != amb::DecodedRecord::Status::Ok) std::abort();
  if (!(e.record.levelsArray == d.record.levelsArray) || !(e.record.extraArray == d.record.extraArray) ||
      !(e.record.inventArray == d.record.inventArray) || !(e.record.progressArray == d.record.progressArray) ||
      !(e.record.settingArray == d.record.settingArray))
    std::abort();
  return 0;
}
