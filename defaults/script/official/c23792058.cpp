// Pendulum Effect: you can target 1 WIND Synchro monster in your Graveyard or face-up among your
// banished cards; return it to the Extra Deck. You can use this effect of this card's name only
// once per turn. Monster Effect: battle damage from battles involving this card is dealt to both
// players, halved. If this card in the Pendulum Zone is destroyed: you can Special Summon 1 face-up
// Speedroid Pendulum monster from your Extra Deck.
#include "families/speedroid.h"

namespace c23792058 {

constexpr Passcode id = 23792058;

static bool tdfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_WIND) && c.IsType(TYPE_SYNCHRO) && c.IsAbleToDeck() &&
         (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup());
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_PZONE); }

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp = call.tp](Card c) {
        return c.IsFaceup() && speedroid::Is(c) && c.IsType(TYPE_PENDULUM) &&
               speedroid::HasExtraRoom(tp, c);
      })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summoned(call), PLAYER_0);
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::ShuffleTargetIntoDeck(Yours(LOCATION_GRAVE | LOCATION_REMOVED, tdfilter)))
      .Register();

  SingleEffect(c, EFFECT_BOTH_BATTLE_DAMAGE).Register();
  SingleEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE).SetValue(HALF_DAMAGE).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPEEDROID}};
}

}  // namespace c23792058
