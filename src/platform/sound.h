#pragma once
// Sound channels. Every playback of a sound symbol gets a channel of its own;
// a channel can be stopped and its volume set (also by a tween). A stopped
// channel stays a safe handle: stopping it again or setting its volume does
// nothing to the output.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace rt {

struct SoundSymbol;

// Where sound goes: SDL_mixer in the desktop program, a recording fake in
// tests and headless runs.
class SoundOutput {
public:
  virtual ~SoundOutput() = default;
  using Voice = std::uint64_t;
  // Starts a file (empty: a silent sound) that plays `loops` times in all.
  virtual Voice start(const std::string& file, int loops, double volume) = 0;
  virtual void stop(Voice v) = 0;
  virtual void setVolume(Voice v, double volume) = 0;
  // Whether the voice is still sounding (false once it ended by itself).
  virtual bool playing(Voice v) const = 0;
};

// Records what was played: the fake output.
class RecordingSoundOutput : public SoundOutput {
public:
  struct Entry {
    std::string file;
    int loops;
    double volume;
    bool stopped = false;
  };
  Voice start(const std::string& file, int loops, double volume) override;
  void stop(Voice v) override;
  void setVolume(Voice v, double volume) override;
  bool playing(Voice v) const override;
  const std::vector<Entry>& entries() const { return entries_; }

private:
  std::vector<Entry> entries_;
};

class SoundChannel : public TweenTarget {
public:
  SoundChannel(SoundOutput* out, SoundOutput::Voice voice, std::string symbol, double volume, int loops)
      : out_(out), voice_(voice), symbol_(std::move(symbol)), volume_(volume), loops_(loops) {}
  ~SoundChannel() override;  // a channel nobody holds keeps sounding (the output owns the voice)

  void stop();
  bool stopped() const { return stopped_; }
  double volume() const { return volume_; }
  void setVolume(double v);
  int loops() const { return loops_; }
  const std::string& symbol() const { return symbol_; }

  double tweenGet(Prop p) const override { return p == Prop::Volume ? volume_ : 0.0; }
  void tweenSet(Prop p, double v) override {
    if (p == Prop::Volume) setVolume(v);
  }

private:
  SoundOutput* out_;
  SoundOutput::Voice voice_;
  std::string symbol_;
  double volume_;
  int loops_;
  bool stopped_ = false;
};

using ChannelPtr = std::shared_ptr<SoundChannel>;

// Plays sound symbols on the output.
class SoundPlayer {
public:
  explicit SoundPlayer(SoundOutput* out) : out_(out) {}
  // Plays `sym` from its start `loops` times at `volume` (0 to 1).
  ChannelPtr play(const SoundSymbol& sym, int loops = 1, double volume = 1);
  SoundOutput* output() const { return out_; }
  // Told of every sound started, by symbol name (the headless player's
  // sound checks). Empty: nobody is told.
  using Observer = std::function<void(const std::string& symbol, int loops, double volume)>;
  void setObserver(Observer fn) { observer_ = std::move(fn); }

private:
  SoundOutput* out_;
  Observer observer_;
};

}  // namespace rt
