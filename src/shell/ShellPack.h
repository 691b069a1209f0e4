#pragma once
// The symbols and children the shell's code requires of the pack.

#include "platform/validate.h"

namespace amb {

void requireShellSymbols(rt::PackValidator& v);

}  // namespace amb
