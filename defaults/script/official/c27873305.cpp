// 2 DDD monsters. Once per turn, when this card attacks or is attacked: you can target 1 other
// face-up DD or Dark Contract card you control; return it to the hand, then equip 1 face-up monster
// your opponent controls, other than the battling monster, to this card. It gains the original ATK
// of each monster equipped to it this way.
#include "families/dd.h"

namespace c27873305 {

// Trades one of your own face-up cards for an opposing monster, which becomes an equip that raises
// this card's ATK. The returns and absorbs queries are shared by eqtg, which checks that both
// halves are possible but targets only the card to return, and eqop, which picks the monster on
// resolution. The equip function does the attaching for eqop and is also handed to the equip
// limit.
constexpr Passcode id = 27873305;

static bool in_battle(const Call& call) {
  Card c = call.Handler();
  return Duel::GetAttacker() == c || Duel::GetAttackTarget() == c;
}

static bool returnable(Card c) {
  return c.IsFaceup() && (dd::IsDD(c) || dd::IsContract(c)) && c.IsAbleToHand();
}

static bool absorbable(Card c) { return c.IsFaceup() && c.IsAbleToChangeControler(); }

static Query returns(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where(returnable).Except(call.Handler());
}

static Query absorbs(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(absorbable);
  // Without a battle target, as in a direct attack, nothing is excluded here, but eqop then stops
  // before equipping.
  Card target = call.Handler().GetBattleTarget();
  return target ? monsters.Except(target) : monsters;
}

static bool eqtg(const Call& call) {
  if (call.chkc) return returns(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(returns(call)) && Duel::IsExistingMatchingCard(absorbs(call));
  }
  Group target = step::Target(call.tp, HINTMSG_RTOHAND, returns(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void equip(Card c, Effect e, Player tp, Card monster) {
  // Takes the printed ATK, so changes on the field don't count: a 2500 monster lowered to 1000
  // still gives 2500. A negative value becomes 0 and adds no effect.
  int attack = std::max(0, monster.GetTextAttack());
  if (!c.EquipByEffectAndLimitRegister(e, tp, monster)) return;
  if (attack <= 0) return;
  // Registered on the equipped monster, so each one carries its own boost: 1000 and 1500 add 2500
  // together.
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
      .SetValue(attack)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(monster);
}

static void eqop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The equip depends on the return: if no card moves, nothing further happens.
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), tc);
  Card c = step::FaceupSelf(call);
  Card target = c ? c.GetBattleTarget() : Card();
  // The battle must still be on after the return, since that step may have changed the field.
  if (!target || !target.IsRelateToBattle()) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_EQUIP, absorbs(call));
  if (monster) equip(c, call.e, call.tp, monster);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_DDD), 2);

  Effect absorb = OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
                      .SetCategory(CATEGORY_TOHAND | CATEGORY_EQUIP)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1)
                      .SetCondition(in_battle)
                      .SetTarget(eqtg)
                      .SetOperation(eqop)
                      .Register();

  aux::AddEREquipLimit(
      c, absorb,
      {.accepts = [](Card other, Card, Player tp) { return other.IsControler(tp.Opponent()); },
       .equip = equip});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_DD, SET_DARK_CONTRACT, SET_DDD},
          .material_setcode = {SET_DD, SET_DDD}};
}

}  // namespace c27873305
