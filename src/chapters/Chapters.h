#pragma once
// The chapter classes: installChapters() registers every chapter class the
// program has under its name ("level_" + n), for the Manager to find.

namespace amb {

void installChapters();

}  // namespace amb
