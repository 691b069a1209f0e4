#pragma once
// The symbols and children the menus' code requires of the pack.

#include "platform/validate.h"

namespace amb {

void requireMenuSymbols(rt::PackValidator& v);

}  // namespace amb
