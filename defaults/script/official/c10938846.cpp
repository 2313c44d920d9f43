// You can Normal Summon 1 Crystal Beast monster in addition to your Normal Summon. You can destroy
// 1 Crystal Beast card in your hand or face-up on your field; add 1 Crystal Spell or Trap from your
// Deck to your hand. If a Crystal Beast card is placed face-up in your Spell & Trap Zone: you can
// target 1 card your opponent controls; return it and this card to the hand. You can use each
// effect of this card's name once per turn.
#include "families/crystal.h"

namespace c10938846 {

constexpr Passcode id = 10938846;

static bool extra_summon(Effect, Card c) { return crystal::IsBeast(c); }

static Query destroyable(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Where([](Card c) {
    return crystal::IsBeast(c) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
  });
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_CRYSTAL) && c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(destroyable(call)) &&
           Duel::IsExistingMatchingCard(searched(call));
  }
  Group all = Duel::GetMatchingGroup(destroyable(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = all, .count = 1});
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_DESTROY, destroyable(call));
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  step::AddToHand(call.tp, searched(call));
}

static bool rthtg(const Call& call) {
  Query returnable = Own(call.Opponent(), LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
  if (call.IsProbe()) {
    return (call.chkc || call.Handler().IsAbleToHand()) && step::CanTarget(call, returnable);
  }
  Group g = step::Target(call.tp, HINTMSG_RTOHAND, returnable);
  g.AddCard(call.Handler());
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(g));
  return true;
}

static void rthop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc) return;
  Duel::SendtoHand(Group(c).AddCard(tc), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(extra_summon)
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_MOVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetCondition(crystal::WasPlacedFor)
      .SetTarget(rthtg)
      .SetOperation(rthop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CRYSTAL, SET_CRYSTAL_BEAST}};
}

}  // namespace c10938846
