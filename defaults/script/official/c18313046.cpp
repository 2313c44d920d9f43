// 2 Punk monsters. If this card was Fusion Summoned: you can Tribute it; Special Summon up to 2
// Punk monsters with different names from your hand or Deck in Defense Position, except Level 8
// monsters. If this card is used as Synchro Material: you can target 1 face-up Punk monster you
// control; it can make a second attack during each Battle Phase this turn. You can use each effect
// of this card's name only once per turn.
#include "families/punk.h"

namespace c18313046 {

constexpr Passcode id = 18313046;

static bool spcon(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([summonable = step::Summonable(call, {.position = POS_FACEUP_DEFENSE})](Card c) {
        return punk::Is(c) && !c.IsLevel(8) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 0 &&
           Duel::IsExistingMatchingCard(called(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(called(call));
  int bound = std::min({Duel::GetLocationCount(call.tp, LOCATION_MZONE), pool.size(), 2});
  if (bound < 1) return;
  if (step::IsOneAtATime(call.tp)) bound = 1;
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = bound, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (!picked.empty()) Duel::SpecialSummon(picked, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static bool atkcon(const Call& call) {
  return (call.r & REASON_SYNCHRO) && Duel::IsAbleToEnterBP();
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, punk::FaceupPunks(call.tp));
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_EXTRA_ATTACK, 1, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_PUNK), 2);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PUNK}}; }

}  // namespace c18313046
