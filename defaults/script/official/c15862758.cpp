// 5 Level 13 monsters. While this card was summoned by the effect of the card it names: during
// your opponent's turn it gains 100000 ATK and DEF; from the turn after it arrived, monsters your
// opponent controls must attack, and must attack this card; and at the end of your opponent's turn
// in which this card battled no monster, you win the Duel. When an opponent's monster declares an
// attack: you can detach 1 material from this card; negate the attack, and if you do, gain Life
// Points equal to that monster's ATK.
#include "families/number.h"

namespace c15862758 {

constexpr Passcode id = 15862758;
constexpr SummonType kMarked = SUMMON_TYPE_SPECIAL + 0x53b;

static bool marked(Card c) { return c.IsSummonType(kMarked); }

static bool boostcon(Effect e) {
  Card c = e.GetHandler();
  return marked(c) && !Duel::IsTurnPlayer(c.GetControler());
}

static bool settled(Card c) { return marked(c) && Duel::GetTurnCount() > c.GetTurnID(); }

static bool attackcon(Effect e) { return settled(e.GetHandler()); }

static bool this_card(Effect e, Card c) { return c == e.GetHandler(); }

static bool wincon(const Call& call) {
  Card c = call.Handler();
  return !Duel::IsTurnPlayer(call.tp) && c.GetBattledGroupCount() == 0 && settled(c);
}

static void winop(const Call& call) { Duel::Win(call.tp, WIN_REASON_NUMBER_iC1000); }

static bool reccon(const Call& call) { return !Duel::GetAttacker().IsControler(call.tp); }

static bool rectg(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) return attacker.IsOnField();
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, attacker.GetAttack()));
  return true;
}

static void recop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (Duel::NegateAttack()) Duel::Recover(call.tp, attacker.GetAttack(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 13, .count = 5});

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(boostcon)
      .SetValue(100000)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  FieldEffect(c, LOCATION_MZONE, EFFECT_MUST_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(attackcon)
      .Register()
      .Clone()
      .SetCode(EFFECT_MUST_ATTACK_MONSTER)
      .SetValue(this_card)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_DELAY | EFFECT_FLAG_UNCOPYABLE)
      .SetCountLimit(1)
      .SetCondition(wincon)
      .SetOperation(winop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetCondition(reccon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {89477759}, .xyz_number = 1000};
}

}  // namespace c15862758
