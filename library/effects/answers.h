// What the effects that answer an attack or a chain link share. "You" are the call's player.
#pragma once

#include "script_api.h"

// ======== Answering an attack

namespace aux {

// Conditions. The second and third are false while nothing attacks.
bool InOpponentsTurn(const Call& call);
bool OpponentAttacks(const Call& call);
bool OpponentAttacksDirectly(const Call& call);
// The attack target is a monster of yours that passes the filter, face-up or not.
Callback YoursIsAttacked(Filter filter = {});

}  // namespace aux

namespace step {

// A whole target function whose only valid target is the attacker, while it is still in the battle
// (on the field, and not a new card since it left and came back) and passes the filter: a target
// test accepts it alone, and only then. It is declared under the category, unless that is
// CATEGORY_NONE.
bool TargetAttacker(const Call& call, Category category = CATEGORY_NONE, const Filter& filter = {});
// Negates the attack if the link's target is still related. True when it was negated.
bool NegateTargetsAttack(const Call& call);
// The link's target, while it is related and its attack can go on. Otherwise an empty card.
Card AttackingTarget(const Call& call);
// For an effect that ties nothing to its link: each is empty once it is out of the battle.
Card BattlingAttacker();
Card BattlingDefender();

}  // namespace step

namespace action {

Action NegateAttack();  // targets the attacker

}  // namespace action

// ======== Answering a chain link, at EVENT_CHAINING

namespace aux {

// Conditions. Each asks that the answered activation can be negated, and that it is of that kind.
bool CanNegateCard(const Call& call);  // a Spell or Trap Card's, not that of one of its effects
bool CanNegateSpellCard(const Call& call);
bool CanNegateTrapCard(const Call& call);
bool CanNegateMonsterEffect(const Call& call);
bool CanNegateCardOrMonsterEffect(const Call& call);
// The condition, when the opponent caused the event: `ByOpponent(aux::CanNegateTrapCard)`.
Callback ByOpponent(Callback condition);
// For the value of a damage change that answers one link, and has its chain id as label: whether
// damage of this reason is dealt by an effect while that link resolves.
bool DealtByAnsweredLink(Effect e, Reason reason);

}  // namespace aux

namespace step {

// The card of the answered link, while it is related to its effect. Otherwise an empty card.
Card AnsweredCard(const Call& call);
// The targets of the answered link; none unless its effect has EFFECT_FLAG_CARD_TARGET.
Group AnsweredTargets(const Call& call);
// Declares the negation of the answered activation, and the destruction of its card if it can be.
bool DeclareNegateAndDestroy(const Call& call);
// True when the activation was negated and its card destroyed.
bool NegateAndDestroy(const Call& call);
// As DeclareNegateAndDestroy, without asking whether the card can be destroyed.
bool DeclareNegateAndDestroyAnyway(const Call& call);
// Declares the negation of the answered link's effect, and the destruction of its card if it can be
// destroyed and is still related to its effect.
bool DeclareNegateEffectAndDestroy(const Call& call);
// True when the answered link's effect was negated and its card, still related, destroyed.
bool NegateEffectAndDestroy(const Call& call);
// For a watcher at EVENT_CHAIN_SOLVING: when the resolving link's effect is of the kind and has
// this card among its targets, negates that effect, and then destroys its card if that is still
// related.
void NegateTargetingAndDestroy(const Call& call, const std::function<bool(Effect)>& kind);
// A whole target function for negating the answered activation and banishing its card: the probe
// asks that you can banish that card, or, once it is no longer related, that you can banish at all.
bool DeclareNegateAndBanish(const Call& call);
// True when the activation was negated and its card, still related, banished face-up.
bool NegateAndBanish(const Call& call);

}  // namespace step

namespace action {

Action NegateAndDestroy();
// The answered link's effect, not its activation; its card is destroyed as for NegateAndDestroy.
Action NegateEffectAndDestroy();
Action NegateAndBanish();
// These leave the card where it is.
Action NegateActivation();
Action NegateEffect();

}  // namespace action
