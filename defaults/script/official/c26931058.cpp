// Apply 1 of these effects. Target 1 face-up Union monster you control and 1 other face-up monster
// you control: equip that Union monster to it, as by its own effect. Or target 1 Union monster
// equipped to a monster: Special Summon it in Attack Position.
#include "card_script.h"

namespace c26931058 {

// One activation offers two modes: target stores the chosen option in the effect's label, 1 to
// equip and 2 to summon, and activate reads it back, so both must agree on these numbers. For an
// equip, the label object also carries the Union monster, because both cards are targets and the
// target group alone does not say which is which.
constexpr Passcode id = 26931058;

static bool may_equip(Card unit, Card monster) {
  return monster != unit && monster.IsFaceup() && unit.CheckUnionTarget(monster) &&
         aux::CheckUnionEquip(unit, monster);
}

static Query partners(Player tp, Card unit) {
  return Own(tp, LOCATION_MZONE).Where([unit](Card m) { return may_equip(unit, m); });
}

// A Union monster counts only if it has at least one partner, so the second target selection in
// target starts with a candidate.
static Query unions(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_UNION) && Duel::IsExistingMatchingCard(partners(tp, c));
  });
}

static Query equipped(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_STZONE).Where([e, tp](Card c) {
    return c.IsFaceup() && c.IsHasEffect(EFFECT_UNION_STATUS) &&
           c.IsCanBeSpecialSummoned(e, tp, {.position = POS_FACEUP_ATTACK});
  });
}

static bool target(const Call& call) {
  Player tp = call.tp;
  // A single candidate is rechecked only in the summon mode; the equip mode has two targets with
  // different roles and refuses any replacement.
  if (call.chkc) return call.e.GetLabel() == 2 && equipped(call).Matches(call.chkc);
  bool equip = Duel::GetLocationCount(tp, LOCATION_SZONE) > 0 && Duel::IsExistingTarget(unions(tp));
  bool summon =
      Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 && Duel::IsExistingTarget(equipped(call));
  if (call.IsProbe()) return equip || summon;
  int option =
      Duel::SelectEffect(tp, {{equip, aux::Stringid(id, 1)}, {summon, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_EQUIP);
    Card unit = step::Target(tp, HINTMSG_EQUIP, unions(tp), 1)[0];
    step::Target(tp, HINTMSG_TARGET, partners(tp, unit), 1);
    call.e.SetLabelObject(unit);
    Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(unit, tp));
  } else {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Group target = step::Target(tp, HINTMSG_SPSUMMON, equipped(call), 1);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target, tp));
  }
  return true;
}

static void activate(const Call& call) {
  Player tp = call.tp;
  if (call.e.GetLabel() == 2) {
    Card unit = step::RelatedTarget(call);
    if (unit) {
      Duel::SpecialSummon(unit, tp, {.position = POS_FACEUP_ATTACK});
    }
    return;
  }
  Card unit = call.e.GetLabelObject<Card>();
  if (!unit || !unit.IsRelateToEffect(call.e) || !unit.IsControler(tp)) return;
  // With the Union monster taken out, what remains of the two targets is its partner.
  Card monster = Duel::GetTargetCards(call.e).RemoveCard(unit)[0];
  // A Union monster still under the player's control goes to the Graveyard if its partner is gone
  // or face-down, or if no Spell & Trap Zone is free.
  if (!monster || monster.IsFacedown() || Duel::GetLocationCount(tp, LOCATION_SZONE) <= 0) {
    Duel::SendtoGrave(unit, REASON_RULE);
    return;
  }
  // The union state is set only after the equip succeeds; if the union check fails, the monster
  // stays where it is.
  if (aux::CheckUnionEquip(unit, monster) && Duel::Equip(tp, unit, monster)) {
    aux::SetUnionState(unit);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_UNION}};
}

}  // namespace c26931058
