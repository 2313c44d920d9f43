// When this card inflicts battle damage to your opponent: declare 1 card name that is not an Extra
// Deck card; look at their hand, and discard every card of that name in it.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c10809984 {

constexpr Passcode id = 10809984;

static bool target(const Call& call) {
  return step::DeclareCardName(call, id, {TYPE_EXTRA, OPCODE_ISTYPE, OPCODE_NOT});
}

static void operation(const Call& call) {
  Passcode declared = Duel::GetChainInfo().target_param;
  Group named = Duel::GetMatchingGroup(
      Opposing(call.tp, LOCATION_HAND).Where([declared](Card c) { return c.IsCode(declared); }));
  Duel::ConfirmCards(call.tp, Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND));
  battle_damage_dealers::Discard(named);
  Duel::ShuffleHand(call.Opponent());
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(battle_damage_dealers::OpponentTook)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10809984
