// Send 1 other Spellbook card from your hand or face-up field, or 1 face-up Spellcaster monster you
// control, to the Graveyard, except a card of this name; draw 2 cards. You can activate only 1
// card of this name per turn.
#include "families/spellbook.h"

namespace c23314220 {

constexpr Passcode id = 23314220;

static Query fodder(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Except(call.Handler()).Where([](Card c) {
    if (c.IsCode(id) || !c.IsAbleToGrave()) return false;
    if (c.IsSetCard(SET_SPELLBOOK) && (c.IsFaceup() || c.IsLocation(LOCATION_HAND))) {
      return true;
    }
    return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsRace(RACE_SPELLCASTER);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 2) && Duel::IsExistingMatchingCard(fodder(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
  return true;
}

static void activate(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, fodder(call));
  if (sent && Duel::SendtoGrave(sent, REASON_EFFECT) > 0 && sent.IsLocation(LOCATION_GRAVE)) {
    Duel::Draw(call.tp, 2, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DRAW)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SPELLBOOK}};
}

}  // namespace c23314220
