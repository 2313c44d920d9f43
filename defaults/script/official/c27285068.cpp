// If you control CARD_MEDIUS_THE_PURE: take a monster with 300 ATK and 200 DEF from the Deck, and
// either add it to the hand or Special Summon it. Banish this card from the Graveyard and target a
// face-up monster you control: it is a Tuner this turn. Each once per turn.
#include "card_script.h"

namespace c27285068 {

constexpr Passcode id = 27285068;

static bool confilter(Card c) { return c.IsFaceup() && c.IsCode(CARD_MEDIUS_THE_PURE); }
static bool thfilter(Card c) { return c.IsAttack(300) && c.IsDefense(200); }
static bool is_non_tuner(Card c) { return c.IsFaceup() && !c.IsType(TYPE_TUNER); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(thfilter).Where(step::AbleToHandOrSummon(call));
}

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(confilter));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card monster = step::SelectOne(call.tp, aux::Stringid(id, 2), searched(call));
  if (monster) step::ToHandOrSummon(call, monster, aux::Stringid(id, 3));
}

static bool tunertg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(is_non_tuner);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static void tunerop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_ADD_TYPE, TYPE_TUNER, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(tunertg)
      .SetOperation(tunerop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_MEDIUS_THE_PURE}};
}

}  // namespace c27285068
