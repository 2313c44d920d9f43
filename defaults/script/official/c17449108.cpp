// Target 1 face-down card in a Spell & Trap Zone: destroy and banish it. If it is a Trap, both
// Decks are shown and every copy of it in them is banished.
#include "card_script.h"

namespace c17449108 {

// Targets a face-down card and banishes it by destroying it, then goes on to both Decks if it
// proves to be a Trap. target can only declare the Deck part as possible, because the card's kind
// is not settled until activate has destroyed it.
constexpr Passcode id = 17449108;

static bool desfilter(Card c) { return c.IsFacedown() && c.IsAbleToRemove(); }

static bool target(const Call& call) {
  // This card is excluded so that it cannot target itself while it lies in the same zone.
  Query set_cards = Both(LOCATION_SZONE).Where(desfilter).Except(call.Handler());
  if (call.IsProbe()) return step::CanTarget(call, set_cards);
  Group chosen = step::Target(call.tp, HINTMSG_DESTROY, set_cards);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(chosen, call.tp));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(chosen, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_ALL, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // A target turned face-up before resolution is left alone.
  if (!tc || !tc.IsFacedown()) return;
  // The destruction sends the card straight to the banished cards; a result of 0 means it was not
  // destroyed, and the Decks then stay untouched.
  if (Duel::Destroy(tc, REASON_EFFECT, LOCATION_REMOVED) == 0 || !tc.IsTrap()) return;
  Passcode code = tc.GetCode();
  Duel::ConfirmCards(call.tp, Duel::GetFieldGroup(call.Opponent(), LOCATION_DECK));
  Duel::ConfirmCards(call.Opponent(), Duel::GetFieldGroup(call.tp, LOCATION_DECK));
  Duel::ShuffleDeck(call.tp);
  Duel::ShuffleDeck(call.Opponent());
  Query copies = Both(LOCATION_DECK).Where([code](Card c) { return c.IsCode(code); });
  Duel::Remove(Duel::GetMatchingGroup(copies), POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17449108
