// FLIP: Draw 1 card. During your Standby Phase: you can send this card to the Graveyard; Special
// Summon the next stage of its line from your hand or Deck. If there is none, show your hand and
// Deck.
#include "families/goat_lv.h"

namespace c504700129 {

constexpr Passcode id = 504700129;
constexpr Passcode kNext = 1102515;

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
  goat_lv::AddLevelUp(c, id, {.next = kNext, .condition = spcon, .summon_type = 1});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kNext}, .LVnum = 1};
}

}  // namespace c504700129
