// Must first be Special Summoned by banishing its two materials from your field, and cannot be
// Special Summoned from the Graveyard. Discard 1 card, then target 1 face-down monster your
// opponent controls: destroy it.
#include "card_script.h"
#include "families/contact_fusions.h"

namespace c25119460 {

constexpr Passcode id = 25119460;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {65622692, 64500000});
  Fusion::AddContactProc(c, contact_fusions::OnField, Fusion::BanishAsCost,
                         contact_fusions::NotFrom(LOCATION_EXTRA | LOCATION_GRAVE));

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::Discard())
      .Does(action::DestroyFacedownTarget(Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25119460
