// 1 Tuner + 1 or more non-Tuner Machine monsters
// If this card is Synchro Summoned: you can Special Summon 1 Karakuri monster from your Deck.
// Defense Position monsters you control cannot be destroyed by battle. Once per turn, when a
// Karakuri monster you control changes its battle position between face-up Attack and face-up
// Defense: you can target 1 card your opponent controls; banish it.
#include "families/karakuri.h"

namespace c25904894 {

constexpr Passcode id = 25904894;

static bool defending(Effect, Card c) { return c.IsPosition(POS_DEFENSE); }

static bool rmtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE,
                                Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToRemove));
}

static void initial_effect(Card c) {
  karakuri::AddSynchroProcedure(c);
  karakuri::AddSummonFromDeck(c, id, EFFECT_FLAG_DELAY);
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(defending)
      .SetValue(1)
      .Register();
  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(karakuri::TurnedBetweenFaceupPositions)
      .Does(action::BanishTarget(Theirs(LOCATION_ONFIELD)))
      .SetTarget(rmtg)
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c25904894
