// Once per turn, a Special Summoned copy of this card cannot be destroyed by battle. During your
// opponent's End Phase: you can target 1 Level 3 or lower Performapal card in your Graveyard; send
// this card to the Graveyard, and if you do, add that card to your hand. If a Performapal monster
// is sent from the hand to the Graveyard while this card is in your Graveyard: you can Special
// Summon this card. You can use this effect of this card's name only once per turn.
#include "families/performapal.h"

namespace c29169993 {

constexpr Passcode id = 29169993;

static bool battle_of_special(Effect e, Effect, Reason reason) {
  return (reason & REASON_BATTLE) && e.GetHandler().IsSpecialSummoned();
}

static Query low_levels(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return performapal::Is(c) && c.IsLevelBelow(3) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.chkc) return low_levels(call.tp).Matches(call.chkc);
  if (call.IsProbe()) {
    return call.Handler().IsAbleToGrave() && Duel::IsExistingTarget(low_levels(call.tp));
  }
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, low_levels(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoGrave(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_GRAVE)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static bool spcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([](Card c) {
    return performapal::IsMonster(c) && c.IsPreviousLocation(LOCATION_HAND);
  });
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(battle_of_special)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return !Duel::IsTurnPlayer(call.tp); })
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL}};
}

}  // namespace c29169993
