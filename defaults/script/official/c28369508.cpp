// Banish 1 Subterror monster from your Graveyard; this turn, face-down Defense Position monsters
// you control cannot be destroyed by card effects, and your opponent cannot target them with card
// effects. If this Set card is destroyed by a card effect: you can add 1 Subterror monster from
// your Deck to your hand. You can banish this card from your Graveyard, then target 1 face-up
// Subterror monster you control; change it to face-down Defense Position.
#include "families/subterror.h"

namespace c28369508 {

constexpr Passcode id = 28369508;

static bool banished(Card c) {
  return subterror::IsMonster(c) && aux::SpElimFilter(c, {.faceup = true});
}

static bool shielded(Effect, Card c) { return c.IsFacedown() && c.IsLocation(LOCATION_MZONE); }

static void activate(const Call& call) {
  Effect shield = FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_EFFECT)
                      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
                      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
                      .SetTarget(shielded)
                      .SetValue(1)
                      .SetReset(RESET_PHASE | PHASE_END)
                      .RegisterFor(call.tp);
  shield.Clone()
      .SetCode(EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(aux::tgoval)
      .RegisterFor(call.tp);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static Query turned(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && subterror::IsMonster(c) && c.IsCanTurnSet();
  });
}

static bool postg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, turned(call));
  Group target = step::Target(call.tp, HINTMSG_POSCHANGE, turned(call));
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = target, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void posop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, banished)))
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .Does(action::Search(Yours(LOCATION_DECK, subterror::IsMonster)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_BATTLE_PHASE, TIMINGS_CHECK_MONSTER_E | TIMING_BATTLE_PHASE)
      .SetCost(Cost::SelfBanish)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUBTERROR}};
}

}  // namespace c28369508
