// While you control a face-up Level 8 or higher Synchro monster: add 1 card, other than a card with
// this name, from your Graveyard to your hand, then Synchro Summon 1 monster. For the rest of this
// turn, Synchro monsters on the field cannot be targeted by your opponent's card effects. You can
// activate only 1 card with this name per turn.
#include "card_script.h"

namespace c10723472 {

constexpr Passcode id = 10723472;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsType(TYPE_SYNCHRO) && c.IsLevelAbove(8);
      })));
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsAbleToHand() && !c.IsCode(id);
  });
}

static Query synchros(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) { return c.IsSynchroSummonable(); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(returned(call)) &&
           Duel::IsExistingMatchingCard(synchros(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_ATOHAND, returned(call));
  if (tc && Duel::SendtoHand(tc, REASON_EFFECT, call.tp) > 0 && tc.IsLocation(LOCATION_HAND)) {
    Duel::ConfirmCards(call.Opponent(), tc);
    Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call));
    if (synchro) Duel::SynchroSummon(call.tp, synchro);
  }
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  FieldEffect(call.Handler(), EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction([](Card c) { return c.IsType(TYPE_SYNCHRO); }))
      .SetValue(aux::tgoval)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c10723472
