#pragma once
// Chapter 1 on the shipped game (tests/common/shipped_chapter.h).

#include "chapters/level_1/level_1.h"
#include "common/shipped_chapter.h"

namespace ch1test {

class World : public testcommon::ShippedChapter {
public:
  explicit World(bool testingMode = false, int languageNum = 0) : ShippedChapter(1, testingMode, languageNum) {}
};

}  // namespace ch1test
