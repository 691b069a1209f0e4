#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"
#include "chapters/level_8/level_8.h"

namespace amb {

void installChapters() {
  level_1::install();
  level_8::install();
}

}  // namespace amb
