// While you control a face-up Spellcaster monster: target 1 monster you control; Tribute it, and
// Special Summon 1 Spellcaster monster from your hand. Then you can destroy 1 monster on the field.
#include "card_script.h"

namespace c28553439 {

// One monster is swapped for a Spellcaster from the hand, with an optional destruction afterwards.
// Activation needs both a tribute that leaves a free zone and a summonable Spellcaster. On
// resolution a failed step ends the rest, so nothing is destroyed unless the summon went through.
constexpr Passcode id = 28553439;

static bool is_spellcaster(Card c) { return c.IsRace(RACE_SPELLCASTER); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_spellcaster)));
}

static Query tributes(const Call& call) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_MZONE).Where([tp](Card c) {
    // Zones are counted as if c had already left: with all five Main Monster Zones full, a monster
    // in one of them gives 1 and qualifies, while one in an Extra Monster Zone gives 0.
    return c.IsControler(tp) && c.IsReleasableByEffect() && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static Query spellcasters(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(is_spellcaster).Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.chkc) return tributes(call).Matches(call.chkc);
    return Duel::IsExistingTarget(tributes(call)) &&
           Duel::IsExistingMatchingCard(spellcasters(call));
  }
  Card tc = step::Target(call.tp, HINTMSG_RELEASE, tributes(call)).GetFirst();
  Duel::SetOperationInfo(CATEGORY_RELEASE, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  // The target is left out, as it is tributed before the destruction.
  Group others = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Except(tc));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, {.cards = others, .count = 1});
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The tribute comes before the room check because it may be what frees the zone.
  if (!tc || !tc.IsControler(call.tp) || Duel::Release(tc, REASON_EFFECT) == 0 ||
      !step::HasRoom(call.tp)) {
    return;
  }
  Card summoned = step::SelectOne(call.tp, HINTMSG_SPSUMMON, spellcasters(call));
  if (!summoned || Duel::SpecialSummon(summoned, call.tp) == 0) return;
  // Both sides are searched without exception, so the Spellcaster just summoned can be picked too.
  if (!Duel::IsExistingMatchingCard(Both(LOCATION_MZONE)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card destroyed = step::SelectOne(call.tp, HINTMSG_DESTROY, Both(LOCATION_MZONE));
  if (!destroyed) return;
  Duel::HintSelection(destroyed);
  // Makes the destruction happen after the summon, not simultaneously with it.
  Duel::BreakEffect();
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28553439
