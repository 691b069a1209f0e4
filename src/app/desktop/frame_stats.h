#pragma once
// What the desktop loop measures about itself for --stats: ticks run, frames
// drawn and frames skipped because nothing changed, and for each of a tick,
// a draw and a present the median and the worst duration. Durations are
// counted in a fixed histogram of 2 % wide steps, so that the numbers take
// the same memory however long the program runs.

#include <array>
#include <cstdint>
#include <string>

namespace app {

class DurationStats {
public:
  void add(double seconds);
  std::uint64_t count() const { return count_; }
  // The median within 2 % (the middle of its histogram step, kept within
  // the shortest and longest seen); 0 when nothing was added.
  double median() const;
  double worst() const { return worst_; }

private:
  static constexpr double kShortest = 1e-7;  // 0.1 microseconds: the first step
  static constexpr double kStep = 1.02;
  static constexpr int kBuckets = 1100;      // up to about 250 s
  std::array<std::uint64_t, kBuckets> buckets_{};
  std::uint64_t count_ = 0;
  double shortest_ = 0, worst_ = 0;
};

struct LoopStats {
  std::uint64_t ticks = 0;
  std::uint64_t framesDrawn = 0;
  std::uint64_t framesSkipped = 0;  // frames after ticks that changed nothing drawn
  DurationStats tick, draw, present;
  DurationStats check;  // a skipped frame's look at the tree

  // The lines --stats prints at exit.
  std::string report() const;
};

// Resident memory of this process in bytes: now, and the peak so far (0
// where the system does not say).
struct ResidentMemory {
  std::uint64_t now = 0, peak = 0;
};
ResidentMemory residentMemory();

}  // namespace app
