#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"
#include "chapters/level_6/level_6.h"

namespace amb {

void installChapters() {
  level_1::install();
  level_6::install();
}

}  // namespace amb
