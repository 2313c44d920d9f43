// FLIP: shuffle this card face-up into the opponent's Deck. When they draw it, it is Special
// Summoned to their field in Defense Position and they take 1000 damage; while it stays there,
// their monsters are Insects.
#include "card_script.h"

namespace c27911549 {

constexpr Passcode id = 27911549;

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::SummonSelfWith(call, {.position = POS_FACEUP_DEFENSE})) return;
  Duel::Damage(call.tp, 1000, REASON_EFFECT);
  FieldEffect(call.Handler(), LOCATION_MZONE, EFFECT_CHANGE_RACE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(RACE_INSECT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool tdtg(const Call& call) {
  return step::Declare(call, CATEGORY_TODECK, TheCards(call.Handler()));
}

static void tdop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.IsStatus(STATUS_BATTLE_DESTROYED)) return;
  Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT, call.Opponent());
  if (!c.IsLocation(LOCATION_DECK)) return;
  Duel::ShuffleDeck(call.Opponent());
  c.ReverseInDeck();
  ForcedTrigger(c, EVENT_DRAW)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TOHAND))
      .Register();
}

static void initial_effect(Card c) {
  Duel::EnableGlobalFlag(GLOBALFLAG_DECK_REVERSE_CHECK);
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27911549
