#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"

namespace amb {

void installChapters() { level_1::install(); }

}  // namespace amb
