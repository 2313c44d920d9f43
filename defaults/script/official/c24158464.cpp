// You can discard 1 other card; send 1 Tindangle card from your Deck to the Graveyard, except one
// of this card's name, then Special Summon this card from your hand in face-down Defense Position.
// FLIP: you can add 1 Flip monster from your Deck to your hand, or send it to the Graveyard, except
// one of this card's name. Each effect of this card's name once per turn.
#include "families/tindangle.h"

namespace c24158464 {

constexpr Passcode id = 24158464;

constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static Query sent(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return tindangle::Is(c) && !c.IsCode(id) && c.IsAbleToGrave();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(sent(call.tp)) && step::CanSummonSelf(call, kFacedown);
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call.tp));
  if (!card || Duel::SendtoGrave(card, REASON_EFFECT) == 0) return;
  Card c = step::RelatedSelf(call);
  if (c && step::HasRoom(call.tp)) Duel::SpecialSummon(c, call.tp, kFacedown);
}

static Query flips(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsType(TYPE_FLIP) && c.IsMonster() && !c.IsCode(id) &&
           (c.IsAbleToHand() || c.IsAbleToGrave());
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(flips(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 2), flips(call.tp));
  if (card) aux::ToHandOrElse(card, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther())
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TINDANGLE}};
}

}  // namespace c24158464
