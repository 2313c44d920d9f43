// You can Special Summon this card from your hand to your opponent's field in Attack Position, by
// Tributing 1 monster they control. If your opponent controls a Kaiju monster, you can Special
// Summon this card from your hand in Attack Position. You can only control 1 Kaiju monster. When
// your opponent Normal or Special Summons a monster or monsters: you can remove 2 Kaiju Counters
// from anywhere on the field; until the end of the next turn, those monsters cannot attack and
// their effects are negated.
#include "families/kaiju.h"

namespace c29726552 {

constexpr Passcode id = 29726552;

static bool distg(const Call& call) {
  // A summoned monster that has left the field since, even to come back, is not one of them.
  Group summoned = step::KeptEventCards(call, call.eg).Filter([opp = call.Opponent()](Card c) {
    return c.IsFaceup() && c.IsSummonPlayer(opp);
  });
  if (call.IsProbe()) return !summoned.empty() && !call.eg.IsContains(call.Handler());
  Duel::SetTargetCard(summoned);
  return true;
}

static void disop(const Call& call) {
  Card c = call.Handler();
  // Every related monster is locked and negated, face-up or not.
  for (Card tc : Duel::GetTargetCards(call.e)) {
    SingleEffect(c, EFFECT_CANNOT_ATTACK)
        .SetDescription(aux::SystemString(3206))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESETS_STANDARD_PHASE_END, 2)
        .RegisterOn(tc);
    SingleEffect(c, EFFECT_DISABLE).SetReset(RESETS_STANDARD_PHASE_END, 2).RegisterOn(tc);
    SingleEffect(c, EFFECT_DISABLE_EFFECT).SetReset(RESETS_STANDARD_PHASE_END, 2).RegisterOn(tc);
  }
}

static void initial_effect(Card c) {
  aux::AddKaijuProcedure(c);

  Effect normal = OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
                      .SetCategory(CATEGORY_DISABLE)
                      .SetCost(kaiju::RemoveTwoCounters)
                      .SetTarget(distg)
                      .SetOperation(disop)
                      .Register();
  step::KeepEventCardsFor(normal, [](Card, Player) { return true; });
  step::KeepEventCardsFor(normal.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).Register(),
                          [](Card, Player) { return true; });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_KAIJU}};
}

}  // namespace c29726552
