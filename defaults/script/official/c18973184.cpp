// The activation of your cards and effects that Fusion Summon cannot be negated, and your opponent
// cannot activate cards or effects in response to your Fusion Summons. If you Fusion Summon a
// Fusion Monster: you can add CARD_ALBAZ, or a monster that mentions it, from your Deck to your
// hand. Once per turn.
#include "families/branded.h"
#include "families/fusion_support.h"

namespace c18973184 {

constexpr Passcode id = 18973184;

static bool guards_fusions(Effect e, int link) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info.triggering_player == e.GetHandlerPlayer() &&
         info.triggering_effect.IsHasCategory(CATEGORY_FUSION_SUMMON);
}

static bool fused(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsFusionSummoned() && c.IsSummonPlayer(tp); });
}

static bool thcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFusionMonster() && c.IsFusionSummoned() && c.IsSummonPlayer(tp);
  });
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_INACTIVATE).SetValue(guards_fusions).Register();

  Watcher(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCondition(fused)
      .SetOperation(fusion_support::LockAnswersToFusion(id))
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_END)
      .SetOperation(fusion_support::LockAnswersAtChainEnd(id))
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SearchIfRelated(Yours(LOCATION_DECK, branded::IsAlbazOrListing),
                                    action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ALBAZ}}; }

}  // namespace c18973184
