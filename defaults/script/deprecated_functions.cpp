/*
 * Prints the stack trace ahead of each warning, and lets a retired name passed as a callback raise
 * its error when run.
 */
#include "deprecated_functions.h"

void retired::Warn(const char* warning) {
  Debug::PrintStacktrace();
  Debug::Message(warning);
}

retired::Gone::operator Callback() const {
  return Callback::OfAnyShape(
      [error = error](std::span<const Argument>) -> bool { ThrowScriptError(error); });
}

bool Card::IsDifferentAttribute(Attribute, SourceLine where) const {
  retired::of_card::IsDifferentAttribute(where);
}
