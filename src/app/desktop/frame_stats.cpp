/*
 * Sorts durations into histogram steps and formats the loop's totals as text. Adding a duration
 * touches one bucket, the extremes and the count; the median is worked out only on request by
 * walking the buckets, so it is an estimate while the worst is exact. Memory is read afresh for
 * each report.
 */
#include "app/desktop/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {

void DurationStats::add(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
  // negatives.
  if (!(seconds >= 0)) seconds = 0;
  // Steps grow by a constant ratio, so the logarithm gives the index: 1 ms is 10000 times
  // kShortest and lands in step 465.
  int i = seconds <= kShortest ? 0 : static_cast<int>(std::log(seconds / kShortest) / std::log(kStep));
  i = std::clamp(i, 0, kBuckets - 1);
  ++buckets_[static_cast<std::size_t>(i)];
  // shortest_ starts at 0, which no duration could beat, so the first one is taken outright;
  // count_ must therefore rise only afterwards.
  if (count_ == 0 || seconds < shortest_) shortest_ = seconds;
  worst_ = std::max(worst_, seconds);
  ++count_;
}

double DurationStats::median() const {
  if (count_ == 0) return 0;
  const std::uint64_t middle = (count_ + 1) / 2;  // the lower middle of an even count
  std::uint64_t seen = 0;
  for (int i = 0; i < kBuckets; ++i) {
    seen += buckets_[static_cast<std::size_t>(i)];
    if (seen >= middle) {
      if (i == 0) return shortest_;  // at most 0.1 microseconds
      const double mid = kShortest * std::pow(kStep, i + 0.5);
      // A single 1 ms sample has a step middle near 1.008 ms; the clamp returns exactly 1 ms.
      return std::clamp(mid, shortest_, worst_);
    }
  }
  return worst_;
}

namespace {

std::string ms(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1000);
  return buf;
}

std::string mb(std::uint64_t bytes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return buf;
}

std::string line(const char* what, const DurationStats& d) {
  return std::string("stats: ") + what + " median " + ms(d.median()) + ", worst " + ms(d.worst()) + " (" +
         std::to_string(d.count()) + ")\n";
}

}  // namespace

std::string LoopStats::report() const {
  std::string s = "stats: " + std::to_string(ticks) + " ticks, " + std::to_string(framesDrawn) + " frames drawn, " +
                  std::to_string(framesSkipped) + " skipped as unchanged\n";
  s += line("tick", tick);
  s += line("draw", draw);
  s += line("present", present);
  s += line("unchanged check", check);
  const ResidentMemory m = residentMemory();
  s += "stats: peak resident memory " + mb(m.peak) + " (at exit " + mb(m.now) + ")\n";
  return s;
}

ResidentMemory residentMemory() {
  ResidentMemory m;
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    std::uint64_t kb = 0;
    if (key == "VmRSS:" && status >> kb) m.now = kb * 1024;
    else if (key == "VmHWM:" && status >> kb) m.peak = kb * 1024;
    // Drops the rest of the line, so the next read starts at a key.
    std::getline(status, key);
  }
  if (m.peak == 0) {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) == 0) m.peak = static_cast<std::uint64_t>(u.ru_maxrss) * 1024;
  }
  return m;
}

}  // namespace app
