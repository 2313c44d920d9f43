// Send 1 monster from your Extra Deck to the Graveyard; add CARD_ALBAZ, or 1 Dogmatika monster,
// with ATK less than or equal to the sent monster's from your Deck or Graveyard to your hand. You
// cannot Special Summon from the Extra Deck for the rest of the turn after this card resolves. You
// can only activate 1 card of this name per turn.
#include "families/branded.h"

namespace c1984618 {

constexpr Passcode id = 1984618;

static bool prize(Card c, int attack) {
  return (c.IsCode(CARD_ALBAZ) || (c.IsSetCard(SET_DOGMATIKA) && c.IsMonster())) &&
         c.IsAttackBelow(attack) && c.IsAbleToHand();
}

static Query prizes(const Call& call, int attack) {
  return step::GraveGuarded(call,
                            Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([attack](Card c) {
                              return prize(c, attack);
                            }));
}

static Query sendable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([call](Card c) {
    return c.IsAbleToGrave() && Duel::IsExistingMatchingCard(prizes(call, c.GetAttack()));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call));
  if (sent && Duel::SendtoGrave(sent, REASON_EFFECT) > 0) {
    Card first = Duel::GetOperatedGroup().GetFirst();
    if (first.IsLocation(LOCATION_GRAVE)) {
      Card prized = step::SelectOne(call.tp, HINTMSG_ATOHAND, prizes(call, first.GetAttack()));
      if (prized) {
        Duel::BreakEffect();
        step::AddToHand(call.tp, prized);
      }
    }
  }
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  step::LockSpecialSummons(call, [](Card c) { return c.IsLocation(LOCATION_EXTRA); });
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1),
                          {.property = EFFECT_FLAG_OATH});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ALBAZ},
          .listed_series = {SET_DOGMATIKA}};
}

}  // namespace c1984618
