#pragma once
// Sound out through SDL_mixer: one mixer channel per playing voice (more
// channels are allocated when all are busy), sound files loaded once and
// kept. Without an audio device, or with --mute, every voice is silent but
// behaves the same: it plays until stopped.

#include <map>
#include <string>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;

namespace app {

class MixerSoundOutput : public rt::SoundOutput {
public:
  // Opens the audio device unless `mute`; failure leaves the output silent
  // with one line in the log.
  explicit MixerSoundOutput(bool mute);
  ~MixerSoundOutput() override;
  MixerSoundOutput(const MixerSoundOutput&) = delete;
  MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;

  Voice start(const std::string& file, int loops, double volume) override;
  void stop(Voice v) override;
  void setVolume(Voice v, double volume) override;
  bool playing(Voice v) const override;

  bool audible() const { return open_; }

private:
  struct VoiceState {
    int channel = -1;  // -1: silent
    bool stopped = false;
  };
  Mix_Chunk* chunk(const std::string& file);
  int freeChannel();
  bool owns(Voice v, const VoiceState& s) const;
  void forgetEnded();

  bool open_ = false;
  bool startedAudio_ = false;
  Voice next_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be loaded
  std::map<Voice, VoiceState> voices_;
  std::vector<Voice> channelVoice_;  // channel -> the voice on it (0: none)
};

}  // namespace app
