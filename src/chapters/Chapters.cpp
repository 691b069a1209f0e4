/*
 * Registers the classes of chapters 1 to 10 by calling each chapter's own install() in ascending
 * order. A further chapter needs its header included here and its call added to the list.
 */
#include "chapters/Chapters.h"

#include "chapters/level_1/level_1.h"
#include "chapters/level_2/level_2.h"
#include "chapters/level_3/level_3.h"
#include "chapters/level_4/level_4.h"
#include "chapters/level_5/level_5.h"
#include "chapters/level_6/level_6.h"
#include "chapters/level_7/level_7.h"
#include "chapters/level_8/level_8.h"
#include "chapters/level_9/level_9.h"
#include "chapters/level_10/level_10.h"

namespace amb {

void installChapters() {
  level_1::install();
  level_2::install();
  level_3::install();
  level_4::install();
  level_5::install();
  level_6::install();
  level_7::install();
  level_8::install();
  level_9::install();
  level_10::install();
}

}  // namespace amb
