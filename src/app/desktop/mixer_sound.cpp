/*
 * Plays numbered voices on SDL_mixer channels. start() takes the decoded sound from chunk(), puts
 * it on a channel from freeChannel() and records the pair twice: the channel in voices_ and the
 * voice in channelVoice_. Later calls compare the two through owns(), because a channel goes to a
 * new voice once its sound has ended. When the device did not open, open_ stays false and voices
 * are kept with channel -1.
 */
#include "app/desktop/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/desktop/log.h"

namespace app {

namespace {
// Rounds to the mixer's scale of 0 to 128: 0.5 gives 64, and 1.7 is clamped to 128.
int mixVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// Keeps standard error quiet while the audio libraries look for a device:
// without one they print their own lines of errors there, and the program
// says what happened in one line of its log instead.
class QuietStandardError {
public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirected only when a copy was saved; otherwise the destructor would have nothing to put
    // back.
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    // Text still buffered goes out while the descriptor points at /dev/null, not after it is
    // restored.
    std::fflush(stderr);
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
  int saved_ = -1;
};

}  // namespace

MixerSoundOutput::MixerSoundOutput(bool mute, std::size_t chunkBudget) : chunkBudget_(chunkBudget) {
  if (mute) return;
  std::string failure;
  {
    // The block ends before logLine(), which writes to standard error itself and would be silenced
    // too.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = std::string("sound: no audio (") + SDL_GetError() + "); the game runs silent";
    } else {
      // Set before the device is opened, so that the destructor quits the subsystem even when that
      // fails.
      startedAudio_ = true;
      Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        failure = std::string("sound: the audio device could not be opened (") + Mix_GetError() +
                  "); the game runs silent";
    }
  }
  if (!failure.empty()) {
    logLine(failure);
    return;
  }
  open_ = true;
  // 0 marks a channel without a voice; next_ starts at 1, so it does not clash with a real one.
  channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(16)), 0);
}

MixerSoundOutput::~MixerSoundOutput() {
  QuietStandardError quiet;
  if (open_) {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, f] : chunks_)
      if (f.chunk) Mix_FreeChunk(f.chunk);
    Mix_CloseAudio();
  }
  if (startedAudio_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mix_Chunk* MixerSoundOutput::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    LoadedFile f;
    f.chunk = Mix_LoadWAV(file.c_str());
    // A failed load is stored with a null chunk, so the file is logged once and not tried again at
    // each start.
    if (f.chunk)
      chunkBytes_ += f.chunk->alen;
    else
      logLine("sound: cannot load " + file + ": " + Mix_GetError() + "; it plays silent");
    it = chunks_.emplace(file, f).first;
  }
  it->second.used = ++starts_;
  Mix_Chunk* c = it->second.chunk;
  // This chunk may be on no channel yet, so sounding() would not protect it; trimChunks() is told
  // to keep it.
  if (c) trimChunks(c);
  return c;
}

bool MixerSoundOutput::sounding(const Mix_Chunk* c) const {
  // Mix_GetChunk() still names the last chunk of a channel that has finished, hence the test of
  // Mix_Playing() as well.
  for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == c) return true;
  return false;
}

void MixerSoundOutput::trimChunks(const Mix_Chunk* keep) {
  while (chunkBytes_ > chunkBudget_) {
    // The file started longest ago that is not sounding now goes.
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
      const Mix_Chunk* c = it->second.chunk;
      if (!c || c == keep || sounding(c)) continue;
      if (oldest == chunks_.end() || it->second.used < oldest->second.used) oldest = it;
    }
    if (oldest == chunks_.end()) return;  // everything held is sounding
    chunkBytes_ -= oldest->second.chunk->alen;
    Mix_FreeChunk(oldest->second.chunk);
    chunks_.erase(oldest);
  }
}

std::size_t MixerSoundOutput::loadedFiles() const {
  std::size_t n = 0;
  for (const auto& [file, f] : chunks_) n += f.chunk ? 1 : 0;
  return n;
}

int MixerSoundOutput::freeChannel() {
  for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  const int old = static_cast<int>(channelVoice_.size());
  // Doubles the channels: 16 become 32, and 16, the first new index, is returned. The result is -1
  // when the mixer adds none.
  const int now = Mix_AllocateChannels(old * 2);
  if (now <= old) return -1;
  channelVoice_.resize(static_cast<std::size_t>(now), 0);
  return old;
}

bool MixerSoundOutput::owns(Voice v, const VoiceState& s) const {
  return s.channel >= 0 && static_cast<std::size_t>(s.channel) < channelVoice_.size() &&
         channelVoice_[static_cast<std::size_t>(s.channel)] == v;
}

void MixerSoundOutput::forgetEnded() {
  // Voices that ended by themselves or were stopped need no record once
  // many have piled up; a forgotten voice reads as not playing.
  if (voices_.size() < 256) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    // A silent voice that was not stopped counts as playing and stays.
    if (!playing(it->first))
      it = voices_.erase(it);
    else
      ++it;
  }
}

rt::SoundOutput::Voice MixerSoundOutput::start(const std::string& file, int loops, double volume) {
  forgetEnded();
  const Voice v = next_++;
  VoiceState s;
  if (open_ && !file.empty()) {
    if (Mix_Chunk* c = chunk(file)) {
      const int ch = freeChannel();
      // `loops` counts plays in all; the mixer counts repeats after the first.
      if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
      // A `loops` of 3 gives 2 repeats. 0 or less is raised to one play, since the mixer would
      // take -1 as endless repetition.
      if (ch >= 0 && Mix_PlayChannel(ch, c, std::max(1, loops) - 1) == ch) {
        channelVoice_[static_cast<std::size_t>(ch)] = v;
        s.channel = ch;
      }
    }
  }
  // Recorded even when nothing sounds, so the caller still gets a voice to stop.
  voices_[v] = s;
  return v;
}

void MixerSoundOutput::stop(Voice v) {
  auto it = voices_.find(v);
  if (it == voices_.end() || it->second.stopped) return;
  it->second.stopped = true;
  // Without this check, stopping a voice that has ended would halt the later one on its channel.
  if (owns(v, it->second)) {
    Mix_HaltChannel(it->second.channel);
    channelVoice_[static_cast<std::size_t>(it->second.channel)] = 0;
  }
}

void MixerSoundOutput::setVolume(Voice v, double volume) {
  auto it = voices_.find(v);
  if (it == voices_.end() || it->second.stopped) return;
  if (owns(v, it->second) && Mix_Playing(it->second.channel)) Mix_Volume(it->second.channel, mixVolume(volume));
}

bool MixerSoundOutput::playing(Voice v) const {
  auto it = voices_.find(v);
  if (it == voices_.end() || it->second.stopped) return false;
  if (it->second.channel < 0) return true;  // a silent voice plays until stopped
  return owns(v, it->second) && Mix_Playing(it->second.channel);
}

}  // namespace app
