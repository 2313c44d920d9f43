// Cannot be used as Synchro Material, except for the Synchro Summon of a Beast-Warrior monster.
// When this card is Normal Summoned: you can target 1 Level 3 FIRE monster with 200 or less DEF in
// your Graveyard; Special Summon it in Defense Position, and for the rest of this turn, monsters
// you control cannot attack, except Beast-Warrior monsters. Once per turn by name.
#include "families/fire_fist.h"

namespace c1662004 {

constexpr Passcode id = 1662004;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static bool synlimit(Effect, Card synchro) { return synchro && !synchro.IsRace(RACE_BEASTWARRIOR); }

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) {
        return c.IsLevel(3) && c.IsAttribute(ATTRIBUTE_FIRE) && c.IsDefenseBelow(200);
      })
      .Where(step::Summonable(call, kDefense));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revivable(call));
  Group revived = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(revived, call.tp));
  return true;
}

static bool cannot_attack(Effect, Card c) { return !c.IsRace(RACE_BEASTWARRIOR); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsAttribute(ATTRIBUTE_FIRE)) return;
  if (Duel::SpecialSummon(tc, call.tp, kDefense) == 0) return;
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(cannot_attack)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(synlimit)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1662004
