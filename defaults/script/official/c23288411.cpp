// Cannot be Special Summoned, except from your hand or Graveyard by shuffling 5 Memento monsters
// with different names from your hand and/or Graveyard into the Deck. While it is your only
// monster, it can attack all monsters your opponent controls, once each. Once per turn, if your
// opponent activates a card or effect: you can Special Summon 1 Memento monster from your hand or
// Graveyard.
#include "families/memento.h"

namespace c23288411 {

constexpr Passcode id = 23288411;
constexpr int kShuffled = 5;

static Group cost_cards(Player tp, Card self) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_HAND | LOCATION_GRAVE).Except(self).Where([](Card c) {
        return memento::IsMonster(c) && c.IsAbleToDeckOrExtraAsCost();
      }));
}

static const Pick& shuffle_pick() {
  static const Pick pick = {
      .min = kShuffled, .check = aux::dncheck, .hint = HINTMSG_TODECK, .cancelable = true};
  return pick;
}

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         aux::CanSelectGroup(cost_cards(tp, c), shuffle_pick());
}

static bool sptg(const Call& call) {
  Group picked = aux::SelectUnselectGroup(call.tp, cost_cards(call.tp, call.c), shuffle_pick());
  if (picked.size() != kShuffled) return false;
  call.e.SetLabelObject(picked);
  return true;
}

static void spop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group picked = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::HintSelection(picked);
  Duel::SendtoDeck(picked, SEQ_DECKSHUFFLE, REASON_COST);
}

static bool alone(Effect e) {
  Card c = e.GetHandler();
  return Duel::GetFieldGroupCount(c.GetControler(), LOCATION_MZONE) == 1;
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(memento::Is);
}

static bool calltg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, called(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static void callop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, called(call)));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SummonProcedure(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_ATTACK_ALL).SetCondition(alone).SetValue(1).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return call.rp == call.Opponent(); })
      .SetTarget(calltg)
      .SetOperation(callop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEMENTO}};
}

}  // namespace c23288411
