// During a Main Phase, if you control no monsters or control an Adventurer Token (quick effect):
// you can Special Summon this card from your hand. While you control an Adventurer Token, when a
// card or effect is activated (quick effect): you can shuffle this card into the Deck, and if you
// do, negate the activation, and if you do that, destroy that card. You can use each effect of this
// card's name once per turn.
#include "card_script.h"

namespace c2563463 {

constexpr Passcode id = 2563463;

static bool has_token(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(TOKEN_ADVENTURER);
  }));
}

static bool spcon(const Call& call) {
  return Duel::IsMainPhase() &&
         (Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE, LOCATION_NONE) == 0 ||
          has_token(call.e));
}

static bool negcon(const Call& call) { return has_token(call.e); }

static bool negtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsStatus(STATUS_BATTLE_DESTROYED) && c.IsAbleToDeck() &&
           Duel::IsChainNegatable(call.ev);
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(c, call.tp));
  Duel::SetOperationInfo(CATEGORY_NEGATE, {.cards = call.eg, .count = 1, .player = call.tp});
  Card source = call.re.GetHandler();
  if (source.IsDestructable() && source.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = call.eg, .count = 1, .player = call.tp});
  }
  return true;
}

static void negop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!c.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) return;
  if (Duel::NegateActivation(call.ev) && call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_ADVENTURER}};
}

}  // namespace c2563463
