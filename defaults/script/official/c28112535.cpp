// Cannot attack the turn it is summoned. While you control a face-up Toon World and your opponent
// controls no face-up Toon monster, this card can attack directly. Once per turn: you can target 1
// card on the field; toss a coin 3 times, and destroy it if at least 2 are heads.
#include "families/toon.h"

namespace c28112535 {

constexpr Passcode id = 28112535;

static Query cards(const Call&) { return Both(LOCATION_ONFIELD); }

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, cards(call));
  step::Target(call.tp, HINTMSG_DESTROY, cards(call));
  Duel::SetOperationInfo(CATEGORY_COIN, {.count = 0, .player = call.tp, .param = 3});
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (Duel::CountHeads(Duel::TossCoin(call.tp, 3)) < 2) return;
  Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  toon::AddAttackDelay(c,
                       {EVENT_SUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
  toon::AddDirectAttack(c);

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_COIN)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {toon::kWorld},
          .toss_coin = true};
}

}  // namespace c28112535
