// Apply the effect for the difference between your two Pendulum Scales. 0: destroy 2 other Spells
// or Traps. 1 to 3: add 1 Level 2 to 4 Pendulum monster from your Deck to the hand. 4 to 6: add 1
// of Level 5 to 7. 7 or more: return up to 2 cards in your Pendulum Zones to the hand, then you can
// Special Summon 1 Pendulum monster from your hand. You can activate only 1 card of this name per
// turn.
#include "families/pendulums.h"

namespace c17885118 {

constexpr Passcode id = 17885118;

// The effects, numbered as their descriptions are.
enum Branch { kNoScales, kDestroy, kSearchLow, kSearchHigh, kReturn };

static Branch branch_for(Player tp) {
  pendulums::Scales scales(tp);
  if (!scales) return kNoScales;
  int difference = std::abs(scales.left.GetScale() - scales.right.GetScale());
  if (difference == 0) return kDestroy;
  if (difference <= 3) return kSearchLow;
  return difference <= 6 ? kSearchHigh : kReturn;
}

static Query cards_for(Branch branch, const Call& call) {
  if (branch == kDestroy)
    return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
  if (branch == kReturn) return Own(call.tp, LOCATION_PZONE).Where(&Card::IsAbleToHand);
  return Own(call.tp, LOCATION_DECK).Where([branch](Card c) {
    bool fits = branch == kSearchLow ? c.IsLevelBetween(2, 4) : c.IsLevelBetween(5, 7);
    return pendulums::IsPendulum(c) && fits && c.IsAbleToHand();
  });
}

static bool condition(const Call& call) { return branch_for(call.tp) != kNoScales; }

static bool target(const Call& call) {
  Branch branch = branch_for(call.tp);
  if (branch == kNoScales) return false;
  Query cards = cards_for(branch, call);
  if (branch != kDestroy) return step::FindOrDeclare(call, CATEGORY_TOHAND, cards);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards, 2);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = Duel::GetMatchingGroup(cards),
                                            .count = 2,
                                            .player = PLAYER_ALL,
                                            .param = LOCATION_ONFIELD});
  return true;
}

static void destroy_two(Player tp, const Query& cards) {
  if (!Duel::IsExistingMatchingCard(cards, 2)) return;
  Group chosen = step::Select(tp, HINTMSG_DESTROY, cards, 2);
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void return_and_summon(const Call& call, const Query& scales) {
  Group chosen = step::Select(call.tp, HINTMSG_RTOHAND, scales, 1, 2);
  if (Duel::SendtoHand(chosen, REASON_EFFECT) == 0) return;
  if (!chosen.IsExists([](Card c) { return c.IsLocation(LOCATION_HAND); })) return;
  Query monsters = Own(call.tp, LOCATION_HAND).Where(pendulums::IsPendulum);
  if (step::HasRoom(call.tp) &&
      Duel::IsExistingMatchingCard(monsters.Where(step::Summonable(call))) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 5))) {
    step::SummonOne(call, monsters);
  }
}

static void activate(const Call& call) {
  Branch branch = branch_for(call.tp);
  if (branch == kNoScales) return;
  Duel::Hint(HINT_OPSELECTED, call.tp, aux::Stringid(id, branch));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), aux::Stringid(id, branch));
  Query cards = cards_for(branch, call);
  if (branch == kDestroy) {
    destroy_two(call.tp, cards);
  } else if (branch == kReturn) {
    return_and_summon(call, cards);
  } else {
    step::AddToHand(call.tp, cards);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17885118
