// Add 1 of the named Harpie monster from your Deck or Graveyard to your hand. During the End Phase,
// if this card was sent to the Graveyard from the hand or field this turn: add up to 3 Harpie cards
// with different names from your Deck to your hand. You can only use 1 effect of this card's name
// per turn, and only once that turn.
#include "families/harpie.h"

namespace c19337371 {

constexpr Passcode id = 19337371;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsCode(harpie::kSearched) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::AddToHand(call.tp, step::GraveGuarded(call, searched(call)));
}

static void mark(const Call& call) {
  Card c = call.Handler();
  if (c.IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD)) {
    c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  }
}

static bool thcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool thtg(const Call& call) {
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void thop(const Call& call) {
  Group harpies = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where([](Card c) { return harpie::Is(c) && c.IsAbleToHand(); }));
  if (harpies.empty()) return;
  Group chosen = aux::SelectUnselectGroup(
      call.tp, harpies, {.min = 1, .max = 3, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  if (!chosen.empty()) step::AddToHand(call.tp, chosen);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Watcher(c, EVENT_TO_GRAVE).SetProperty(EFFECT_FLAG_CANNOT_DISABLE).SetOperation(mark).Register();

  ForcedTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {harpie::kSearched},
          .listed_series = {SET_HARPIE}};
}

}  // namespace c19337371
