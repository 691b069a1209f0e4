#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"
#include "chapters/level_3/level_3.h"

namespace amb {

void installChapters() {
  level_1::install();
  level_3::install();
}

}  // namespace amb
