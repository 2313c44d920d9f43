// If you control all three listed cards: destroy all other cards on the field, and for the rest of
// this turn your opponent takes any effect damage in your place. Banish this card from your
// Graveyard and target one each of the three there: shuffle them into the Deck, then draw 3 cards.
// You can use only one of these effects per turn, and only once.
#include "card_script.h"

namespace c11489642 {

constexpr Passcode id = 11489642;
constexpr Passcode kTrio[] = {7903368, 58996839, 84384943};

static bool descon(const Call& call) {
  Group faceup = Duel::GetMatchingGroup(Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsFaceup));
  return std::ranges::all_of(kTrio, [&](Passcode code) {
    return faceup.IsExists([code](Card c) { return c.IsCode(code); });
  });
}

static Query victims(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

static bool is_effect_damage(Effect, Effect, int, Reason reason) {
  return (reason & REASON_EFFECT) != 0;
}

static void desop(const Call& call) {
  Duel::Destroy(Duel::GetMatchingGroup(victims(call)), REASON_EFFECT);
  step::LockPlayer(call, EFFECT_REFLECT_DAMAGE, aux::Stringid(id, 2)).SetValue(is_effect_damage);
}

static bool tdfilter(Card c) { return c.IsCode(kTrio) && c.IsAbleToDeck(); }

static bool tdtg(const Call& call) {
  if (call.chkc) return false;
  Group pool =
      Duel::GetTargetGroup(Own(call.tp, LOCATION_GRAVE).Where(tdfilter).Except(call.Handler()));
  Pick one_each = {.min = 3, .check = aux::dncheck, .hint = HINTMSG_TODECK};
  if (call.IsProbe())
    return Duel::IsPlayerCanDraw(call.tp, 3) && aux::CanSelectGroup(pool, one_each);
  Group chosen = aux::SelectUnselectGroup(call.tp, pool, one_each);
  Duel::SetTargetCard(chosen);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(chosen));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 3));
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!targets.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); }))
    return;
  if (targets.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK); }))
    Duel::ShuffleDeck(call.tp);
  Duel::BreakEffect();
  Duel::Draw(call.tp, 3, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .Does(action::DestroyAll(victims))
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {std::begin(kTrio), std::end(kTrio)}};
}

}  // namespace c11489642
