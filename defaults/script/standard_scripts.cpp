/*
 * Hands out the bundled card scripts with two Chain functions as hooks.
 */
#include "chain.h"
#include "script_set.h"

ScriptSet StandardScripts() {
  return {.cards = BundledScripts(),
          .on_field_load = Chain::RegisterWatchers,
          .before_register = Chain::RememberRegisteringCard};
}
