// If this card is Normal or Special Summoned: you can target 1 face-up Tellarknight monster on the
// field; it gains 500 ATK, and it is sent to the Graveyard during the End Phase of this turn. You
// can use this effect of this card's name only once per turn.
#include "families/tellarknight.h"

namespace c13851202 {

constexpr Passcode id = 13851202;

static bool target(const Call& call) {
  Query monsters =
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && tellarknight::IsMonster(c); });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_ATKDEF, monsters);
}

static void send_away(const Group& cards, const Call&) { Duel::SendtoGrave(cards, REASON_EFFECT); }

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (tc.IsFaceup()) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
  aux::DelayedOperation(tc, call,
                        {.phase = PHASE_END,
                         .flag = id,
                         .operation = send_away,
                         .hint = aux::Stringid(id, 1),
                         .description = aux::Stringid(id, 2)});
}

static void initial_effect(Card c) {
  tellarknight::RegisterForEachSummon(tellarknight::SummonTrigger(c, id)
                                          .AddProperty(EFFECT_FLAG_CARD_TARGET)
                                          .SetTarget(target)
                                          .SetOperation(operation));
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TELLARKNIGHT}};
}

}  // namespace c13851202
