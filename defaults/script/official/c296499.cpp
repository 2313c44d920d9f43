// When this card is activated: declare 1 monster type. Monsters of exactly that type cannot
// declare an attack. During each of your Standby Phases, Tribute 1 monster or destroy this card.
#include "families/upkeep_and_enforcers.h"

namespace c296499 {

constexpr Passcode id = 296499;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_RACE);
  Race declared = Duel::AnnounceRace(call.tp, 1, RACE_ALL);
  call.e.SetLabel(declared);
  call.Handler().SetHint(CHINT_RACE, declared);
  return true;
}

static bool of_declared(Effect e, Card monster) {
  return monster.GetRace() == e.GetLabelObject<Effect>().GetLabel<Race>();
}

static TributeOptions one() { return {.filter = &Card::IsReleasable}; }

static bool can_pay(Player controller) { return Duel::CheckReleaseGroupCost(controller, one()); }

static void pay(Player controller) {
  Duel::Release(Duel::SelectReleaseGroupCost(controller, one()), REASON_COST);
}

static void initial_effect(Card c) {
  Effect activation = Activation(c).SetTarget(target).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetLabelObject(activation)
      .SetTarget(of_declared)
      .Register();
  upkeep_and_enforcers::AddStandbyUpkeep(c, aux::Stringid(id, 0), can_pay, pay);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c296499
