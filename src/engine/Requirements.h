#pragma once
// The symbols and children the chapter screen requires of an asset pack.

#include "platform/validate.h"

namespace amb {

void requireEngineSymbols(rt::PackValidator& validator);

}  // namespace amb
