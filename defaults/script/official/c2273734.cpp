// If this card is Normal or Special Summoned: you can target 1 Tellarknight monster in your
// Graveyard, except a card of this name; Special Summon it in Defense Position. For the rest of
// this turn, only Tellarknight monsters you control can attack. You can use this effect of this
// card's name only once per turn.
#include "families/tellarknight.h"

namespace c2273734 {

constexpr Passcode id = 2273734;

static bool target(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where([call](Card c) {
    return tellarknight::IsMonster(c) && !c.IsCode(id) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, {.position = POS_FACEUP_DEFENSE});
  });
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclareForPlayer(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived);
}

static void operation(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) {
    Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP_DEFENSE});
  }
  Card c = call.Handler();
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1));
  FieldEffect(c, EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return !tellarknight::Is(m); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  tellarknight::RegisterForEachSummon(tellarknight::SummonTrigger(c, id)
                                          .SetCategory(CATEGORY_SPECIAL_SUMMON)
                                          .AddProperty(EFFECT_FLAG_CARD_TARGET)
                                          .SetTarget(target)
                                          .SetOperation(operation));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TELLARKNIGHT}};
}

}  // namespace c2273734
