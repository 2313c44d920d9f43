// Add 1 Ryu-Ge monster from your Deck to your hand, then you can place 1 Ryu-Ge Pendulum monster
// from your hand face-up in your Extra Deck. While you control a face-up Ryu-Ge Pendulum card, you
// can banish this card and 1 Ryu-Ge monster from your Graveyard; Special Summon 1 Ryu-Ge monster
// with the same original Type from your Deck. You can only use 1 effect of this card's name per
// turn, and only once that turn.
#include "families/ryu_ge.h"

namespace c29882827 {

constexpr Passcode id = 29882827;

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && ryu_ge::Is(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searchable(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void thop(const Call& call) {
  if (!step::SearchOne(call.tp, searchable(call))) return;
  Duel::ShuffleHand(call.tp);
  Query pendulums = Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return ryu_ge::Is(c) && c.IsType(TYPE_PENDULUM);
  });
  if (!Duel::IsExistingMatchingCard(pendulums) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group placed = step::Select(call.tp, aux::Stringid(id, 3), pendulums);
  if (placed.empty()) return;
  Duel::BreakEffect();
  Duel::SendtoExtraP(placed, REASON_EFFECT, call.tp);
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && ryu_ge::Is(c) && c.IsOriginalType(TYPE_PENDULUM);
  }));
}

static Query from_deck(const Call& call, Race race) {
  return Own(call.tp, LOCATION_DECK)
      .Where([race](Card c) { return ryu_ge::Is(c) && c.IsOriginalRace(race); })
      .Where(step::Summonable(call));
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where([&call](Card c) {
    return c.IsMonster() && ryu_ge::Is(c) && c.IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(from_deck(call, c.GetOriginalRace()));
  });
}

static bool spcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAbleToRemoveAsCost() && Duel::IsExistingMatchingCard(banished(call));
  }
  Card chosen = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call));
  call.e.SetLabel(static_cast<int>(chosen.GetOriginalRace()));
  Duel::Remove(Group(chosen) + c, POS_FACEUP, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  step::SummonOne(call, from_deck(call, static_cast<Race>(call.e.GetLabel())));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOEXTRA)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RYU_GE}};
}

}  // namespace c29882827
