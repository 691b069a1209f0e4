#pragma once
// What the shared objects require of the loaded packs: the symbols and
// children they look up by name, the fresco rule every chapter clip must
// keep so that its ending can be finished, and the clips whose frames the
// chapters wait on.

#include <string>
#include <vector>

#include "platform/symbols.h"
#include "platform/validate.h"

namespace amb {

// The bubble, the notice, the light spark, the overlay and particle
// pictures, the loop clips and every sound the shared objects play.
void requireSharedObjectSymbols(rt::PackValidator& validator);

// For every chapter clip level_N (N 1 to 9) in the library, as the packs
// stack: scene 18 holds the fresco (item 1) with the chapter's symbol
// k + N, its panel p + N and the next chapter's symbol k + (N + 1). One
// line per fault; chapters the packs do not hold are skipped.
std::vector<std::string> frescoFaults(const rt::SymbolLibrary& library);

// A clip that a chapter's progress waits on, as the packs must draw it: one
// row of the table below. The clip is item `item` of scene `scene` of
// level_N, or a child of that item by a path of child names.
struct ProgressClip {
  int chapter = 0;
  int scene = 0;
  int item = 0;
  // Child names from the item down to the clip, "." between them
  // ("cube", "traan.druppel"); empty: the item itself.
  std::string clip;
  // The frame the clip must come to rest on by itself, from the first frame
  // a fresh instance shows (a child is fresh on every scene entry); 0: no
  // such rule. A stop script on an earlier frame, or a loop, is a fault.
  int restsAt = 0;
  // Children (paths as above) the clip must have on some frame.
  std::vector<std::string> children = {};
  // The least number of frames the clip needs; 0: any.
  int frames = 0;
};

// The rows of every chapter: each chapter's memory picture with its cube,
// which must run to frame 64 on every entry, and what the chapters add.
const std::vector<ProgressClip>& progressClips();

// One line per row whose clip the packs draw otherwise, for every chapter
// clip level_N the library holds (chapters it lacks are skipped).
std::vector<std::string> progressClipFaults(const rt::SymbolLibrary& library,
                                            const std::vector<ProgressClip>& rows = progressClips());

}  // namespace amb
