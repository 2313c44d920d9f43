// Reveal 1 core card in your hand: destroy all face-down Spells and Traps your opponent controls.
#include "card_script.h"

namespace c11596936 {

// Registers one activation that reveals a kCore card as its cost, then destroys the opponent's
// matching cards; desfilter serves both the DestroyAll action and activate, so a change to it
// affects both.
constexpr Passcode id = 11596936;
constexpr Passcode kCore = 36623431;

static bool cfilter(Card c) { return c.IsCode(kCore); }

static bool desfilter(Card c) { return c.IsFacedown() && c.IsSpellTrap(); }

// Queries the field at resolution instead of reusing an earlier group, so a card turned face-up
// since activation is spared.
static void activate(const Call& call) {
  Query set_cards = Opposing(call.tp, LOCATION_ONFIELD).Where(desfilter).Except(call.Handler());
  Duel::Destroy(Duel::GetMatchingGroup(set_cards), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, cfilter), {.shuffle = true}))
      .Does(action::DestroyAll(Theirs(LOCATION_ONFIELD, desfilter)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCore}}; }

}  // namespace c11596936
