// Cannot be Special Summoned. When Normal Summoned: you can target 1 of your banished Level 4 or
// lower Blackwing monsters; Special Summon it in Defense Position. Banish this card from your
// Graveyard, then choose one: place a Feather Counter on 1 CARD_BLACK_WINGED_DRAGON you control for
// each card the opponent controls; or place a marker counter on each of their face-up monsters that
// has none.
#include "families/blackwing.h"

namespace c17465972 {

constexpr Passcode id = 17465972;
constexpr CounterKind kMarker{0x1002};

static Query dragons(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_BLACK_WINGED_DRAGON);
  });
}

static Query unmarked(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.GetCounter(kMarker) == 0;
  });
}

static void place_feathers(const Call& call) {
  Card dragon = step::SelectOne(call.tp, HINTMSG_FACEUP, dragons(call.tp));
  int count = Duel::GetFieldGroupCount(call.Opponent(), LOCATION_ONFIELD);
  if (dragon && count > 0) dragon.AddCounter(COUNTER_FEATHER, count);
}

static void place_markers(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(unmarked(call.tp))) monster.AddCounter(kMarker, 1);
}

static bool cttg(const Call& call) {
  bool feathers = Duel::IsExistingMatchingCard(dragons(call.tp)) &&
                  Duel::GetFieldGroupCount(call.Opponent(), LOCATION_ONFIELD) > 0;
  bool markers = Duel::IsExistingMatchingCard(unmarked(call.tp));
  if (call.IsProbe()) return feathers || markers;
  int choice = Duel::SelectEffect(
      call.tp, {{feathers, aux::Stringid(id, 2)}, {markers, aux::Stringid(id, 3)}});
  call.e.SetOperation(choice == 1 ? place_feathers : place_markers);
  return true;
}

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  blackwing::ReviveOnNormalSummon(c, LOCATION_REMOVED)
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_COUNTER)
      .SetCost(Cost::SelfBanish)
      .SetTarget(cttg)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BLACK_WINGED_DRAGON},
          .listed_series = {SET_BLACKWING},
          .counter_place_list = {kMarker, COUNTER_FEATHER}};
}

}  // namespace c17465972
