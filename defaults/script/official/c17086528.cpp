// Pendulum Zone: once per turn, you can target 1 face-up Xyz monster you control and 1 other
// face-up monster you control with Level 5 or more that differs from its Rank; the Xyz monster's
// Rank becomes that monster's Level until the end of this turn. While you have more cards on the
// field than your opponent, this card's Pendulum Scales become 4. This card's battles inflict no
// battle damage to your opponent. Once per turn: you can target 1 other face-up monster you control
// whose ATK differs from this card's; this card's ATK becomes that monster's until the end of this
// turn.
#include "card_script.h"

namespace c17086528 {

constexpr Passcode id = 17086528;

static Query leveled(Player tp, Card xyz) {
  return Own(tp, LOCATION_MZONE).Except(xyz).Where([rank = xyz.GetRank()](Card m) {
    return m.IsFaceup() && m.IsLevelAbove(5) && !m.IsLevel(rank);
  });
}

static Query xyzs(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card m) {
    return m.IsFaceup() && m.IsType(TYPE_XYZ) && Duel::IsExistingTarget(leveled(tp, m));
  });
}

static bool ranktg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(xyzs(call.tp));
  Card xyz = step::Target(call.tp, HINTMSG_TARGET, xyzs(call.tp)).GetFirst();
  call.e.SetLabelObject(xyz);
  step::Target(call.tp, HINTMSG_TARGET, leveled(call.tp, xyz));
  return true;
}

static void rankop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card xyz = call.e.GetLabelObject<Card>();
  Group others = Duel::GetChainInfo().target_cards.Filter([xyz](Card m) { return m != xyz; });
  Card other = others.GetFirst();
  if (!xyz || !other || !xyz.IsRelateToEffect(call.e) || !xyz.IsFaceup() ||
      !other.IsRelateToEffect(call.e) || !other.IsFaceup() || !other.IsLevelAbove(5)) {
    return;
  }
  step::Give(call.Handler(), xyz, EFFECT_CHANGE_RANK, other.GetLevel(), RESETS_STANDARD_PHASE_END);
}

static bool scalecon(Effect e) {
  Player tp = e.GetHandler().GetControler();
  return Duel::GetFieldGroupCount(tp, LOCATION_ONFIELD) >
         Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_ONFIELD);
}

static bool atktg(const Call& call) {
  Card c = call.Handler();
  Query monsters = Own(call.tp, LOCATION_MZONE).Except(c).Where([atk = c.GetAttack()](Card m) {
    return m.IsFaceup() && !m.IsAttack(atk);
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static void atkop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  int atk = tc.GetAttack();
  if (!tc.IsRelateToEffect(call.e) || !tc.IsFaceup()) return;
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_SET_ATTACK_FINAL, atk, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(ranktg)
      .SetOperation(rankop)
      .Register();

  SingleEffect(c, EFFECT_CHANGE_LSCALE)
      .WhileIn(LOCATION_PZONE)
      .SetCondition(scalecon)
      .SetValue(4)
      .RegisterWithClones({EFFECT_CHANGE_RSCALE});

  SingleEffect(c, EFFECT_NO_BATTLE_DAMAGE).Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17086528
