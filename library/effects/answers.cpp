/*
 * Conditions, steps and actions for effects that answer a link or an attack. The conditions decide
 * whether an answer may start, the Declare functions announce it, and the matching step negates
 * and then destroys or banishes. That second part depends on the negation having worked and on the
 * answered card still being related to its own effect. The actions at the end only pair a
 * declaration with its step.
 */
#include "answers.h"

#include "steps.h"

namespace {

Card IfBattling(Card monster) { return monster && monster.IsRelateToBattle() ? monster : Card(); }

// Serves both kinds of negation, as they differ only in category and in the Duel function passed
// in. The card itself is left where it is.
Action NegateAnsweredLink(Category category, bool (*negate)(int link)) {
  return {category, EFFECT_FLAG_NONE,
          [category](const Call& call) { return step::Declare(call, category, TheCards(call.eg)); },
          [negate](const Call& call) { return negate(call.ev); }};
}

using step::AnsweredCard;

// Declares the answer (a negation of the activation or of its effect) and, where the answered
// card can be destroyed and is still there, its destruction.
bool DeclareAnswerAndDestroy(const Call& call, Category answer) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(answer, TheCards(call.eg));
  // The destruction is declared only if it could happen. A card that already left is still named
  // in the negation, but not here.
  if (call.re.GetHandler().IsDestructable() && AnsweredCard(call)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  }
  return true;
}

}  // namespace

namespace aux {

bool InOpponentsTurn(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

// The sides that the battle's monsters fought on, which one that has moved on since, as an earlier
// link's cost say, no longer tells of itself.
bool OpponentAttacks(const Call& call) {
  Card attacker = Duel::GetAttacker();
  // The null test covers the time outside a battle, when there is no attacker whose side could be
  // asked.
  return attacker && step::BattleSideOf(attacker) == call.Opponent();
}

bool OpponentAttacksDirectly(const Call& call) {
  // Without the first test, a missing attack target would also be true when nobody attacks at all.
  return OpponentAttacks(call) && !Duel::GetAttackTarget();
}

Callback YoursIsAttacked(Filter filter) {
  return [filter](const Call& call) {
    Card attacked = Duel::GetAttackTarget();
    return attacked && step::BattleSideOf(attacked) == call.tp && filter(attacked);
  };
}

bool CanNegateCard(const Call& call) {
  // Requires the activation of a card, not of an effect of one already in play.
  // CanNegateMonsterEffect drops this test, because monster effects are not activated that way.
  return call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsChainNegatable(call.ev);
}

bool CanNegateSpellCard(const Call& call) { return call.re.IsSpellEffect() && CanNegateCard(call); }

bool CanNegateTrapCard(const Call& call) { return call.re.IsTrapEffect() && CanNegateCard(call); }

bool CanNegateMonsterEffect(const Call& call) {
  return call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev);
}

bool CanNegateCardOrMonsterEffect(const Call& call) {
  return CanNegateCard(call) || CanNegateMonsterEffect(call);
}

Callback ByOpponent(Callback condition) {
  // The player is compared first, so the wrapped condition runs only for the opponent's actions.
  return [condition](const Call& call) { return call.rp == call.Opponent() && condition(call); };
}

// Compares the current link's chain id with the one kept as the label of `e`, so the label must
// have been set before damage is dealt. Outside a chain, or for damage not dealt by an effect, the
// answer is no.
bool DealtByAnsweredLink(Effect e, Reason reason) {
  return Duel::GetCurrentChain() != 0 && (reason & REASON_EFFECT) &&
         Duel::GetChainInfo(0).chain_id == e.GetLabel();
}

}  // namespace aux

namespace step {

bool TargetAttacker(const Call& call, Category category, const Filter& filter) {
  Card attacker = Duel::GetAttacker();
  // The test of one card accepts what the probe would take: the attacker, still in the battle,
  // passing the filter. One that left the field and came back is a new card and no attacker.
  const auto takes = [&filter](Card card) { return card.IsRelateToBattle() && filter(card); };
  // The test of a single card comes before the probe. The comparison also protects `takes` from a
  // null attacker, as chkc is known to be set.
  if (call.chkc) return call.chkc == attacker && takes(attacker);
  if (call.IsProbe()) return attacker && takes(attacker) && attacker.IsCanBeEffectTarget(call.e);
  Duel::SetTargetCard(attacker);
  if (category != CATEGORY_NONE) Duel::SetOperationInfo(category, TheCards(attacker));
  return true;
}

// The order matters: if the target is no longer related, the attack is not negated.
bool NegateTargetsAttack(const Call& call) { return RelatedTarget(call) && Duel::NegateAttack(); }

Card AttackingTarget(const Call& call) {
  Card monster = RelatedTarget(call);
  // A related monster is not enough: one that can no longer attack, or whose attack was already
  // cancelled, gives an empty card.
  return monster && monster.CanAttack() && !monster.IsStatus(STATUS_ATTACK_CANCELED) ? monster
                                                                                     : Card();
}

Card BattlingAttacker() { return IfBattling(Duel::GetAttacker()); }

Card BattlingDefender() { return IfBattling(Duel::GetAttackTarget()); }

Card AnsweredCard(const Call& call) {
  Card card = call.re.GetHandler();
  return card.IsRelateToEffect(call.re) ? card : Card();
}

Group AnsweredTargets(const Call& call) {
  // Only an effect flagged as targeting cards has targets to report; for others the group is
  // empty, so a containment test on it fails.
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return {};
  return Duel::GetChainInfo(call.ev).target_cards;
}

bool DeclareNegateAndDestroy(const Call& call) {
  return DeclareAnswerAndDestroy(call, CATEGORY_NEGATE);
}

bool NegateAndDestroy(const Call& call) {
  // The chain of && fixes the sequence: negate, check that the card is there, destroy. A failed
  // negation destroys nothing, and the result is true only if at least one card was destroyed.
  return Duel::NegateActivation(call.ev) && AnsweredCard(call) &&
         Duel::Destroy(call.eg, REASON_EFFECT) > 0;
}

bool DeclareNegateAndDestroyAnyway(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  // Skips the IsDestructable question that DeclareAnswerAndDestroy asks, so the destruction is
  // declared even for a card that cannot be destroyed.
  if (AnsweredCard(call)) Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  return true;
}

bool DeclareNegateEffectAndDestroy(const Call& call) {
  return DeclareAnswerAndDestroy(call, CATEGORY_DISABLE);
}

bool NegateEffectAndDestroy(const Call& call) {
  return Duel::NegateEffect(call.ev) && AnsweredCard(call) &&
         Duel::Destroy(call.eg, REASON_EFFECT) > 0;
}

void NegateTargetingAndDestroy(const Call& call, const std::function<bool(Effect)>& kind) {
  // Acts only when the answered effect is of the wanted kind and this very card is among its
  // targets. Either failure leaves the link untouched.
  if (!kind(call.re) || !AnsweredTargets(call).IsContains(call.Handler())) return;
  if (!Duel::NegateEffect(call.ev)) return;
  if (Card card = AnsweredCard(call)) Duel::Destroy(card, REASON_EFFECT);
}

bool DeclareNegateAndBanish(const Call& call) {
  Card card = call.re.GetHandler();
  bool related = card.IsRelateToEffect(call.re);
  if (call.IsProbe()) {
    // With the card gone there is nothing to test, so the probe falls back to whether the player
    // can banish at all.
    return related ? card.IsAbleToRemove(call.tp) : Duel::IsPlayerCanRemove(call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  if (related) {
    Duel::SetOperationInfo(
        CATEGORY_REMOVE,
        {.cards = call.eg, .count = 1, .player = card.GetControler(), .param = card.GetLocation()});
  } else {
    // No card can be named any more, so the declaration gives only the place that it was in
    // before.
    Duel::SetOperationInfo(CATEGORY_REMOVE, {.param = card.GetPreviousLocation()});
  }
  return true;
}

bool NegateAndBanish(const Call& call) {
  return Duel::NegateActivation(call.ev) && AnsweredCard(call) &&
         Duel::Remove(call.eg, POS_FACEUP, REASON_EFFECT) > 0;
}

}  // namespace step

namespace action {

Action NegateAttack() {
  // The lambda is needed because TargetAttacker takes more than the call; its other arguments are
  // left to their defaults.
  return {CATEGORY_NONE, EFFECT_FLAG_CARD_TARGET,
          [](const Call& call) { return step::TargetAttacker(call); }, step::NegateTargetsAttack};
}

Action NegateAndDestroy() {
  return {CATEGORY_NEGATE | CATEGORY_DESTROY, EFFECT_FLAG_NONE, step::DeclareNegateAndDestroy,
          step::NegateAndDestroy};
}

Action NegateEffectAndDestroy() {
  return {CATEGORY_DISABLE | CATEGORY_DESTROY, EFFECT_FLAG_NONE,
          step::DeclareNegateEffectAndDestroy, step::NegateEffectAndDestroy};
}

Action NegateAndBanish() {
  return {CATEGORY_NEGATE | CATEGORY_REMOVE, EFFECT_FLAG_NONE, step::DeclareNegateAndBanish,
          step::NegateAndBanish};
}

Action NegateActivation() { return NegateAnsweredLink(CATEGORY_NEGATE, Duel::NegateActivation); }

Action NegateEffect() { return NegateAnsweredLink(CATEGORY_DISABLE, Duel::NegateEffect); }

}  // namespace action
