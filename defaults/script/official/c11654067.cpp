// Send 1 Pyro monster from your Deck to the Graveyard. Then, if it is a Volcanic card, you can
// either inflict damage to your opponent equal to its Level x 100, or Special Summon 1 Bomb Token
// to your opponent's field. You can only activate 1 card of this name per turn.
#include "families/volcanic.h"

namespace c11654067 {

constexpr Passcode id = 11654067;

static Query pyros(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsRace(RACE_PYRO) && c.IsAbleToGrave();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(pyros(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
  Duel::SetPossibleOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

static void activate(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, pyros(call));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE) ||
      !volcanic::Is(sent)) {
    return;
  }
  bool damage = sent.HasLevel();
  bool token = volcanic::CanGiveBomb(call.tp);
  if (!(damage || token) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  int choice =
      Duel::SelectEffect(call.tp, {{damage, aux::Stringid(id, 2)}, {token, aux::Stringid(id, 3)}});
  Duel::BreakEffect();
  if (choice == 1) {
    Duel::Damage(call.Opponent(), sent.GetLevel() * 100, REASON_EFFECT);
  } else if (choice == 2) {
    volcanic::GiveBomb(call);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DAMAGE | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_BOMB},
          .listed_series = {SET_VOLCANIC}};
}

}  // namespace c11654067
