/*
 * Writes a session as a play script. Until ticked() first finds the game loaded and idle, input is
 * dropped; after that ticks are counted, and each input writes the count before itself, so a
 * replay gets it after the same number of ticks. finish() needs Main alive to write the closing
 * checks.
 */
#include "app/play/recorder.h"

#include <charconv>

#include "app/play/runner.h"
#include "engine/Manager.h"

namespace play {

std::string numberText(double v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::to_string(v);
}

ScriptRecorder::ScriptRecorder(std::ostream& out, std::uint64_t seed, int platform) : out_(out) {
  out_ << "# A recorded session: raw input with the ticks between, replayed by ambrelle --play.\n";
  out_ << "seed " << seed << "\n";
  if (platform != 0) out_ << "platform " << platform << "\n";
}

void ScriptRecorder::flushTicks() {
  // Two inputs within one tick come out as neighbouring lines with no `ticks` between them.
  if (pending_ > 0) out_ << "ticks " << pending_ << "\n";
  pending_ = 0;
}

void ScriptRecorder::event(const char* what, double x, double y) {
  if (!started_ || finished_) return;
  flushTicks();
  out_ << what << " " << numberText(x) << " " << numberText(y) << "\n";
}

void ScriptRecorder::word(const char* text) {
  if (!started_ || finished_) return;
  flushTicks();
  out_ << text << "\n";
}

void ScriptRecorder::ticked(app::Game& game) {
  if (finished_) return;
  if (!started_) {
    if (game.hasMain() && game.main().gameLoaded() && gameIdle(game)) {
      started_ = true;
      out_ << "start\n";
    }
    // The tick that starts the script is not counted, since `start` covers it in the replay.
    return;
  }
  ++pending_;
}

void ScriptRecorder::finish(app::Game& game) {
  if (finished_ || !started_) return;
  flushTicks();
  finished_ = true;
  if (!game.hasMain()) return;
  amb::Main& m = game.main();
  out_ << "# The state the session reached.\n";
  out_ << "expect screen " << m.screenNum() << "\n";
  int pop = game.runningPopupNumber();
  // A running pop-up without a table number gets no line, as neither a number nor `none` would
  // hold in the replay.
  if (m.runningMenu() && pop >= 0) out_ << "expect popup " << pop << "\n";
  else if (!m.runningMenu()) out_ << "expect popup none\n";
  if (auto* mg = dynamic_cast<amb::Manager*>(m.runningLevel())) {
    out_ << "expect scene " << mg->currentPos << "\n";
    int count = 0;
    for (int s = 1; s < amb::Manager::kSlots; ++s) {
      int n = mg->inventNumArray.integer(static_cast<std::size_t>(s));
      // A slot holding 0 or less counts as empty.
      if (n <= 0) continue;
      ++count;
      out_ << "expect inventory has " << n << "\n";
    }
    out_ << "expect inventory count " << count << "\n";
  }
  int won = 0;
  const rt::Value flags = m.progressArray.get(11);
  // If entry 11 is not a list, the count stays 0.
  for (std::size_t i = 0; i < 50; ++i) won += flags.isList() && flags.get(i).truthy() ? 1 : 0;
  out_ << "expect achievements " << won << "\n";
  out_.flush();
}

}  // namespace play
