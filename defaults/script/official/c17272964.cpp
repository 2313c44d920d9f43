// If you control the Starfrost or a monster with 1500 ATK and 2100 DEF, you can Special Summon this
// card from your hand, once per turn this way. If this card is destroyed by battle or a card
// effect: your Synchro monsters gain 500 ATK during the Battle Phase this turn, and you can Special
// Summon 1 copy of this card from your Deck.
#include "families/mannadium.h"

namespace c17272964 {

constexpr Passcode id = 17272964;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE | LOCATION_SZONE).Where(mannadium::StandsForStarfrost));
}

static bool destroyed(const Call& call) {
  return call.Handler().IsReason(REASON_BATTLE | REASON_EFFECT);
}

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsCode(id) && summonable(c);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, copies(call), PLAYER_0); }

static void spop(const Call& call) {
  Card c = call.Handler();
  FieldEffect(c, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return m.IsType(TYPE_SYNCHRO); })
      .SetCondition([](Effect) { return Duel::IsBattlePhase(); })
      .SetValue(500)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1));
  step::SummonOne(call, copies(call));
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(destroyed)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_VISAS_STARFROST, id}};
}

}  // namespace c17272964
