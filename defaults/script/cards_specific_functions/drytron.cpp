// The Drytron monsters' cost: a Tribute, and no summons of monsters that can be Normal Summoned.
#include "card_script.h"

namespace Drytron {
namespace {

bool TributeLeavingRoom(const Call& call) {
  // GetMZoneCount counts the zones as if c had already left. With all five Main Monster Zones
  // full, tributing a monster from there passes with one zone, but tributing one from the hand
  // leaves none and fails.
  auto suits = [tp = call.tp](Card c) {
    return ((c.IsSetCard(SET_DRYTRON) && c.IsMonster()) || c.IsRitualMonster()) &&
           (c.IsControler(tp) || c.IsFaceup()) && Duel::GetMZoneCount(tp, c) > 0;
  };
  return aux::PayWithTributes(call, {.filter = suits, .from_hand = true, .except = call.Handler()});
}

// A replaced Tribute frees no zone, so there must be room already.
bool HasRoomWithoutTribute(Effect, const Call& cost) { return step::HasRoom(cost.tp); }

bool ForswearSummonableMonsters(const Call& call) {
  Passcode id = call.Handler().GetOriginalCode();
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  step::LockSpecialSummons(call, &Card::IsSummonableCard, aux::Stringid(id, 1), EFFECT_FLAG_OATH);
  return true;
}

}  // namespace

bool TributeCost(const Call& call) {
  static const Callback cost = Cost::AND(
      {Cost::Replaceable(TributeLeavingRoom, HasRoomWithoutTribute), ForswearSummonableMonsters});
  return static_cast<bool>(cost(call));
}

}  // namespace Drytron
