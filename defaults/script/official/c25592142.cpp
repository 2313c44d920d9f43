// You can send 1 Spell or Trap from your hand or field to the Graveyard; Special Summon 1 LIGHT
// Spellcaster Tuner from your Deck. If a Spell or Trap is sent to your Graveyard to activate a
// monster effect, while this card is in your Graveyard: you can Special Summon this card. You can
// only use each effect of this card's name once per turn.
#include "families/white_forest.h"

namespace c25592142 {

constexpr Passcode id = 25592142;

// The card sent must leave a Main Monster Zone free.
static Query fuel(const Call& call) {
  return white_forest::Fuel(call).Where(
      [tp = call.tp](Card c) { return Duel::GetMZoneCount(tp, c) > 0; });
}

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_SPELLCASTER) && c.IsType(TYPE_TUNER);
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON,
                             tuners(call).Where(step::Summonable(call)), PLAYER_0);
}

static void spop(const Call& call) { step::SummonOne(call, tuners(call)); }

static bool revcon(const Call& call) {
  Card c = call.Handler();
  return !call.eg.IsContains(c) && call.re && call.re.IsMonsterEffect() && call.re.IsActivated() &&
         call.eg.IsExists([tp = call.tp](Card tc) {
           return tc.IsSpellTrap() && tc.IsLocation(LOCATION_GRAVE) && tc.IsControler(tp) &&
                  tc.IsReason(REASON_COST);
         });
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(fuel))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(revcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WHITE_FOREST}};
}

}  // namespace c25592142
