// Special Summon 1 Power Patron monster from your hand, face-up Extra Deck or Graveyard. Then, for
// each of the kinds Fusion, Synchro and Xyz among the face-up monsters you control, you can apply
// one more of these, in order: banish the top 3 cards of your opponent's Deck face-down; banish 1
// card your opponent controls face-down; banish 1 random card from your opponent's hand face-down.
// You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c22404570 {

constexpr Passcode id = 22404570;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_EXTRA | LOCATION_GRAVE).Where([call](Card c) {
    if (!c.IsSetCard(SET_POWER_PATRON) || !(c.IsFaceup() || c.IsLocation(LOCATION_HAND)) ||
        !c.IsCanBeSpecialSummoned(call.e, call.tp)) {
      return false;
    }
    if (c.IsLocation(LOCATION_EXTRA)) return Duel::GetLocationCountFromEx(call.tp, {}, c) > 0;
    return Duel::GetMZoneCount(call.tp) > 0;
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summoned(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_EXTRA | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(
      CATEGORY_REMOVE,
      CardsFrom(1, call.Opponent(), LOCATION_DECK | LOCATION_ONFIELD | LOCATION_HAND));
  return true;
}

static int kinds(Player tp) {
  Group monsters = Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  return monsters.GetBinClassCount([](Card c) {
    return static_cast<int>(c.GetType() & (TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ));
  });
}

static void activate(const Call& call) {
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, summoned(call)));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  int n = kinds(call.tp);
  if (n == 0) return;
  Player theirs = call.Opponent();
  Player tp = call.tp;
  auto banishable = [tp](Card c) { return c.IsAbleToRemove(tp, POS_FACEDOWN); };
  Group top = Duel::GetDecktopGroup(theirs, 3);
  Group field = Duel::GetFieldGroup(theirs, LOCATION_ONFIELD).Filter(banishable);
  Group hand = Duel::GetFieldGroup(theirs, LOCATION_HAND).Filter(banishable);
  bool banished = false;
  if (top.size() == 3 && top.FilterCount(banishable) == 3 &&
      Duel::SelectYesNo(tp, aux::Stringid(id, 1))) {
    Duel::DisableShuffleCheck();
    Duel::BreakEffect();
    banished = Duel::Remove(top, POS_FACEDOWN, REASON_EFFECT) > 0;
  }
  if (n >= 2 && !field.empty() && Duel::SelectYesNo(tp, aux::Stringid(id, 2))) {
    Card card = step::SelectOne(tp, HINTMSG_REMOVE, field);
    if (card) {
      Duel::HintSelection(card);
      if (banished) Duel::BreakEffect();
      if (Duel::Remove(card, POS_FACEDOWN, REASON_EFFECT) > 0) banished = true;
    }
  }
  if (n == 3 && !hand.empty() && Duel::SelectYesNo(tp, aux::Stringid(id, 3))) {
    Group card = hand.RandomSelect(tp);
    if (card.empty()) return;
    if (banished) Duel::BreakEffect();
    Duel::Remove(card, POS_FACEDOWN, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_POWER_PATRON}};
}

}  // namespace c22404570
