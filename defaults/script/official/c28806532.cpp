// If another face-up Weather card you control leaves the field for the Graveyard: you can target up
// to 2 Weather Spells or Traps in your Graveyard; place them face-up in your Spell & Trap Zone. You
// can use this effect of this card's name only once per turn. If this card is banished to pay for
// the effect of a Weather card: you can Special Summon it during the Standby Phase of the next
// turn.
#include "families/the_weather.h"

namespace c28806532 {

constexpr Passcode id = 28806532;

static bool plcon(const Call& call) {
  Card self = call.Handler();
  Player tp = call.tp;
  return call.eg.IsExists([self, tp](Card c) {
    return c != self && c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(tp) &&
           c.IsPreviousSetCard(SET_THE_WEATHER) && c.IsPreviousLocation(LOCATION_ONFIELD);
  });
}

static bool pltg(const Call& call) {
  Query placeable = the_weather::Placeable(call.tp, LOCATION_GRAVE);
  if (call.chkc) return placeable.Matches(call.chkc);
  int free = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  if (call.IsProbe()) return free > 0 && Duel::IsExistingTarget(placeable);
  Group targets = step::Target(call.tp, HINTMSG_TOFIELD, placeable, 1, std::min(free, 2));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(targets, call.tp));
  return true;
}

static void plop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  int room = std::min(2, Duel::GetLocationCount(call.tp, LOCATION_SZONE));
  if (room < 1) return;
  if (targets.size() > room) targets = step::Select(call.tp, HINTMSG_TOFIELD, targets, 1, room);
  for (Card card : targets) the_weather::Place(card, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(plcon)
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();

  the_weather::AddStandbyReturn(c, id);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THE_WEATHER}};
}

}  // namespace c28806532
