// While Blue-Eyes White Dragon is face-up on your field or in your Graveyard: when a card on the
// field is destroyed by battle or by a card effect, you can Special Summon this card from your hand
// or Graveyard; and if this card battles, you can target 1 card your opponent controls: return it
// to the hand. Your opponent cannot destroy your other cards with card effects. Each once per turn.
#include "families/blue_eyes.h"

namespace c30576089 {

constexpr Passcode id = 30576089;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
        return blue_eyes::IsWhiteDragon(c) && (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup());
      }));
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousLocation(LOCATION_ONFIELD);
  }) && condition(call);
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && (c.IsLocation(LOCATION_HAND) || !call.eg.IsContains(c));
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(step::SummonSelf)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
      .SetTarget([](Effect e, Card card) { return card != e.GetHandler(); })
      .SetValue(aux::indoval)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(condition)
      .Does(action::ReturnTargetToHand(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c30576089
