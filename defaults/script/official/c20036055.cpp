// Target any number of BURNING_ABYSS cards in your Graveyard that were sent there this turn;
// Special Summon them in Defense Position. You can only activate 1 card of this name per turn.
#include "families/burning_abyss.h"

namespace c20036055 {

// Targets are chosen from this turn's arrivals in the Graveyard, as many as the zones allow, and
// both the zones and the targets are checked again at resolution because either can change in
// between.
constexpr Passcode id = 20036055;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query arrivals(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) {
        // The turn ID dates the card's arrival where it now lies; cards put back into the
        // Graveyard by a return do not count.
        return burning_abyss::IsMember(c) && c.GetTurnID() == Duel::GetTurnCount() &&
               !c.IsReason(REASON_RETURN);
      })
      .Where(step::Summonable(call, kInDefense));
}

static bool target(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (call.chkc) return arrivals(call).Matches(call.chkc);
  if (call.IsProbe()) return zones > 0 && Duel::IsExistingTarget(arrivals(call));
  // With 3 free zones up to 3 targets may be chosen, but only 1 under a one-at-a-time limit.
  int most = step::IsOneAtATime(call.tp) ? 1 : zones;
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, arrivals(call), 1, most);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void activate(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones <= 0) return;
  Group targets = Duel::GetChainInfo(0).target_cards.Filter(
      [e = call.e](Card c) { return c.IsRelateToEffect(e); });
  // If such a limit has appeared since targeting, two or more remaining targets mean none is
  // summoned.
  if (targets.size() > 1 && step::IsOneAtATime(call.tp)) return;
  // With 3 targets left and 2 zones, the player picks which 2 to summon.
  if (static_cast<int>(targets.size()) > zones) {
    targets = step::Select(call.tp, HINTMSG_SPSUMMON, targets, zones);
  }
  Duel::SpecialSummon(targets, call.tp, kInDefense);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BURNING_ABYSS}};
}

}  // namespace c20036055
