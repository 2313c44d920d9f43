// You can only Special Summon this card's name once per turn. If a card you control is destroyed by
// battle or card effect: you can Special Summon this card from your hand. If this card is Special
// Summoned: you can discard 1 card; destroy 1 card on the field. Once per turn, during the End
// Phase, if this card was destroyed on the field this turn: you can Special Summon it from your
// Graveyard, but place it on the bottom of the Deck when it leaves the field.
#include "families/unchained.h"

namespace c1966438 {

constexpr Passcode id = 1966438;

static bool hand_spcon(const Call& call) { return unchained::AnyDestroyedOnYourField(call); }

static bool destg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = Duel::GetMatchingGroup(cards), .count = 1});
  return true;
}

static void desop(const Call& call) {
  Group card = step::Select(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
  if (card.empty()) return;
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static bool flagcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_DESTROY);
}

static void flagop(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool grave_spcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static void grave_spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  c.RegisterEffect(SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
                       .SetDescription(aux::SystemString(3301))
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                       .SetValue(LOCATION_DECKBOT)
                       .SetReset(RESET_EVENT | RESETS_REDIRECT),
                   true);
}

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);

  OptionalTrigger(c, LOCATION_HAND, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(hand_spcon)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCost(Cost::Discard())
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(flagcon)
      .SetOperation(flagop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::SummonSelf())
      .SetCountLimit(1)
      .SetCondition(grave_spcon)
      .SetOperation(grave_spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1966438
