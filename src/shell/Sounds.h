#pragma once
// Sounds: the game's one sound service, static. One-shot effects by name and
// two loop channels (music and ambient) with per-scene volumes and two mutes.
// A sound is the pack's sound symbol named after it with "MC" appended.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound.h"
#include "platform/symbols.h"

namespace amb {

class Sounds {
public:
  Sounds() = delete;

  static constexpr int kVolumePositions = 26;  // scene positions 0 to 25

  static double soundVolume;  // multiplier of every effect's volume (0.8)
  static double musicVolume;  // multiplier of the volume given to playMusic (1)
  static bool soundMute;      // effects muted
  static bool musicMute;      // loops muted
  static rt::ChannelPtr musicChannel;    // null: idle
  static rt::ChannelPtr ambientChannel;  // null: idle
  static int latestNum;       // last scene position whose volumes were applied; 0 none
  // Music-channel and ambient-channel volume per scene position; -1: none of its own.
  static const std::array<double, kVolumePositions> volumeArray;
  static const std::array<double, kVolumePositions> volumeOther;

  // The music-channel (ambient-channel) volume of a position, -1 when it has
  // none of its own or lies outside 0 to 25.
  static double musicVolumeAt(int position);
  static double ambientVolumeAt(int position);

  // Plays an effect once at volume x soundVolume (nothing while soundMute).
  static void playSound(const std::string& name, double volume);
  // Loops a sound 9999 times on the ambient channel (ambient true) or the
  // music channel (false); nothing while musicMute.
  static void playMusic(const std::string& name, double volume = 1, bool ambient = false);
  // Stops both loop channels (nothing while musicMute).
  static void stopMusic();
  // 0: mute the loops and fade them to silence over 1 s; 1: unmute and fade
  // them back to the volumes of latestNum over 1 s.
  static void muteMusic(int mode = 0);
  // Fades both channels to the position's table volumes over 1 s.
  static void setVolumeMusic(int position);

  // The cache of sound symbols found so far, in creation order.
  static bool createSound(const std::string& name);
  static const rt::SoundSymbol* findSound(const std::string& name);
  static std::size_t cacheSize() { return soundArray_.size(); }

  // Back to the state at the start of a run (a new runtime): idle channels
  // (not stopped: they belonged to the previous runtime), empty cache,
  // defaults. Main calls it when it is created.
  static void reset();

private:
  static std::vector<std::pair<std::string, rt::SoundSymbol>> soundArray_;
};

}  // namespace amb
