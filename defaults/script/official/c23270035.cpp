// Reveal 1 Normal Monster and 1 Effect Monster with the same Type, Attribute and Level from your
// Deck; your opponent picks 1 of them for you to add to your hand, and the other is shuffled into
// the Deck. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c23270035 {

constexpr Passcode id = 23270035;

static Query candidates(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsType(TYPE_NORMAL | TYPE_EFFECT) && c.HasLevel() && c.IsAbleToHand();
  });
}

static const Pick& pair_pick() {
  static const Pick pick = {
      .min = 2,
      .check =
          [](const Group& picked) {
            return picked.GetClassCount(&Card::GetRace) == 1 &&
                   picked.GetClassCount(&Card::GetAttribute) == 1 &&
                   picked.GetClassCount(&Card::GetLevel) == 1 &&
                   picked.FilterCount([](Card c) { return c.IsType(TYPE_NORMAL); }) == 1 &&
                   picked.FilterCount([](Card c) { return c.IsType(TYPE_EFFECT); }) == 1;
          },
      .hint = HINTMSG_CONFIRM,
  };
  return pick;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return aux::CanSelectGroup(Duel::GetMatchingGroup(candidates(call.tp)), pair_pick());
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Group pair =
      aux::SelectUnselectGroup(call.tp, Duel::GetMatchingGroup(candidates(call.tp)), pair_pick());
  if (pair.size() != 2) return;
  Duel::ConfirmCards(call.Opponent(), pair);
  Duel::ShuffleDeck(call.tp);
  Group added = step::Select(call.Opponent(), HINTMSG_ATOHAND, pair);
  Duel::SendtoHand(added, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23270035
