#pragma once
// Real time to frame ticks: a fixed step of 1/30 s. After a stall the clock
// catches up at most a few ticks and drops the rest, so the game slows down
// for a moment instead of racing through the missed time.

namespace app {

class FrameClock {
public:
  static constexpr int kMaxCatchUp = 4;

  explicit FrameClock(double step) : step_(step), banked_(step) {}  // the first tick is due at once

  // Adds elapsed real time; returns the number of ticks to run now.
  int advance(double seconds) {
    if (seconds > 0) banked_ += seconds;
    int n = 0;
    while (banked_ >= step_ && n < kMaxCatchUp) {
      banked_ -= step_;
      ++n;
    }
    if (banked_ >= step_) banked_ = 0;  // too far behind: drop the backlog
    return n;
  }
  // Seconds until the next tick is due.
  double untilNext() const { return banked_ >= step_ ? 0 : step_ - banked_; }

private:
  double step_;
  double banked_;
};

}  // namespace app
