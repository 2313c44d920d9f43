// Activate by sending a face-up card named in this text from your Spell & Trap Zone to the
// Graveyard. If you declared no attack this turn: you can target 1 monster your opponent controls;
// send 1 Pyro monster from your hand to the Graveyard, destroy the target, and inflict 500 damage
// to your opponent. Your monsters cannot attack for the rest of the turn.
#include "card_script.h"

namespace c21420702 {

constexpr Passcode id = 21420702;
constexpr Passcode kFuel = 69537999;

static bool actcost(const Call& call) {
  Query fuel = Own(call.tp, LOCATION_SZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(kFuel) && c.IsAbleToGraveAsCost();
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fuel);
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, fuel), REASON_COST);
  return true;
}

static bool descost(const Call& call) {
  if (call.IsProbe()) return Duel::GetActivityCount(call.tp, ACTIVITY_ATTACK) == 0;
  step::LockPlayer(call, EFFECT_CANNOT_ATTACK_ANNOUNCE, STRING_NONE, EFFECT_FLAG_OATH);
  return true;
}

static Query pyros(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsMonster() && c.IsRace(RACE_PYRO);
  });
}

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.chkc) return step::CanTarget(call, monsters);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(pyros(call)) && step::CanTarget(call, monsters);
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 500));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group pyro = step::Select(call.tp, HINTMSG_TOGRAVE, pyros(call));
  if (pyro.empty()) return;
  Duel::SendtoGrave(pyro, REASON_EFFECT);
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::Destroy(tc, REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), 500, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetCost(actcost).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kFuel}}; }

}  // namespace c21420702
