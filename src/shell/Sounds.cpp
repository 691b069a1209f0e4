/*
 * Plays one-shot effects and two looping channels, music and ambience, with all state static and
 * so shared by the whole program. A sound is looked up in the library on first use and then kept
 * in soundArray_. The scene position picks a pair of volumes from two parallel tables, and
 * latestNum remembers the last position applied so that unmuting can fade back to it.
 */
#include "shell/Sounds.h"

#include "platform/runtime.h"

namespace amb {

double Sounds::soundVolume = 0.8;
double Sounds::musicVolume = 1;
bool Sounds::soundMute = false;
bool Sounds::musicMute = false;
rt::ChannelPtr Sounds::musicChannel;
rt::ChannelPtr Sounds::ambientChannel;
int Sounds::latestNum = 0;
std::vector<std::pair<std::string, rt::SoundSymbol>> Sounds::soundArray_;

// clang-format off
const std::array<double, Sounds::kVolumePositions> Sounds::volumeArray = {
    1, 0.7, 0.7, 0, 0.1, 0, 0.3, -1, -1, -1, -1, 0.2, -1, 0.7, -1, -1, 0.7,
    -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Uses the same index as volumeArray; -1 stands at the same positions in both and means no volume
// is set there. Position 4 gives music 0.1 and ambience 0.7.
const std::array<double, Sounds::kVolumePositions> Sounds::volumeOther = {
    1, 0, 0, 0.8, 0.7, 1, 0.5, -1, -1, -1, -1, 0.4, -1, 0.1, -1, -1, 0.1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1};
// clang-format on

namespace {

constexpr int kLoops = 9999;
constexpr double kFadeSeconds = 1;

void fadeTo(const rt::ChannelPtr& ch, double volume) {
  if (!ch) return;
  rt::runtime().tweens().to(ch, kFadeSeconds, {{rt::Prop::Volume, volume}});
}

}  // namespace

double Sounds::musicVolumeAt(int position) {
  if (position < 0 || position >= kVolumePositions) return -1;
  return volumeArray[static_cast<std::size_t>(position)];
}

double Sounds::ambientVolumeAt(int position) {
  if (position < 0 || position >= kVolumePositions) return -1;
  return volumeOther[static_cast<std::size_t>(position)];
}

void Sounds::reset() {
  soundVolume = 0.8;
  musicVolume = 1;
  soundMute = false;
  musicMute = false;
  musicChannel.reset();
  ambientChannel.reset();
  latestNum = 0;
  soundArray_.clear();
}

bool Sounds::createSound(const std::string& name) {
  const rt::SoundSymbol* sym = rt::runtime().library().sound(name + "MC");
  if (!sym) {
    rt::trace(name + "  sound class not found");
    return false;
  }
  soundArray_.emplace_back(name, *sym);
  return true;
}

// The pointer leads into soundArray_, so use it at once: a later createSound may grow the vector
// and leave it dangling.
const rt::SoundSymbol* Sounds::findSound(const std::string& name) {
  for (const auto& [n, sym] : soundArray_)
    if (n == name) return &sym;
  return nullptr;
}

namespace {

const rt::SoundSymbol* findOrCreate(const std::string& name) {
  const rt::SoundSymbol* s = Sounds::findSound(name);
  if (!s && Sounds::createSound(name)) s = Sounds::findSound(name);
  return s;
}

}  // namespace

void Sounds::playSound(const std::string& name, double volume) {
  if (soundMute) return;
  const rt::SoundSymbol* s = findOrCreate(name);
  if (!s) return;
  rt::runtime().sound().play(*s, 1, volume * soundVolume);
}

void Sounds::playMusic(const std::string& name, double volume, bool ambient) {
  if (musicMute) return;
  rt::ChannelPtr& ch = ambient ? ambientChannel : musicChannel;
  // The old loop is stopped before the lookup, so an unknown name leaves this channel silent.
  if (ch) ch->stop();
  const rt::SoundSymbol* s = findOrCreate(name);
  if (!s) return;
  ch = rt::runtime().sound().play(*s, kLoops, volume * musicVolume);
}

void Sounds::stopMusic() {
  if (musicMute) return;
  if (musicChannel) musicChannel->stop();
  if (ambientChannel) ambientChannel->stop();
}

void Sounds::muteMusic(int mode) {
  if (mode == 0) {
    musicMute = true;
    // Fading to 0 rather than stopping keeps the loops running, so that mode 1 can bring them
    // back.
    fadeTo(musicChannel, 0);
    fadeTo(ambientChannel, 0);
  } else if (mode == 1) {
    musicMute = false;
    if (latestNum != 0) {
      fadeTo(musicChannel, musicVolumeAt(latestNum));
      fadeTo(ambientChannel, ambientVolumeAt(latestNum));
    }
  }
}

void Sounds::setVolumeMusic(int position) {
  if (musicMute || position <= 0) return;
  double music = musicVolumeAt(position);
  double other = ambientVolumeAt(position);
  // A position without volumes, such as 7, leaves both the current volumes and latestNum as they
  // were.
  if (music < 0 || other < 0) return;
  latestNum = position;
  fadeTo(musicChannel, music);
  fadeTo(ambientChannel, other);
}

}  // namespace amb
