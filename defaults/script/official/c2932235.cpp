// You can send this card from your hand or field to the GY (quick effect); place 1 "Seventh
// Barians" from your hand or Deck face-up in your Field Zone, and for the rest of this turn and
// your next turn you cannot Special Summon from the Extra Deck, except Xyz Monsters. If an Xyz
// Monster is Special Summoned while this card is in your GY: you can Special Summon this card, and
// you take no damage from your own card effects this turn. You can use each effect of this card's
// name once per turn.
#include "card_script.h"

namespace c2932235 {

constexpr Passcode id = 2932235;
constexpr Passcode CARD_SEVENTH_BARIANS = 39513225;

static Query field_spells(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([tp](Card c) {
    return c.IsCode(CARD_SEVENTH_BARIANS) && !c.IsForbidden() && c.CheckUniqueOnField(tp);
  });
}

static bool pltg(const Call& call) {
  return call.IsProbe() ? Duel::IsExistingMatchingCard(field_spells(call)) : true;
}

static bool outside_xyz(Effect, Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsXyzMonster();
}

static bool printed_non_xyz(Card c) { return !c.IsOriginalType(TYPE_XYZ); }

static void plop(const Call& call) {
  Card spell = step::SelectOne(call.tp, HINTMSG_TOFIELD, field_spells(call));
  if (spell) Duel::PlaceFieldSpell(spell, call.tp);
  int turns = Duel::GetTurnPlayer() == call.tp ? 2 : 1;
  constexpr ResetFlags kUntilMyNextTurn = RESET_PHASE | PHASE_END | RESET_SELF_TURN;
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(outside_xyz)
      .SetReset(kUntilMyNextTurn, turns)
      .RegisterFor(call.tp);
  aux::addTempLizardCheck(call.Handler(), call.tp, printed_non_xyz,
                          {.reset = kUntilMyNextTurn, .reset_count = turns});
}

static bool xyz_arrived(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsFaceup() && c.IsXyzMonster(); });
}

static int no_own_effect_damage(Effect e, Effect, int amount, Reason reason, Player rp) {
  return (reason & REASON_EFFECT) && rp == e.GetOwnerPlayer() ? 0 : amount;
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp);
  Effect rule = step::LockPlayer(call, EFFECT_CHANGE_DAMAGE, aux::Stringid(id, 3))
                    .SetValue(no_own_effect_damage);
  rule.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND | LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::SelfToGrave)
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(xyz_arrived)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SEVENTH_BARIANS}};
}

}  // namespace c2932235
