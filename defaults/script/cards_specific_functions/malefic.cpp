// The Malefic monsters' summon procedure, and the rule that only one may be on the field.
#include "card_script.h"
#include "payments.h"

namespace {

// Summons a Malefic monster from the hand by banishing a named card, or a substitute that carries
// kPaysForMalefic. MaleficPayments supplies the pool to both condition and target; the target
// stores the choice, and the operation takes it and banishes it. A separate filter serves the
// uniqueness rule.
constexpr Passcode kLiftsMaleficUniqueness = 75223115;  // on a player
constexpr Passcode kPaysForMalefic = 48829461;          // on a card, with a count limit

Group MaleficPayments(Player tp, Passcode code, Location places) {
  auto named = [code](Card c) { return aux::MaleficSummonFilter(c, code); };
  auto substitute = [tp](Card c) { return aux::MaleficSummonSubstitute(c, tp); };
  // Substitutes are sought on the field and in the Graveyard whatever places the caller gave.
  return Duel::GetMatchingGroup(Own(tp, places).Where(named))
      .Merge(Duel::GetMatchingGroup(Own(tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(substitute)));
}

}  // namespace

namespace aux {

Filter MaleficUniqueFilter(Card c) {
  c.GetMetatable().has_malefic_unique.AddCard(c);
  return [](Card other) {
    // The lifting effect is looked up on the controller of the other monster, so a Malefic is left
    // out of the rule when its own controller has it.
    return other.IsSetCard(SET_MALEFIC) &&
           !Duel::IsPlayerAffectedByEffect(other.GetControler(), kLiftsMaleficUniqueness);
  };
}

void AddMaleficSummonProcedure(Card c, Passcode code, Location places, Callback also) {
  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(MaleficSummonCondition(code, places, also))
      .SetTarget(MaleficSummonTarget(code, places))
      .SetOperation(MaleficSummonOperation)
      .Register();
}

bool MaleficSummonFilter(Card c, Passcode code) {
  // A code of zero asks for no name and accepts any Malefic card.
  return (code ? c.IsCode(code) : c.IsSetCard(SET_MALEFIC)) && c.IsAbleToRemoveAsCost();
}

bool MaleficSummonSubstitute(Card c, Player tp) {
  return c.IsHasEffect(kPaysForMalefic, tp) && c.IsAbleToRemoveAsCost();
}

Callback MaleficSummonCondition(Passcode code, Location places, Callback also) {
  return [=](Effect e, Card c) {
    // The extra condition is asked even when no card is given, so it must cope with an empty one.
    if (also && !also(e, c)) return false;
    return !c || (step::HasRoom(c.GetControler()) &&
                  !MaleficPayments(c.GetControler(), code, places).empty());
  };
}

Callback MaleficSummonTarget(Passcode code, Location places) {
  return [=](const Call& call) {
    return payments::Choose(call, MaleficPayments(call.tp, code, places),
                            {.check = ChkfMMZ(call.tp)}, HINTMSG_REMOVE);
  };
}

void MaleficSummonOperation(const Call& call) {
  Card payment = payments::Take(call).GetFirst();
  if (!payment) return;
  // The use is counted before the card is banished, while it is still where its effect was found.
  // A payment without the effect spends nothing.
  if (Effect leave = payment.IsHasEffect(kPaysForMalefic, call.tp)) leave.UseCountLimit(call.tp);
  Duel::Remove(payment, POS_FACEUP, REASON_COST);
}

}  // namespace aux
