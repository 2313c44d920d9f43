// During your opponent's turn or your own (Quick Effect): discard this card, then target 1 Aroma
// monster you control; gain Life Points equal to half its ATK. If this card is Normal or Special
// Summoned: Special Summon 1 non-Tuner Aroma monster from your Deck. You cannot Special Summon,
// except Plants, for the rest of the turn. Each once per turn.
#include "card_script.h"
#include "families/aroma.h"

namespace c24689197 {

constexpr Passcode id = 24689197;

static bool has_attack(Card c) { return aroma::IsFaceupMonster(c) && c.GetAttack() > 0; }

static bool rectg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(has_attack);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_TARGET, monsters).GetFirst();
  aroma::DeclareGain(call.tp, Half(tc.GetAttack()));
  return true;
}

static void recop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && tc.GetAttack() > 0) Duel::Recover(call.tp, Half(tc.GetAttack()), REASON_EFFECT);
}

static bool non_tuner_member(Card c) {
  return aroma::IsMember(c) && c.IsMonster() && !c.IsType(TYPE_TUNER);
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(non_tuner_member).Where(step::Summonable(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summonable(call), PLAYER_0); }

static bool not_plant(Card c) { return !aroma::IsPlant(c); }

static void spop(const Call& call) {
  step::LockSpecialSummons(call, not_plant, aux::Stringid(id, 2));
  step::SummonOne(call, summonable(call));
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AROMA}}; }

}  // namespace c24689197
