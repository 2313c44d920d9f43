// A monster destroyed by battle with a Kozmo monster you control is shuffled into the Deck instead
// of going to the Graveyard. (Quick Effect): you can banish this card from your Graveyard; this
// turn, the first time you would take battle damage from a battle involving your Kozmo monster,
// you gain that much Life Points instead.
#include "families/kozmo.h"

namespace c12385638 {

constexpr Passcode id = 12385638;

// Once the flag is up, no reversal of the player's applies again this turn.
static bool reverses(Effect e, Effect, Reason reason, Player, Card dealer) {
  if (!(reason & REASON_BATTLE) || !dealer) return false;
  Player player = e.GetHandlerPlayer();
  Card defended = dealer.GetBattleTarget();
  if (!defended || !kozmo::Is(defended) || !defended.IsControler(player)) return false;
  if (Duel::GetFlagEffect(player, id) != 0) return false;
  Duel::RegisterFlagEffect(player, id, RESET_PHASE | PHASE_END);
  return true;
}

static void operation(const Call& call) {
  step::LockPlayer(call, EFFECT_REVERSE_DAMAGE).SetValue(reverses);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  MonstersEffect(c, LOCATION_SZONE, EFFECT_BATTLE_DESTROY_REDIRECT, Side::You, kozmo::Is)
      .SetValue(LOCATION_DECKSHF)
      .Register();

  Quick(c, LOCATION_GRAVE).SetCost(Cost::SelfBanish).SetOperation(operation).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KOZMO}}; }

}  // namespace c12385638
