#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"
#include "chapters/level_2/level_2.h"

namespace amb {

void installChapters() {
  level_1::install();
  level_2::install();
}

}  // namespace amb
