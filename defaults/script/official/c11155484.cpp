// When a monster effect or a Spell or Trap Card is activated: destroy 1 face-up Crystal Beast card
// you control, and if you do, negate the activation and destroy that card. If a Crystal Beast card
// is placed face-up in your Spell & Trap Zone while this card is in your Graveyard: you can banish
// this card; place 1 Crystal Beast monster from your hand, Deck or Graveyard face-up in your Spell
// & Trap Zone as a Continuous Spell. You can use this effect of this card's name only once per
// turn.
#include "families/crystal.h"

namespace c11155484 {

constexpr Passcode id = 11155484;

static bool condition(const Call& call) {
  return Duel::IsChainNegatable(call.ev) &&
         (call.re.IsMonsterEffect() || call.re.IsHasType(EFFECT_TYPE_ACTIVATE));
}

static Query sacrifice(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where(crystal::IsFaceupBeast);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sacrifice(call));
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  if (step::AnsweredCard(call)) {
    Duel::SetOperationInfo(
        CATEGORY_DESTROY,
        {.cards = call.eg, .count = 2, .player = call.tp, .param = LOCATION_ONFIELD});
  } else {
    Duel::SetOperationInfo(CATEGORY_DESTROY,
                           {.count = 1, .player = call.tp, .param = LOCATION_ONFIELD});
  }
  return true;
}

static void activate(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_DESTROY, sacrifice(call));
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  if (Duel::NegateActivation(call.ev) && step::AnsweredCard(call)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static bool pcfilter(Card c) { return crystal::IsBeast(c) && c.IsMonster() && !c.IsForbidden(); }

static constexpr Location kFrom = LOCATION_DECK | LOCATION_GRAVE | LOCATION_HAND;

static bool pctg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
         Duel::IsExistingMatchingCard(Own(call.tp, kFrom).Where(pcfilter));
}

static void pcop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_TOFIELD,
                            Own(call.tp, kFrom).Where(aux::NecroValleyFilter(pcfilter)));
  if (tc && Duel::MoveToField(tc, call.tp, {.to = call.tp})) {
    crystal::BecomeContinuousSpell(call.Handler(), tc);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_NEGATE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_MOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(crystal::WasPlacedFor)
      .SetCost(Cost::SelfBanish)
      .SetTarget(pctg)
      .SetOperation(pcop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CRYSTAL_BEAST}};
}

}  // namespace c11155484
