// Once per turn: you can send any number of Morphtronic monsters from your hand to the Graveyard;
// this card gains 800 ATK for each.
#include "families/morphtronic.h"

namespace c28002611 {

constexpr Passcode id = 28002611;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(morphtronic::IsMonster));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Group sent = step::Select(call.tp, HINTMSG_TOGRAVE,
                            Own(call.tp, LOCATION_HAND).Where(morphtronic::IsMonster), 1, 63);
  if (sent.empty()) return;
  Duel::SendtoGrave(sent, REASON_EFFECT);
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 800 * sent.size(), RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c28002611
