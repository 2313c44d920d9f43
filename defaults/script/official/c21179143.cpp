// Banish 1 Reptilianne monster from your Graveyard; Special Summon 2 Reptilianne Tokens.
#include "families/reptilianne.h"

namespace c21179143 {

constexpr Passcode id = 21179143;

// The token's data is built on the first call and kept, so the check at activation and the one at
// resolution test the same monster.
static const MonsterData& token() {
  static const MonsterData data = reptilianne::Token(SET_REPTILIANNE);
  return data;
}

static bool banished(Card c) {
  return c.IsMonster() && reptilianne::Is(c) && aux::SpElimFilter(c, {.faceup = true});
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // The cost is still unpaid during the probe. Under Spirit Elimination the banished monster
    // comes from the field and vacates its zone, so 1 free zone now makes the 2 the tokens need.
    int needed = Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION) ? 1 : 2;
    return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, needed) &&
           Duel::IsPlayerCanSpecialSummonMonster(call.tp, token());
  }
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 2});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = call.tp});
  return true;
}

static void activate(const Call& call) {
  // The field may have changed since activation, and the cost is already paid, so both zones must
  // be free now; otherwise no token is made at all.
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2) ||
      !Duel::IsPlayerCanSpecialSummonMonster(call.tp, token())) {
    return;
  }
  step::MakeTokens(call.tp, TOKEN_REPTILIANNE, 2);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, banished)))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_REPTILIANNE},
          .listed_series = {SET_REPTILIANNE}};
}

}  // namespace c21179143
