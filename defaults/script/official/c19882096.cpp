// You can Special Summon this card from your hand to your Main Monster Zone in the same column as,
// or next to, a face-up Scareclaw monster you control in a Main Monster Zone, or in the column of
// one in an Extra Monster Zone. You can only Special Summon this card this way once per turn.
// Face-up Scareclaw monsters in your Extra Monster Zones inflict piercing battle damage.
#include "card_script.h"

namespace c19882096 {

constexpr Passcode id = 19882096;

static bool sclawfilter(Card c) { return c.IsFaceup() && c.IsSetCard(SET_SCARECLAW); }

static ProcedureValue spval(Effect, Card c) {
  Player tp = c.GetControler();
  Zones zones = 0;
  for (Card claw : Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(sclawfilter))) {
    int side = claw.IsInMainMZone() ? 1 : 0;
    zones |= claw.GetColumnZone(LOCATION_MZONE, side, side, tp);
  }
  return {SUMMON_TYPE_NONE, zones & ZONES_MMZ};
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(spval)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_PIERCE)
      .SetTargetRange(LOCATION_EMZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(sclawfilter))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SCARECLAW}};
}

}  // namespace c19882096
