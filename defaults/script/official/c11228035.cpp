// Target an Xyz Monster in either Graveyard: the monsters you control gain 200 ATK for each of its
// Ranks until the end of the turn, then you can return it to the Extra Deck.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c11228035 {

constexpr Passcode id = 11228035;

static Query gainers(Player tp) { return Own(tp, LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool target(const Call& call) {
  Query xyz = Both(LOCATION_GRAVE).Where(&Card::IsXyzMonster);
  if (call.IsProbe()) {
    return step::CanTarget(call, xyz) &&
           (call.chkc || Duel::IsExistingMatchingCard(gainers(call.tp)));
  }
  Group chosen = step::Target(call.tp, HINTMSG_TARGET, xyz);
  Duel::SetPossibleOperationInfo(CATEGORY_TOEXTRA, TheCards(chosen, call.tp));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int gain = tc.GetRank() * 200;
  bool rose = false;
  for (Card monster : Duel::GetMatchingGroup(gainers(call.tp))) {
    if (monster.UpdateAttack(gain, RESETS_STANDARD_PHASE_END, call.Handler()) > 0) rose = true;
  }
  if (rose && tc.IsAbleToDeck() && aux::nvfilter(tc) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_TOEXTRA)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11228035
