// What an effect that makes a Synchro, Xyz or Link Summon says of its materials.
#pragma once

#include "materials.h"

struct MaterialOptions {
  Group required = {};
  // In place of the usual candidates. Its cards may be anywhere, for a probe that looks ahead.
  std::optional<Group> pool = {};
  int min = 1;
  int max = 99;
  GroupCheck check = {};
};

// The options that reached a procedure: its condition's third argument, or its `call.extra`.
MaterialOptions MaterialOptionsIn(const std::any& extra);
// The same options, except that a card they name is no material once it has moved.
MaterialOptions WhileInPlace(MaterialOptions options);
