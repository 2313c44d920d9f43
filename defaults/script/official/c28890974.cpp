// Special Summon 1 Fairy monster from your hand. Its ATK becomes half the ATK it had in the hand,
// and it is destroyed during the End Phase.
#include "card_script.h"

namespace c28890974 {

// Activation needs both room and a summonable Fairy in the hand, and resolution tests both again
// because either may have changed since. The summon is done as a step, so the ATK change and the
// End Phase destruction are attached to the monster before the summon is completed.
constexpr Passcode id = 28890974;

static Query fairies(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) { return c.IsRace(RACE_FAIRY); })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(fairies(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

// The handler is the summoned monster, since the effect is registered on it and not on the card
// that was activated.
static void desop(const Call& call) { Duel::Destroy(call.e.GetHandler(), REASON_EFFECT); }

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fairies(call));
  if (!tc) return;
  // Must be read before the summon step, while the monster is still in the hand: 1800 there gives
  // 900 on the field.
  int attack = tc.GetAttack();
  if (Duel::SpecialSummonStep(tc, call.tp)) {
    Effect halved = SingleEffect(call.Handler(), EFFECT_SET_ATTACK)
                        .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                        .SetValue(Half(attack))
                        .SetReset(RESET_EVENT | RESETS_STANDARD);
    tc.RegisterEffect(halved, /*forced=*/true);
    Effect destruction = Watcher(call.Handler(), LOCATION_MZONE, EVENT_PHASE + PHASE_END)
                             .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                             .SetCountLimit(1)
                             .SetOperation(desop)
                             .SetReset(RESET_EVENT | RESETS_STANDARD);
    tc.RegisterEffect(destruction, /*forced=*/true);
  }
  // Closes the step begun above, and so comes after both effects are registered.
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28890974
