// How an engine finds the scripts, and how the shared layer attaches itself to an engine.
#pragma once

#include <span>

#include "module.h"

struct ScriptEntry {
  Passcode code;
  Module (*load)();
};

// Every card script in the build, sorted by passcode. Generated from the file names.
std::span<const ScriptEntry> BundledScripts();
// The passcodes that have a script in the tree but not in this build, which holds only some
// families. Empty in a full build.
std::span<const Passcode> ScriptsLeftOut();

struct ScriptSet {
  std::span<const ScriptEntry> cards = {};  // sorted by passcode
  // Runs when a duel starts, before any card, and again after Debug::ReloadFieldBegin.
  void (*on_field_load)() = nullptr;
  // Runs first in every Duel::RegisterEffect.
  void (*before_register)(Effect) = nullptr;
};

// The bundled cards on the shared layer. Defined by the shared layer.
ScriptSet StandardScripts();
