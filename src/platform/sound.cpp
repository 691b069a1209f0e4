#include "platform/sound.h"

#include <cmath>

#include "platform/symbols.h"

namespace rt {

namespace {

double clampVolume(double v) {
  if (std::isnan(v) || v < 0.0) return 0.0;
  return v > 1.0 ? 1.0 : v;
}

}  // namespace

// Voices of the recording output are entry indices + 1, so 0 is never a
// voice and unknown voices are ignored.
SoundOutput::Voice RecordingSoundOutput::start(const std::string& file, int loops, double volume) {
  entries_.push_back(Entry{file, loops, volume});
  return entries_.size();
}

void RecordingSoundOutput::stop(Voice v) {
  if (v >= 1 && v <= entries_.size()) entries_[v - 1].stopped = true;
}

void RecordingSoundOutput::setVolume(Voice v, double volume) {
  if (v >= 1 && v <= entries_.size()) entries_[v - 1].volume = volume;
}

bool RecordingSoundOutput::playing(Voice v) const {
  return v >= 1 && v <= entries_.size() && !entries_[v - 1].stopped;
}

// Dropping the last handle leaves the voice to the output: a sound started
// and forgotten plays to its end.
SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
  if (stopped_) return;
  stopped_ = true;
  if (out_) out_->stop(voice_);
}

// The channel keeps the number it was given (a tween reads it back); the
// output gets it limited to [0, 1], and nothing once the channel stopped.
void SoundChannel::setVolume(double v) {
  volume_ = v;
  if (stopped_ || !out_) return;
  out_->setVolume(voice_, clampVolume(v));
}

ChannelPtr SoundPlayer::play(const SoundSymbol& sym, int loops, double volume) {
  const double vol = clampVolume(volume);
  const SoundOutput::Voice voice = out_ ? out_->start(sym.filePath, loops, vol) : 0;
  if (observer_) observer_(sym.name, loops, vol);
  return std::make_shared<SoundChannel>(out_, voice, sym.name, vol, loops);
}

}  // namespace rt
