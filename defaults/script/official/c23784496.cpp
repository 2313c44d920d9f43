// Gain 500 LP for each face-up Abyss Actor monster you control. If this Set card is destroyed by an
// opponent's card effect while your Extra Deck holds a face-up Abyss Actor Pendulum monster: you
// can draw until you hold 5 cards. Each once per turn.
#include "families/abyss_actor.h"

namespace c23784496 {

constexpr Passcode id = 23784496;

static int recovery(Player tp) {
  Query actors = Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter(abyss_actor::IsMember));
  return 500 * Duel::GetMatchingGroupCount(actors);
}

static bool rectg(const Call& call) {
  int amount = recovery(call.tp);
  if (call.IsProbe()) return amount > 0;
  return step::AimAtPlayer(CATEGORY_RECOVER, call.tp, amount);
}

static void recop(const Call& call) {
  Player player = Duel::GetChainInfo(0).target_player;
  Duel::Recover(player, recovery(call.tp), REASON_EFFECT);
}

static int shortfall(Player tp) { return 5 - Duel::GetFieldGroupCount(tp, LOCATION_HAND); }

static bool drtg(const Call& call) {
  int count = shortfall(call.tp);
  if (call.IsProbe()) return count > 0 && Duel::IsPlayerCanDraw(call.tp, count);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, count);
}

static void drop(const Call& call) {
  int count = shortfall(call.tp);
  if (count > 0) Duel::Draw(Duel::GetChainInfo(0).target_player, count, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(abyss_actor::DestroyedWhileSet)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ABYSS_ACTOR}};
}

}  // namespace c23784496
