/*
 * Lets a monster move between being a monster and being an equip card. AddUnionProcedure registers
 * one ignition effect for each of the two zones, plus two rules that carry the filter. Equipping
 * runs from EquipTarget to EquipOperation, which sets the union status on success, and the way
 * back requires that status. Both directions share one flag, set in their target steps and read by
 * MayMove.
 */
#include "union.h"

#include "auxiliary.h"
#include "makers.h"
#include "procedure_codes.h"
#include "steps.h"

namespace {

// The one use per turn follows the card between the Monster Zone and the Spell & Trap Zone.
void MarkMoved(Card c) {
  // If RESET_TOFIELD and RESET_LEAVE stayed in the mask, the move itself would clear the flag and
  // the card could go back in the same turn.
  c.RegisterFlagEffect(kUnionMovedFlag, RESETS_STANDARD_PHASE_END & ~(RESET_TOFIELD | RESET_LEAVE));
}

bool MayMove(Effect e) { return !e.GetHandler().HasFlagEffect(kUnionMovedFlag); }

bool CanCarry(Card monster, Card union_monster) {
  return union_monster.CheckUnionTarget(monster) && aux::CheckUnionEquip(union_monster, monster);
}

bool EquipTarget(const Call& call) {
  Card c = call.Handler();
  Query carriers = Own(call.tp, LOCATION_MZONE).Where([c](Card m) { return CanCarry(m, c); });
  // A single proposed target is judged by the same query as the selection, with no look at free
  // zones.
  if (call.chkc) return carriers.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && Duel::IsExistingTarget(carriers);
  }
  step::Target(call.tp, HINTMSG_EQUIP, carriers);
  step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
  // Marked at activation rather than in the operation, so a use that is negated or fails still
  // counts for the turn.
  MarkMoved(c);
  return true;
}

void EquipOperation(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || c.IsFacedown()) return;
  Card monster = step::RelatedTarget(call);
  // The target is tested again because it may have changed since activation. With no fitting
  // monster left, the union card goes to the Graveyard instead of staying where it is.
  if (!monster || !CanCarry(monster, c)) {
    Duel::SendtoGrave(c, REASON_RULE);
  } else if (Duel::Equip(call.tp, c, monster)) {
    aux::SetUnionState(c);
  }
}

bool ReturnTarget(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  MarkMoved(call.Handler());
  return true;
}

void ReturnOperation(const Call& call) { step::SummonSelf(call); }

}  // namespace

void aux::AddUnionProcedure(Card c, Filter filter, UnionProcedure procedure) {
  auto description = [&](int n) {
    return procedure.own_descriptions ? Stringid(c.GetOriginalCode(), n) : STRING_NONE;
  };
  Ignition(c, LOCATION_MZONE)
      .SetDescription(description(0))
      .SetCategory(CATEGORY_EQUIP)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(MayMove)
      .SetTarget(EquipTarget)
      .SetOperation(EquipOperation)
      .Register();
  // Being equipped is not enough for the return: IsUnionState also asks for the status that
  // SetUnionState gives.
  Ignition(c, LOCATION_SZONE)
      .SetDescription(description(1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition([](Effect e) { return IsUnionState(e) && MayMove(e); })
      .SetTarget(ReturnTarget)
      .SetOperation(ReturnOperation)
      .Register();

  Callback fits = [filter](Effect, Card monster) { return filter(monster); };
  // One filter under two codes: CheckUnionTarget reads kUnionTarget before the card is equipped,
  // and EFFECT_EQUIP_LIMIT governs whether it may stay so.
  for (EffectCode code : {kUnionTarget, EFFECT_EQUIP_LIMIT}) {
    SingleEffect(c, code)
        .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_SET_AVAILABLE)
        .SetValue(fits)
        .Register();
  }
}

bool Card::CheckUnionTarget(Card monster) const {
  // One accepting rule suffices, and a card with no such rule fits no monster.
  for (Effect rule : GetCardEffect(kUnionTarget)) {
    if (rule.GetValue()(rule, monster)) return true;
  }
  return false;
}

bool aux::CheckUnionEquip(Card union_monster, Card monster) {
  return monster != union_monster && monster.IsLocation(LOCATION_MZONE) && monster.IsFaceup() &&
         !union_monster.IsForbidden();
}

bool aux::IsUnionState(Effect e) {
  Card c = e.GetHandler();
  return c.GetEquipTarget() && c.IsHasEffect(EFFECT_UNION_STATUS);
}

void aux::SetUnionState(Card union_monster) {
  // A second call while the status lasts adds nothing, so the effect is not stacked.
  if (union_monster.IsHasEffect(EFFECT_UNION_STATUS)) return;
  Effect status = SingleEffect(union_monster, EFFECT_UNION_STATUS)
                      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  union_monster.RegisterEffect(status, true);
}
