// The activation of your cards and effects that Fusion Summon cannot be negated, and your opponent
// cannot activate cards or effects in response to your Fusion Summons. If you Fusion Summon a
// Fusion Monster: you can add CARD_ALBAZ, or a monster that mentions it, from your Deck to your
// hand. Once per turn.
#include "families/branded.h"

namespace c18973184 {

constexpr Passcode id = 18973184;

static bool own_effects_only(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

static bool guards_fusions(Effect e, int link) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info.triggering_player == e.GetHandlerPlayer() &&
         info.triggering_effect.IsHasCategory(CATEGORY_FUSION_SUMMON);
}

static bool fused(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsFusionSummoned() && c.IsSummonPlayer(tp); });
}

// Drops the mark of a summon made during a one-link chain, and itself.
static void unmark(const Call& call) {
  call.Handler().ResetFlagEffect(id);
  call.e.Reset();
}

static void fusedop(const Call& call) {
  int links = Duel::GetCurrentChain();
  if (links == 0) {
    Duel::SetChainLimitTillChainEnd(own_effects_only);
  } else if (links == 1) {
    Card c = call.Handler();
    c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
    DuelWatcher(c, EVENT_CHAINING).SetOperation(unmark).RegisterFor(call.tp);
    DuelWatcher(c, EVENT_BREAK_EFFECT)
        .SetOperation(unmark)
        .SetReset(RESET_CHAIN)
        .RegisterFor(call.tp);
  }
}

static void chainendop(const Call& call) {
  Card c = call.Handler();
  if (c.HasFlagEffect(id)) Duel::SetChainLimitTillChainEnd(own_effects_only);
  c.ResetFlagEffect(id);
}

static Query searchable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return branded::IsAlbazOrListing(c) && c.IsAbleToHand();
  });
}

static bool thcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFusionMonster() && c.IsFusionSummoned() && c.IsSummonPlayer(tp);
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searchable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (step::RelatedSelf(call)) step::AddToHand(call.tp, searchable(call.tp));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_INACTIVATE).SetValue(guards_fusions).Register();

  Watcher(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCondition(fused)
      .SetOperation(fusedop)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_END).SetOperation(chainendop).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ALBAZ}}; }

}  // namespace c18973184
