// When this card is activated: you can activate or place 1 of the sea from your hand or Graveyard.
// While the sea is on the field: once per turn (Quick Effect), you can banish 1 WATER monster you
// control until the End Phase; this turn, Spells and Traps you control cannot be destroyed by your
// opponent's card effects. At the start of the Damage Step, if your Level 5 or higher WATER monster
// battles an opponent's monster: destroy that opponent's monster.
#include "card_script.h"

namespace c19089195 {

constexpr Passcode id = 19089195;

static Query seas(const Call& call) {
  Player tp = call.tp;
  bool zone = Duel::GetLocationCount(tp, LOCATION_SZONE) > 0;
  return Own(tp, LOCATION_HAND | LOCATION_GRAVE)
      .Where(aux::NecroValleyFilter())
      .Where([tp, zone](Card c) {
        Effect act = c.GetActivateEffect();
        return c.IsCode(CARD_UMI) && act && act.IsActivatable(tp, {.location = true}) &&
               (c.IsType(TYPE_FIELD) || zone);
      });
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (!Duel::IsExistingMatchingCard(seas(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card sea = step::SelectOne(call.tp, HINTMSG_TOFIELD, seas(call));
  if (!sea) return;
  if (sea.IsType(TYPE_FIELD)) {
    Duel::ActivateFieldSpell(sea, call);
    return;
  }
  Duel::MoveToField(sea, call.tp, {.location = LOCATION_SZONE, .position = POS_FACEUP});
  Effect act = sea.GetActivateEffect();
  if (act && act.GetCost()) {
    Call paid = call.With(act);
    paid.tp = sea.GetControler();
    act.GetCost()(paid);
  }
}

static bool umi(const Call&) { return Duel::IsEnvironment(CARD_UMI); }

static bool water(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER) && c.IsAbleToRemoveAsCost();
}

static bool protcost(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(water);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, monsters);
  if (banished) aux::RemoveUntil(banished, REASON_COST, call, {.flag = id}, POS_FACEUP);
  return true;
}

static void protop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(&Card::IsSpellTrap))
      .SetValue(aux::indoval)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool descon(const Call& call) {
  if (!umi(call)) return false;
  Card attacker = Duel::GetAttacker(), defender = Duel::GetAttackTarget();
  if (!attacker || !defender) return false;
  Card yours = attacker.IsControler(call.Opponent()) ? defender : attacker;
  Card theirs = yours == attacker ? defender : attacker;
  if (!yours.IsFaceup() || yours.GetOriginalLevel() < 5 || !yours.IsAttribute(ATTRIBUTE_WATER)) {
    return false;
  }
  call.e.SetLabelObject(theirs);
  return true;
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.e.GetLabelObject<Card>()));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card theirs = call.e.GetLabelObject<Card>();
  if (theirs && theirs.IsRelateToBattle()) Duel::Destroy(theirs, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetOperation(activate).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(umi)
      .SetCost(protcost)
      .SetOperation(protop)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c19089195
