// You can Special Summon this card from your hand to a zone a Cyberse Link monster points to, once
// per turn this way. You can banish 1 other Cyberse monster from your hand or Graveyard; until the
// end of this turn, this card is also treated as that monster's name for a Link Summon.
#include "card_script.h"

namespace c24521325 {

constexpr Passcode id = 24521325;

static bool cyberse(Card c) { return c.IsRace(RACE_CYBERSE); }

static ProcedureValue spval(Effect, Card c) {
  return {SUMMON_TYPE_NONE, aux::GetMMZonesPointedTo(c.GetControler(), cyberse)};
}

static bool cybersefilter(Card c) { return cyberse(c) && c.IsAbleToRemove() && !c.IsCode(id); }

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(cybersefilter);
}

static bool rmvtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  return step::Declare(call, CATEGORY_REMOVE,
                       CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
}

static bool for_link(Card, SummonType sumtype, Player) {
  return (sumtype & (SUMMON_TYPE_LINK | MATERIAL_LINK)) == (SUMMON_TYPE_LINK | MATERIAL_LINK);
}

static void rmvop(const Call& call) {
  Card banished = step::SelectOne(
      call.tp, HINTMSG_REMOVE,
      Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(aux::NecroValleyFilter(cybersefilter)));
  if (!banished || Duel::Remove(banished, POS_FACEUP, REASON_EFFECT) == 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_ADD_CODE)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(banished.GetCode())
      .SetOperation(for_link)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP, Side::You)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(spval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(1, {id, 1})
      .SetCost(rmvtg)
      .SetOperation(rmvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24521325
