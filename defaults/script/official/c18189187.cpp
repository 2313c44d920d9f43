// Once per turn by name, while a face-up "Dream Mirror" monster is on the field: you can Special
// Summon this card from your hand, and you can make it DARK. If this card is Special Summoned by
// the effect of a "Dream Mirror" monster, once per turn by name: under CARD_DREAM_MIRROR_JOY you
// can return 1 Spell or Trap your opponent controls to the hand; then, under
// CARD_DREAM_MIRROR_TERROR, draw 1 card, then shuffle 1 card from your hand into the Deck.
#include "families/dream_mirror.h"

namespace c18189187 {

constexpr Passcode id = 18189187;

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_DREAM_MIRROR);
  }));
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (!step::SummonSelf(call) || c.IsAttribute(ATTRIBUTE_DARK)) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Duel::BreakEffect();
  step::Give(c, c, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_DARK, RESET_EVENT | RESETS_STANDARD_DISABLE,
             EFFECT_FLAG_COPY_INHERIT);
}

static bool mirrortg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.Opponent(), LOCATION_SZONE));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void mirrorop(const Call& call) {
  Query returnable = Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToHand();
  });
  if (dream_mirror::FieldIsUp(CARD_DREAM_MIRROR_JOY) && Duel::IsExistingMatchingCard(returnable) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    Card card = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable);
    Duel::HintSelection(card);
    Duel::SendtoHand(card, REASON_EFFECT);
  }
  if (!dream_mirror::FieldIsUp(CARD_DREAM_MIRROR_TERROR) || !Duel::IsPlayerCanDraw(call.tp, 1) ||
      Duel::Draw(call.tp, 1, REASON_EFFECT) == 0) {
    return;
  }
  Card back = step::SelectOne(call.tp, HINTMSG_TODECK, Own(call.tp, LOCATION_HAND));
  Duel::BreakEffect();
  Duel::SendtoDeck(back, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_DRAW | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(dream_mirror::SummonedByTheFamily)
      .SetTarget(mirrortg)
      .SetOperation(mirrorop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DREAM_MIRROR_JOY, CARD_DREAM_MIRROR_TERROR},
          .listed_series = {SET_DREAM_MIRROR}};
}

}  // namespace c18189187
