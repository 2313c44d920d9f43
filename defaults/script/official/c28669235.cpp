// You can only control 1 face-up card of this name. Ryu-Ge monsters you control cannot be destroyed
// by battle. Ryu-Ge Pendulum monsters you control, and Level 10 or higher monsters you control
// whose original Type is Sea Serpent, become Effect monsters and gain this effect: "Once per turn,
// during your opponent's turn: you can place 1 face-up Ryu-Ge Continuous Spell you control on the
// bottom of the Deck, then target 1 card on the field; return it to the hand."
#include "families/ryu_ge.h"

namespace c28669235 {

constexpr Passcode id = 28669235;

static bool granted(Effect, Card c) {
  return (ryu_ge::Is(c) && c.IsType(TYPE_PENDULUM)) ||
         (c.IsLevelAbove(10) && c.IsOriginalRace(RACE_SEASERPENT));
}

static Query bounced(const Call&) { return Both(LOCATION_ONFIELD).Where(&Card::IsAbleToHand); }

// The Continuous Spell is chosen only while another card could still be the target.
static bool spent(const Call& call, Card c) {
  return c.IsContinuousSpell() && ryu_ge::Is(c) &&
         Duel::IsExistingMatchingCard(bounced(call).Except(c).Where(
             [e = call.e](Card other) { return other.IsCanBeEffectTarget(e); }));
}

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(ryu_ge::Is))
      .SetValue(1)
      .Register();

  Effect bounce = Quick(c, LOCATION_MZONE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_TOHAND)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1)
                      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END |
                                                      TIMINGS_CHECK_MONSTER_E)
                      .SetCondition(thcon)
                      .SetCost(ryu_ge::BottomOfDeckCost(spent))
                      .SetTarget([](const Call& call) {
                        return step::TargetAndDeclareForPlayer(call, CATEGORY_TOHAND,
                                                               HINTMSG_RTOHAND, bounced(call));
                      })
                      .SetOperation(step::SendTargetsToHand);
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_SZONE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(granted)
      .SetLabelObject(bounce)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_ADD_TYPE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(granted)
      .SetValue(TYPE_EFFECT)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_RYU_GE}};
}

}  // namespace c28669235
