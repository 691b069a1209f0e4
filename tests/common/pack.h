#pragma once
// The shipped pack in a test: loading it, and checking a library against a
// layer's requirements.

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/runtime.h"
#include "platform/validate.h"

namespace testcommon {

// Loads the shipped pack; a failure carries the loader's message.
inline ::testing::AssertionResult loadShippedPack(rt::Runtime& runtime) {
  if (auto err = runtime.library().loadPack(AMB_ASSETS_DIR)) return ::testing::AssertionFailure() << err->message;
  return ::testing::AssertionSuccess();
}

// A layer's list of what its code needs of a pack (amb::requireShellSymbols and the like).
using Requirement = void (*)(rt::PackValidator&);

// Runs the validator with the given requirements over a library and reports
// each fault as a failure of its own.
inline void expectNoPackFaults(const rt::SymbolLibrary& library, std::initializer_list<Requirement> requirements = {}) {
  rt::PackValidator v(library);
  for (Requirement r : requirements) r(v);
  for (const auto& f : v.run()) ADD_FAILURE() << f;
}

}  // namespace testcommon
