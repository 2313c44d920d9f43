// Draw 2 cards, then banish 1 DARK monster from your hand, or, if you do not have any in your hand,
// send your entire hand to the Graveyard.
#include "card_script.h"

namespace c1475311 {

constexpr Passcode id = 1475311;
// The code under which a card that forbids banishing marks both players.
constexpr Code kNoBanishing = 30459350;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return !Duel::IsPlayerAffectedByEffect(call.tp, kNoBanishing) &&
           Duel::IsPlayerCanDraw(call.tp, 2);
  }
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, {.count = 2, .player = call.tp});
  return true;
}

static void activate(const Call&) {
  LinkInfo link = Duel::GetChainInfo();
  Player p = link.target_player;
  Duel::Draw(p, link.target_param, REASON_EFFECT);
  Duel::ShuffleHand(p);
  Duel::BreakEffect();
  Card dark = step::SelectOne(p, HINTMSG_REMOVE, Own(p, LOCATION_HAND).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_DARK);
  }));
  if (dark) {
    if (Duel::Remove(dark, POS_FACEUP, REASON_EFFECT) == 0) {
      Duel::ConfirmCards(p.Opponent(), dark);
      Duel::ShuffleHand(p);
    }
    return;
  }
  Duel::SendtoGrave(Duel::GetFieldGroup(p, LOCATION_HAND), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW | CATEGORY_REMOVE | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1475311
