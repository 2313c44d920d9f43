// 3 Level 4 monsters. Once per turn: you can detach 1 material from this card; send 1 card from
// your hand to the Graveyard, and if you do, draw 1 card.
#include "families/number.h"

namespace c11411223 {

constexpr Passcode id = 11411223;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) > 0 &&
           Duel::IsPlayerCanDraw(call.tp, 1);
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void operation(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_HAND));
  if (!sent) return;
  Duel::SendtoGrave(sent, REASON_EFFECT);
  if (sent.IsLocation(LOCATION_GRAVE)) Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 3});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DRAW)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 10}; }

}  // namespace c11411223
