// Special Summon any number of Madolche cards from your hand. During the End Phase, shuffle those
// that are still face-up on the field into the Deck.
#include "families/madolche.h"

namespace c23681456 {

constexpr Passcode id = 23681456;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return madolche::Is(c) && summonable(c);
  });
}

static bool target(const Call& call) { return step::FindToSummon(call, summoned(call), PLAYER_0); }

static void shuffle(const Group& marked) {
  Duel::SendtoDeck(marked, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void activate(const Call& call) {
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room <= 0) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, summoned(call), 1, room);
  if (chosen.empty()) return;
  int fid = call.Handler().GetFieldID();
  for (Card card : chosen) {
    // One whose step fails stays in the hand, and must not go to the Deck with the others.
    if (!Duel::SpecialSummonStep(card, call.tp)) continue;
    card.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = fid});
    card.RegisterFlagEffect(
        0, RESET_EVENT | RESETS_STANDARD,
        {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 0)});
  }
  Duel::SpecialSummonComplete();
  aux::AtEndPhaseWhileMarked(call.Handler(), call.tp, chosen, id, fid, shuffle);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c23681456
