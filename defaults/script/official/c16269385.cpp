// When this card is activated: you can add 1 Prank-Kids monster from your Deck to your hand. You
// can only activate 1 card of this name per turn. Once per turn, if you Fusion Summon a Prank-Kids
// monster: monsters you control gain 500 ATK. Once per turn, if you Link Summon a Prank-Kids
// monster: monsters your opponent controls lose 500 ATK.
#include "families/prank_kids.h"

namespace c16269385 {

constexpr Passcode id = 16269385;

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Query members = Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && prank_kids::Is(c) && c.IsAbleToHand();
  });
  step::OfferToHand(call.tp, aux::Stringid(id, 0), members);
}

static Callback summoned_by_you(SummonType type) {
  return [type](const Call& call) {
    return call.eg.IsExists([type, tp = call.tp](Card c) {
      return c.IsFaceup() && c.IsMonster() && prank_kids::Is(c) && c.IsSummonType(type) &&
             c.IsSummonPlayer(tp);
    });
  };
}

static Query faceup(Player player) { return Own(player, LOCATION_MZONE).Where(&Card::IsFaceup); }

static void change_all(const Call& call, Player player, int amount) {
  if (!step::RelatedSelf(call)) return;
  for (Card c : Duel::GetMatchingGroup(faceup(player))) {
    step::Give(call.Handler(), c, EFFECT_UPDATE_ATTACK, amount);
  }
}

static bool raisetg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(faceup(call.tp));
}

static void raiseop(const Call& call) { change_all(call, call.tp, 500); }

static bool lowertg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(faceup(call.Opponent()));
}

static void lowerop(const Call& call) { change_all(call, call.Opponent(), -500); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(summoned_by_you(SUMMON_TYPE_FUSION))
      .SetTarget(raisetg)
      .SetOperation(raiseop)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(summoned_by_you(SUMMON_TYPE_LINK))
      .SetTarget(lowertg)
      .SetOperation(lowerop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PRANK_KIDS}};
}

}  // namespace c16269385
