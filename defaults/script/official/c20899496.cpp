// Target 1 monster in the opponent's Graveyard: Special Summon it to your field with its effects
// negated, then you can banish 2 face-up monsters of one race, 1 from each field. You can activate
// only 1 card of this name per turn.
#include "card_script.h"

namespace c20899496 {

constexpr Passcode id = 20899496;

static bool one_race_on_both_sides(const Group& g) {
  return g.GetClassCount(&Card::GetRace) == 1 && g.GetClassCount(&Card::GetControler) == g.size();
}

static bool rmfilter(Card c) { return c.IsFaceup() && c.IsAbleToRemove(); }

static void activate(const Call& call) {
  if (!step::SummonTargetWith(call, step::NegateOnArrival)) return;
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(rmfilter));
  Pick pair = {.min = 2, .check = one_race_on_both_sides, .hint = HINTMSG_REMOVE};
  if (aux::CanSelectGroup(monsters, pair) && step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    Duel::Remove(aux::SelectUnselectGroup(call.tp, monsters, pair), POS_FACEUP, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Does(action::SummonTarget(Theirs(LOCATION_GRAVE)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20899496
