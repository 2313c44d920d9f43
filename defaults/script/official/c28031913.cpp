// You can Special Summon this card from your hand in Defense Position to your zone a Link Monster
// points to. You can only Special Summon this card this way once per turn. You can target 1
// Crusadia Link Monster you control; it inflicts piercing battle damage this turn. You can use this
// effect of this card's name only once per turn.
#include "card_script.h"

namespace c28031913 {

constexpr Passcode id = 28031913;

static ProcedureValue spval(Effect, Card c) {
  return {SUMMON_TYPE_NONE, aux::GetMMZonesPointedTo(c.GetControler())};
}

static bool piercecon(const Call&) { return Duel::IsAbleToEnterBP(); }

static bool pierced(Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_CRUSADIA) && c.IsType(TYPE_LINK) &&
         !c.IsHasEffect(EFFECT_PIERCE);
}

static bool piercetg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(pierced));
}

static void pierceop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::GivePiercing(call.Handler(), tc);
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_DEFENSE, Side::You)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(spval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(piercecon)
      .SetTarget(piercetg)
      .SetOperation(pierceop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CRUSADIA}};
}

}  // namespace c28031913
