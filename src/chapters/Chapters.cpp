#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"
#include "chapters/level_4/level_4.h"

namespace amb {

void installChapters() {
  level_1::install();
  level_4::install();
}

}  // namespace amb
