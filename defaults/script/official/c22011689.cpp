// This card gains 200 ATK for each Predator Counter on the field. If this card destroys an
// opponent's monster by battle: you can equip that monster to this card. Once per turn: you can
// target 1 monster equipped to this card by its effect; destroy it, and if you do, gain Life Points
// equal to its original ATK.
#include "families/predaplant.h"

namespace c22011689 {

constexpr Passcode id = 22011689;

static int counters(Effect e) {
  return 200 * Duel::GetCounter(e.GetHandlerPlayer(), Side::Both, COUNTER_PREDATOR);
}

// The monster destroyed is kept as the battle sent it away.
static bool eqcon(const Call& call) { return aux::bdocon(call) && step::KeepBattleTarget(call); }

static bool eqtg(const Call& call) {
  // One that an earlier link's cost moved on since the battle is no longer the monster destroyed.
  Card bc = step::KeptBattleTarget(call);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && bc && bc.IsMonsterCard() &&
           bc.IsFaceup();
  }
  Duel::SetTargetCard(bc);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(bc, call.tp));
  return true;
}

static void equip(Card c, Effect e, Player tp, Card other) {
  c.EquipByEffectAndLimitRegister(e, tp, other, id);
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card bc = step::RelatedTarget(call);
  if (!c || !bc || !bc.IsMonsterCard() || !bc.IsFaceup()) return;
  equip(c, call.e, call.tp, bc);
}

static bool destg(const Call& call) {
  Card c = call.Handler();
  Query equipped = Own(call.tp, LOCATION_SZONE).Where([c](Card t) {
    return t.HasFlagEffect(id) && t.GetEquipTarget() == c && t.IsMonsterCard();
  });
  if (call.IsProbe()) return step::CanTarget(call, equipped);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, equipped).GetFirst();
  int attack = tc.GetTextAttack();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc, call.tp));
  if (attack > 0) Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, attack));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Duel::Recover(call.tp, tc.GetTextAttack(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(counters).Register();

  Effect equipping = OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
                         .SetDescription(aux::Stringid(id, 0))
                         .SetCategory(CATEGORY_EQUIP)
                         .SetCondition(eqcon)
                         .SetTarget(eqtg)
                         .SetOperation(eqop)
                         .Register();
  aux::AddEREquipLimit(
      c, equipping,
      {.accepts = [](Card other, Card, Player) { return other.IsMonster(); }, .equip = equip});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_PREDATOR}};
}

}  // namespace c22011689
