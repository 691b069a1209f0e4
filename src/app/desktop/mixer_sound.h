#pragma once
// Sound out through SDL_mixer: one mixer channel per playing voice (more
// channels are allocated when all are busy), sound files loaded once and
// kept while they fit a budget of decoded bytes: past it, the sounds started
// longest ago that are not playing are freed (and loaded again when next
// played). Without an audio device, or with --mute, every voice is silent
// but behaves the same: it plays until stopped.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;

namespace app {

class MixerSoundOutput : public rt::SoundOutput {
public:
  static constexpr std::size_t kChunkBudget = 64u << 20;

  // Opens the audio device unless `mute`; failure leaves the output silent
  // with one line in the log (the audio libraries' own messages are kept
  // off the terminal).
  explicit MixerSoundOutput(bool mute, std::size_t chunkBudget = kChunkBudget);
  ~MixerSoundOutput() override;
  MixerSoundOutput(const MixerSoundOutput&) = delete;
  MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;

  Voice start(const std::string& file, int loops, double volume) override;
  void stop(Voice v) override;
  void setVolume(Voice v, double volume) override;
  bool playing(Voice v) const override;

  bool audible() const { return open_; }
  // Decoded sound files held, and their bytes.
  std::size_t loadedFiles() const;
  std::size_t loadedBytes() const { return chunkBytes_; }

private:
  struct VoiceState {
    int channel = -1;  // -1: silent
    bool stopped = false;
  };
  struct LoadedFile {
    Mix_Chunk* chunk = nullptr;  // null: could not be loaded
    std::uint64_t used = 0;      // when it was last started
  };
  Mix_Chunk* chunk(const std::string& file);
  bool sounding(const Mix_Chunk* c) const;
  void trimChunks(const Mix_Chunk* keep);
  int freeChannel();
  bool owns(Voice v, const VoiceState& s) const;
  void forgetEnded();

  bool open_ = false;
  bool startedAudio_ = false;
  Voice next_ = 1;
  std::size_t chunkBudget_;
  std::size_t chunkBytes_ = 0;
  std::uint64_t starts_ = 0;
  std::map<std::string, LoadedFile> chunks_;
  std::map<Voice, VoiceState> voices_;
  std::vector<Voice> channelVoice_;  // channel -> the voice on it (0: none)
};

}  // namespace app
