// Place CARD_DREAM_MIRROR_JOY and CARD_DREAM_MIRROR_TERROR from your hand or Deck face-up, one in
// your Field Zone and the other in your opponent's. Once per turn by name.
#include "families/dream_mirror.h"

namespace c25964547 {

constexpr Passcode id = 25964547;

static Group mirrors(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK | LOCATION_HAND).Where([](Card c) {
    return c.IsFieldSpell() && c.IsCode({CARD_DREAM_MIRROR_JOY, CARD_DREAM_MIRROR_TERROR});
  }));
}

static bool target(const Call& call) {
  return !call.IsProbe() || mirrors(call.tp).GetClassCount(&Card::GetCode) > 1;
}

static void activate(const Call& call) {
  Group cards = mirrors(call.tp);
  if (cards.GetClassCount(&Card::GetCode) < 2) return;
  Card mine = step::SelectOne(call.tp, aux::Stringid(id, 0), cards);
  Passcode code = mine.GetCode();
  Card theirs = step::SelectOne(call.tp, aux::Stringid(id, 1),
                                cards.Filter([code](Card c) { return !c.IsCode(code); }));
  // Player 0's Field Zone is filled first.
  if (call.tp == PLAYER_0) {
    Duel::PlaceFieldSpell(mine, call.tp, call.tp);
    Duel::PlaceFieldSpell(theirs, call.tp, call.Opponent());
  } else {
    Duel::PlaceFieldSpell(theirs, call.tp, call.Opponent());
    Duel::PlaceFieldSpell(mine, call.tp, call.tp);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DREAM_MIRROR_JOY, CARD_DREAM_MIRROR_TERROR}};
}

}  // namespace c25964547
