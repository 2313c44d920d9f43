// Activate 1 of these effects; you can only activate 1 card of this name per turn: your opponent
// draws 1 card, then banish the top 4 cards of your opponent's Deck; or Special Summon 1 Runick
// monster from your Extra Deck to an Extra Monster Zone. You skip your next Battle Phase.
#include "card_script.h"

namespace c20618850 {

constexpr Passcode id = 20618850;

static bool drtg(const Call& call) {
  Player opponent = call.Opponent();
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(opponent, 1) &&
           Duel::GetFieldGroupCount(opponent, LOCATION_DECK) > 4;
  }
  Duel::SetTargetPlayer(opponent);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(opponent, 1));
  return true;
}

static bool drop(const Call&) {
  return Duel::Draw(Duel::GetChainInfo().target_player, 1, REASON_EFFECT) > 0;
}

static void initial_effect(Card c) {
  Effect::CreateMysteruneQPEffect(c, id,
                                  {.category = CATEGORY_DRAW,
                                   .target = drtg,
                                   .operation = drop,
                                   .banish = 4,
                                   .property = EFFECT_FLAG_PLAYER_TARGET})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RUNICK}};
}

}  // namespace c20618850
