// Summons to the opponent's field by Tributing their monsters, the Kaijus' among them.
#include "card_script.h"
#include "payments.h"

namespace {

// Summons a monster from the hand to the opponent's field by Tributing monsters there. The
// condition and the target build the same pool and the same pick, so the summon is offered just
// when a valid choice exists. The target stores the chosen cards and the operation releases them.
// Kaijus get this procedure and a second one, without Tributes, to their owner's side.
Group LavaTributes(Player tp, const Filter& filter) {
  return Duel::GetMatchingGroup(
      Opposing(tp, LOCATION_MZONE).Where(&Card::IsReleasable).Where(filter));
}

Pick LavaPick(Player tp, int count) {
  return {.min = count, .check = [tp](const Group& chosen) { return aux::LavaCheck(chosen, tp); }};
}

bool IsKaiju(Card c) { return c.IsSetCard(SET_KAIJU); }

}  // namespace

namespace aux {

Effect AddLavaProcedure(Card c, const LavaProcedure& procedure) {
  // A count of zero or less becomes 1, and a missing filter admits any monster.
  int tributes = std::max(procedure.tributes, 1);
  Filter filter = procedure.filter ? procedure.filter : &Card::IsMonster;
  return SummonProcedure(c, LOCATION_HAND)
      .SetDescription(procedure.description)
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(procedure.position, Side::Opponent)
      .SetValue(procedure.value)
      .SetCondition(LavaCondition(tributes, filter))
      .SetTarget(LavaTarget(tributes, filter))
      .SetOperation(LavaOperation)
      .Register();
}

bool LavaCheck(const Group& tributes, Player tp) {
  // Zones are counted as if the Tributes had already left, so a full opposing field passes when
  // one of them frees a zone.
  return Duel::GetMZoneCount(tp.Opponent(), tributes, {.user = tp}) > 0;
}

Callback LavaCondition(int tributes, Filter filter) {
  return [=](Effect, Card c) {
    // Without a card there is no controller to ask about, so the answer is yes.
    if (!c) return true;
    Player tp = c.GetControler();
    return CanSelectGroup(LavaTributes(tp, filter), LavaPick(tp, tributes));
  };
}

Callback LavaTarget(int tributes, Filter filter) {
  return [=](const Call& call) {
    return payments::Choose(call, LavaTributes(call.tp, filter), LavaPick(call.tp, tributes),
                            HINTMSG_RELEASE);
  };
}

void LavaOperation(const Call& call) { Duel::Release(payments::Take(call), REASON_COST); }

std::pair<Effect, Effect> AddKaijuProcedure(Card c) {
  // The filter is the archetype, not the name, so two different Kaijus on the same side also
  // exclude each other.
  c.SetUniqueOnField(Side::You, IsKaiju, LOCATION_MZONE);
  Effect to_opponent = AddLavaProcedure(c, {.position = POS_FACEUP_ATTACK});
  Effect to_self = SummonProcedure(c, LOCATION_HAND)
                       .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
                       .SetTargetRange(POS_FACEUP_ATTACK, Side::You)
                       .SetCondition(KaijuCondition)
                       .Register();
  return {to_opponent, to_self};
}

bool KaijuCondition(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  // This summon needs a free zone on the player's own side and a face-up Kaiju on the other.
  return step::HasRoom(tp) &&
         Duel::IsExistingMatchingCard(Opposing(tp, LOCATION_MZONE).Where(FaceupFilter(IsKaiju)));
}

}  // namespace aux
