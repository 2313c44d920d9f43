// You can Tribute this card; Special Summon 1 Superheavy Samurai card from your hand. When a card
// or effect is activated that targets a face-up Superheavy Samurai monster you control (Quick
// Effect): you can banish this card from your Graveyard; negate the activation, and if you do,
// destroy that card. You can use each effect of this card's name once per turn.
#include "families/superheavy_samurai.h"

namespace c27978707 {

constexpr Passcode id = 27978707;

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return superheavy_samurai::Is(c) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  return step::FindToSummonInFreedZone(call, summonable(call), PLAYER_0);
}

static void spop(const Call& call) { step::SummonOne(call, summonable(call)); }

static bool negcon(const Call& call) {
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return !targets.empty() && targets.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsControler(tp) &&
           superheavy_samurai::Is(c);
  }) && Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  superheavy_samurai::NegationFromGrave(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPERHEAVY_SAMURAI}};
}

}  // namespace c27978707
