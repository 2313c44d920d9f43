// Your opponent cannot target Magician, Performapal or Odd-Eyes cards in your Pendulum Zones with
// card effects. Once per turn by name: you can target 1 other face-up card you control; destroy it,
// and if you do, add 1 Odd-Eyes card from your Deck to your hand.
#include "families/odd_eyes.h"

namespace c27813661 {

constexpr Passcode id = 27813661;

static bool shielded(Effect, Card s) {
  return s.IsSetCard({SET_MAGICIAN, SET_PERFORMAPAL, SET_ODD_EYES});
}

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card s) { return odd_eyes::Is(s) && s.IsAbleToHand(); });
}

static bool destg(const Call& call) {
  Query destroyed = Own(call.tp, LOCATION_ONFIELD).Except(call.Handler()).Where(&Card::IsFaceup);
  if (call.IsProbe() && !call.chkc && !Duel::IsExistingMatchingCard(searched(call.tp))) {
    return false;
  }
  if (call.IsProbe()) return step::CanTarget(call, destroyed);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyed);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  step::AddToHand(call.tp, searched(call.tp));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_PZONE, LOCATION_NONE)
      .SetTarget(shielded)
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MAGICIAN, SET_PERFORMAPAL, SET_ODD_EYES}};
}

}  // namespace c27813661
