// Cannot be Special Summoned, except by its own procedure: from your hand, by Tributing 1 Gogogo
// monster; it then gains ATK equal to twice the Tributed monster's original ATK. Your opponent
// takes half the battle damage from its battles. Once per turn, when your opponent activates a
// monster effect on the field: this card's effect negates it, and this card loses 1500 ATK, while
// it has 1500 or more ATK.
#include "families/gagaga.h"

namespace c2948263 {

constexpr Passcode id = 2948263;

static TributeOptions tributes(Card c) {
  return {.filter = [](Card t) { return t.IsSetCard(SET_GOGOGO); },
          .except = c,
          .summoned = c,
          .cancelable = true};
}

static bool spcon(Effect, Card c) {
  return !c || Duel::CheckReleaseGroup(c.GetControler(), tributes(c));
}

static bool sptg(const Call& call) {
  Group tribute = Duel::SelectReleaseGroup(call.tp, tributes(call.c));
  if (tribute.empty()) return false;
  call.e.SetLabelObject(tribute);
  return true;
}

static void spop(const Call& call) {
  Group tribute = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(tribute, REASON_COST);
  int atk = tribute.GetFirst().GetBaseAttack();
  if (atk < 0) return;
  step::Give(call.c, call.c, EFFECT_UPDATE_ATTACK, atk * 2,
             RESET_EVENT | (RESETS_STANDARD_DISABLE & ~RESET_TOFIELD));
}

static bool negcon(const Call& call) {
  if (call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) || !Duel::IsChainDisablable(call.ev)) {
    return false;
  }
  LinkInfo info = Duel::GetChainInfo(call.ev);
  return info.triggering.controler == call.Opponent() && call.re.IsMonsterEffect() &&
         info.triggering.location == LOCATION_MZONE;
}

static bool negtg(const Call& call) {
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  return true;
}

static void negop(const Call& call) {
  Card c = call.Handler();
  if (c.IsFacedown() || c.GetAttack() < 1500 || !c.IsRelateToEffect(call.e) ||
      Duel::GetCurrentChain() != call.ev + 1 || c.IsStatus(STATUS_BATTLE_DESTROYED)) {
    return;
  }
  Duel::NegateEffect(call.ev);
  step::Give(c, c, EFFECT_UPDATE_ATTACK, -1500, RESET_EVENT | RESETS_STANDARD_DISABLE,
             EFFECT_FLAG_COPY_INHERIT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, HALF_DAMAGE))
      .Register();

  ForcedQuick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOGOGO}};
}

}  // namespace c2948263
