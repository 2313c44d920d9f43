// If you control a FIRE monster, you can Special Summon this card from your hand. You can only
// Special Summon this card's name this way once per turn. During your opponent's turn (Quick
// Effect): you can send this card and 1 other face-up card you control to the Graveyard; Special
// Summon 1 Snake-Eye card of another name from your hand or Deck. You can only use this effect of
// this card's name once per turn.
#include "card_script.h"

namespace c12058741 {

constexpr Passcode id = 12058741;

static bool fire(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_FIRE); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(fire));
}

static bool quickcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query companions(const Call& call) {
  Card self = call.Handler();
  Player tp = call.tp;
  return Own(tp, LOCATION_ONFIELD).Except(self).Where([self, tp](Card c) {
    return c.IsFaceup() && c.IsAbleToGraveAsCost() &&
           Duel::GetMZoneCount(tp, Group::FromCards({self, c})) > 0;
  });
}

static bool quickcost(const Call& call) {
  Card self = call.Handler();
  if (call.IsProbe()) {
    return self.IsAbleToGraveAsCost() && Duel::IsExistingMatchingCard(companions(call));
  }
  Card other = step::SelectOne(call.tp, HINTMSG_TOGRAVE, companions(call));
  Duel::SendtoGrave(Group::FromCards({self, other}), REASON_COST);
  return true;
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([summonable = step::Summonable(call)](Card c) {
        return c.IsSetCard(SET_SNAKE_EYE) && !c.IsCode(id) && summonable(c);
      });
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(quickcon)
      .SetCost(Cost::LeavingRoom(quickcost))
      .Does(action::Summon(summoned, {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SNAKE_EYE}};
}

}  // namespace c12058741
