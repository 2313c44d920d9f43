// Send 1 to 3 other cards from your hand to the Graveyard, and draw that many cards. Then you can
// Special Summon from your hand, up to that many, Performapal or Odd-Eyes monsters or Magician
// Pendulum monsters with different names whose Levels lie between your Pendulum Scales. If you do
// not Special Summon, you lose 1000 Life Points for each card in your hand. You can activate only 1
// card of this name per turn.
#include <algorithm>

#include "families/performapal.h"

namespace c11481610 {

constexpr Passcode id = 11481610;

static Query fodder(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost).Except(call.Handler());
}

static Pick draw_pick(Player tp) {
  return {.min = 1,
          .max = 3,
          .check = [tp](const Group& g) { return Duel::IsPlayerCanDraw(tp, g.size()); },
          .hint = HINTMSG_TOGRAVE};
}

// The cards sent from the hand are the cost, and they decide how many are drawn. Its probe needs
// the mark of the cost, which it uses up: applied without its cost, the activation has none.
static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Cost::UseMark(call) &&
           aux::CanSelectGroup(Duel::GetMatchingGroup(fodder(call)), draw_pick(call.tp));
  }
  Group sent =
      aux::SelectUnselectGroup(call.tp, Duel::GetMatchingGroup(fodder(call)), draw_pick(call.tp));
  int count = Duel::SendtoGrave(sent, REASON_COST);
  call.e.SetLabel(count);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, count));
  return true;
}

static bool is_summoned_kind(Card c) {
  return (c.IsType(TYPE_PENDULUM) && c.IsSetCard(SET_MAGICIAN)) || performapal::IsOrOddEyes(c);
}

// Whether monsters were Special Summoned between the scales.
static bool summon_between_scales(const Call& call, int most) {
  Card left = Duel::GetFieldCard(call.tp, LOCATION_PZONE, 0);
  Card right = Duel::GetFieldCard(call.tp, LOCATION_PZONE, 1);
  if (!left || !right || !left.IsFaceup() || !right.IsFaceup()) return false;
  int low = left.GetLeftScale(), high = right.GetRightScale();
  if (low > high) std::swap(low, high);
  Group candidates = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND).Where([low, high, summonable = step::Summonable(call)](Card c) {
        return is_summoned_kind(c) && c.GetLevel() > low && c.GetLevel() < high && summonable(c);
      }));
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (candidates.empty() || zones <= 0 || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return false;
  }
  Group chosen = aux::SelectUnselectGroup(
      call.tp, candidates,
      {.min = 1, .max = std::min(most, zones), .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  return Duel::SpecialSummon(chosen, call.tp) > 0;
}

static void activate(const Call& call) {
  int count = call.e.GetLabel();
  if (Duel::Draw(call.tp, count, REASON_EFFECT) == 0) return;
  if (summon_between_scales(call, count)) return;
  int hand = Duel::GetFieldGroupCount(call.tp, LOCATION_HAND);
  Duel::SetLP(call.tp, std::max(0, Duel::GetLP(call.tp) - 1000 * hand));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_PERFORMAPAL, SET_ODD_EYES, SET_MAGICIAN}};
}

}  // namespace c11481610
