// Special Summon 1 "Gladiator" monster from your hand or Graveyard that shares no Type with a
// face-up monster you control. It cannot be destroyed by battle.
#include "families/gladiator.h"

namespace c20201255 {

// Revives one Gladiator monster whose Type no face-up monster of the player has, then shields it
// from battle. The activation check and the resolution build their candidates from the same query,
// so the Types on the field are read afresh when the effect resolves.
constexpr Passcode id = 20201255;

static Query revivable(const Call& call) {
  // Captures are by value because the query is returned and its filter runs after this function
  // has ended.
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([call](Card c) {
    Race race = c.GetRace();
    return c.IsSetCard(SET_GLADIATOR) && c.IsCanBeSpecialSummoned(call.e, call.tp) &&
           !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([race](Card other) {
             return other.IsFaceup() && other.IsRace(race);
           }));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe())
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
           Duel::IsExistingMatchingCard(revivable(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
}

static void activate(const Call& call) {
  // The last free zone may have been filled since activation, so room is checked again.
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, revivable(call)));
  if (!monster || Duel::SpecialSummon(monster, call.tp, {.to = call.tp}) == 0) return;
  // Reached only after a successful summon; the reset ends the protection when the monster leaves
  // the field.
  SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
      .SetDescription(aux::SystemString(3000))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(monster);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GLADIATOR}};
}

}  // namespace c20201255
