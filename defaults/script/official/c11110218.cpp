// Target up to 5 cards in the opponent's Graveyard and as many of their banished cards: banish the
// former, and if you do, return the latter to the Graveyard. Only one of this name can be activated
// per turn.
#include "card_script.h"

namespace c11110218 {

constexpr Passcode id = 11110218;

static bool target(const Call& call) {
  if (call.chkc) return false;
  Query grave = Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
  Query banished = Opposing(call.tp, LOCATION_REMOVED);
  if (call.IsProbe()) return Duel::IsExistingTarget(grave) && Duel::IsExistingTarget(banished);
  int most = std::min(Duel::GetTargetCount(banished), 5);
  Group to_banish = step::Target(call.tp, HINTMSG_REMOVE, grave, 1, most);
  Group to_return = step::Target(call.tp, HINTMSG_TOGRAVE, banished, to_banish.size());
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(to_banish));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(to_return));
  return true;
}

static bool is_banished(Card c) { return c.IsLocation(LOCATION_REMOVED); }

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  Group to_banish = targets.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
  Group to_return = targets.Filter(is_banished);
  if (Duel::Remove(to_banish, POS_FACEUP, REASON_EFFECT) > 0 &&
      Duel::GetOperatedGroup().IsExists(is_banished)) {
    Duel::SendtoGrave(to_return, REASON_EFFECT | REASON_RETURN);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11110218
