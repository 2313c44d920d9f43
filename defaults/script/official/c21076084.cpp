// Banish your opponent's whole hand; then they draw as many cards as were banished. You can banish
// this card from your Graveyard, then target 1 Trickstar card in your Graveyard; Special Summon it.
#include "families/trickstar.h"

namespace c21076084 {

constexpr Passcode id = 21076084;

static bool all_banishable(const Group& hand) {
  return !hand.empty() && hand.FilterCount(&Card::IsAbleToRemove) == hand.size();
}

static bool target(const Call& call) {
  Player opponent = call.Opponent();
  Group hand = Duel::GetFieldGroup(opponent, LOCATION_HAND);
  if (call.IsProbe()) return all_banishable(hand) && Duel::IsPlayerCanDraw(opponent, hand.size());
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(hand));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(opponent, hand.size()));
  return true;
}

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  Group hand = Duel::GetFieldGroup(opponent, LOCATION_HAND);
  if (!all_banishable(hand)) return;
  int banished = Duel::Remove(hand, POS_FACEUP, REASON_EFFECT);
  if (banished > 0) Duel::Draw(opponent, banished, REASON_EFFECT);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  step::SummonTarget(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE | CATEGORY_DRAW)
      .SetHintTiming(TIMING_STANDBY_PHASE | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfBanish)
      .SetTarget(trickstar::TargetRevival)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRICKSTAR}};
}

}  // namespace c21076084
