#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"
#include "chapters/level_7/level_7.h"

namespace amb {

void installChapters() {
  level_1::install();
  level_7::install();
}

}  // namespace amb
