// Banish 1 Fusion Monster and 2 Xyz Monsters of the same Rank from your Extra Deck, whose Level and
// Ranks add up to the number of cards in both hands and on the field. Then you can return 1 Fusion
// and 1 Xyz Monster of your banished ones to the Extra Deck, whose Level and Rank add up to the
// Level or Rank of a monster the opponent controls, and then banish all cards the opponent
// controls.
#include "card_script.h"

namespace c25096909 {

constexpr Passcode id = 25096909;

static bool is_fusion(Card c) { return c.IsType(TYPE_FUSION); }

static bool is_xyz(Card c) { return c.IsType(TYPE_XYZ); }

static int stars(const Group& g) { return g.GetSum(&Card::GetLevel) + g.GetSum(&Card::GetRank); }

static Group candidates(Player tp) {
  Group extra = Duel::GetFieldGroup(tp, LOCATION_EXTRA);
  auto has_partner = [extra](Card xyz) {
    return extra.IsExists(
        [xyz](Card c) { return c != xyz && is_xyz(c) && c.IsRank(xyz.GetRank()); });
  };
  return extra.Filter([&](Card c) {
    return c.IsAbleToRemove() && (is_fusion(c) || (is_xyz(c) && has_partner(c)));
  });
}

static Pick triple(Player tp) {
  constexpr Location counted = LOCATION_ONFIELD | LOCATION_HAND;
  auto adds_up = [total = Duel::GetFieldGroupCount(tp, counted, counted)](const Group& g) {
    Group xyz = g.Filter(is_xyz);
    return xyz.size() >= 2 && g.IsExists(is_fusion) && xyz.GetClassCount(&Card::GetRank) == 1 &&
           stars(g) == total;
  };
  return {.min = 3, .check = adds_up, .hint = HINTMSG_REMOVE};
}

static Pick pair(Player tp) {
  auto matches_a_monster = [tp](const Group& g) {
    auto equals = [sum = stars(g)](Card c) {
      return c.IsFaceup() && (c.IsLevel(sum) || c.IsRank(sum));
    };
    return g.IsExists(is_xyz) && g.IsExists(is_fusion) &&
           Duel::IsExistingMatchingCard(Opposing(tp, LOCATION_MZONE).Where(equals));
  };
  return {.min = 2, .check = matches_a_monster, .hint = HINTMSG_TODECK};
}

static bool tdfilter(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_FUSION | TYPE_XYZ) && c.IsAbleToExtra();
}

static bool target(const Call& call) {
  if (call.IsProbe()) return aux::CanSelectGroup(candidates(call.tp), triple(call.tp));
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(3, call.tp, LOCATION_EXTRA));
  Duel::SetPossibleOperationInfo(CATEGORY_TOEXTRA, CardsFrom(2, call.tp, LOCATION_REMOVED));
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_ONFIELD));
  return true;
}

static void activate(const Call& call) {
  Group three = aux::SelectUnselectGroup(call.tp, candidates(call.tp), triple(call.tp));
  if (Duel::Remove(three, POS_FACEUP, REASON_EFFECT) != 3) return;

  Group victims =
      Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToRemove));
  Group banished = Duel::GetMatchingGroup(Own(call.tp, LOCATION_REMOVED).Where(tdfilter));
  if (victims.empty() || !aux::CanSelectGroup(banished, pair(call.tp))) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Group two = aux::SelectUnselectGroup(call.tp, banished, pair(call.tp));
  if (two.size() != 2) return;
  Duel::HintSelection(two);
  Duel::BreakEffect();
  if (Duel::SendtoDeck(two, SEQ_DECKSHUFFLE, REASON_EFFECT) != 2) return;
  Duel::BreakEffect();
  Duel::Remove(victims, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_TOEXTRA)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25096909
