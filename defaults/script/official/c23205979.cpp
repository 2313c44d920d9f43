// Cannot be destroyed by battle. When this card inflicts battle damage to your opponent by a direct
// attack: discard 1 random card from their hand. When a card or effect targets this card: destroy
// it (after damage calculation, if it was targeted in the Damage Step). While this card is a card's
// lasting target, destroy it.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c23205979 {

constexpr Passcode id = 23205979;
constexpr Passcode kTargeted = id + 1;

static bool target(const Call& call) {
  return call.IsProbe() || battle_damage_dealers::DeclareDiscard(call, 1);
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND, LOCATION_NONE);
  if (hand.empty()) return;
  battle_damage_dealers::Discard(hand.RandomSelect(call.Opponent(), 1));
}

static bool bound(Effect e) { return e.GetHandler().GetOwnerTargetCount() > 0; }

static bool negated(Card c) { return c.IsHasEffect(EFFECT_DISABLE) || c.IsDisabled(); }

// The targeting watch keeps this card's field id as link n targeted it in label n, and as its
// destruction was owed after damage calculation in label 0 (links count from 1): a card that left
// and came back is a new one, which no link targets and which owes nothing.
constexpr int kOwed = 0;

static bool still_kept(const Call& call, Card c, int label) {
  return step::StillKept(call.e.GetLabelObject<Effect>(), label) == c;
}

static void solvedop(const Call& call) {
  Card c = call.Handler();
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.empty() || !targets.IsContains(c) || !still_kept(call, c, call.ev)) return;
  for (int label : c.GetFlagEffectLabels(kTargeted)) {
    if (label != call.ev) continue;
    if ((Duel::GetCurrentPhase() & (PHASE_DAMAGE | PHASE_DAMAGE_CAL)) &&
        !Duel::IsDamageCalculated()) {
      c.RegisterFlagEffect(id, RESET_PHASE | PHASE_DAMAGE | RESETS_STANDARD);
      step::Keep(call.e.GetLabelObject<Effect>(), c, kOwed);
    } else if (!negated(c)) {
      Duel::Destroy(c, REASON_EFFECT);
    }
    return;
  }
}

static void battledop(const Call& call) {
  Card c = call.Handler();
  if (c.HasFlagEffect(id) && still_kept(call, c, kOwed) && !negated(c)) {
    Duel::Destroy(c, REASON_EFFECT);
  }
}

static void targetedop(const Call& call) {
  call.Handler().RegisterFlagEffect(kTargeted, RESET_CHAIN, {.label = call.ev});
  step::Keep(call.e, call.Handler(), call.ev);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(battle_damage_dealers::OpponentTookDirectly)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(bound).Register();

  Effect targeted = Watcher(c, LOCATION_MZONE, EVENT_BECOME_TARGET)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetOperation(targetedop);
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetLabelObject(targeted)
      .SetOperation(solvedop)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_BATTLED)
      .SetLabelObject(targeted)
      .SetOperation(battledop)
      .Register();
  targeted.Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23205979
