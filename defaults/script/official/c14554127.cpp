// Special Summon this card as an Effect Monster (Rock, EARTH, Level 4, ATK 1800, DEF 1800). It is
// also still a Trap. Once per turn, while it is a monster: you can pay 800 Life Points; Special
// Summon 1 Continuous Trap of another name from your Graveyard or banishment as a Normal Monster
// (Rock, EARTH, Level 4, ATK 1000, DEF 1000) with this card's name.
#include "families/trap_monsters.h"

namespace c14554127 {

// Summons a Trap as a monster and hands it a quick effect that revives another Continuous Trap as
// a plain monster under the same code. The check in target and the summon in activate share kForm,
// so they work from one set of stats. The quick effect declares through sptg and resolves through
// spop, and both find their cards with candidate.
constexpr Passcode id = 14554127;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_EFFECT,
                                       .given = TYPE_EFFECT | TYPE_TRAP,
                                       .attack = 1800,
                                       .defense = 1800,
                                       .level = 4,
                                       .race = RACE_ROCK,
                                       .attribute = ATTRIBUTE_EARTH};

// Asks whether the player could summon a monster with the stats spop will give, since the Trap
// itself does not have them yet. The figures here and in spop must stay equal, or the check would
// cover a different monster from the one summoned.
static Filter candidate(Player tp) {
  return [tp](Card c) {
    return c.IsFaceup() && c.IsContinuousTrap() && !c.IsCode(id) &&
           Duel::IsPlayerCanSpecialSummonMonster(tp, {.code = id,
                                                      .type = TYPE_MONSTER | TYPE_NORMAL,
                                                      .attack = 1000,
                                                      .defense = 1000,
                                                      .level = 4,
                                                      .race = RACE_ROCK,
                                                      .attribute = ATTRIBUTE_EARTH});
  };
}

static bool sptg(const Call& call) {
  return step::FindToSummon(
      call, Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(candidate(call.tp)));
}

static void spop(const Call& call) {
  // Zones can fill between activation and resolution, so room is tested at this point too.
  if (!step::HasRoom(call.tp)) return;
  Card trap = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                              Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
                                  .Where(aux::NecroValleyFilter(candidate(call.tp))));
  if (!trap) return;
  // The lasting code change is registered only after the summon step succeeds, so the step itself
  // relies on this assumed code.
  trap.AssumeProperty(ASSUME_CODE, id);
  if (Duel::SpecialSummonStep(trap, call.tp,
                              {.to = call.tp, .ignore_conditions = true, .position = POS_FACEUP})) {
    Card c = call.Handler();
    // Each change is cleared by the standard resets except being turned face-down, which is masked
    // out, so a flipped card keeps its monster form.
    auto give = [c, trap](Code code, Callback value) {
      Effect e = SingleEffect(c, code)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                     .SetValue(value)
                     .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
      trap.RegisterEffect(e, true);
    };
    give(EFFECT_CHANGE_TYPE, TYPE_NORMAL | TYPE_MONSTER);
    give(EFFECT_CHANGE_RACE, RACE_ROCK);
    give(EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_EARTH);
    give(EFFECT_CHANGE_LEVEL, 4);
    give(EFFECT_SET_BASE_ATTACK, 1000);
    give(EFFECT_SET_BASE_DEFENSE, 1000);
    give(EFFECT_CHANGE_CODE, id);
  }
  // Closes the summon that the step opened. The type, stats and name are attached between the two
  // calls, so the card already has them when the summon completes. It runs even if the step
  // failed.
  Duel::SpecialSummonComplete();
}

static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }

static void activate(const Call& call) {
  // The quick effect is built in this callback and not in initial_effect, so the card does not
  // carry it from the start. Its limit is keyed by id, so copies share one use per turn.
  trap_monsters::Summon(call, kForm, [](Card c) {
    trap_monsters::Give(c, Quick(c, LOCATION_MZONE)
                               .SetDescription(aux::Stringid(id, 1))
                               .SetCategory(CATEGORY_SPECIAL_SUMMON)
                               .SetCountLimit(1, id)
                               .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END |
                                                               TIMINGS_CHECK_MONSTER_E)
                               .SetCost(Cost::PayLP(800))
                               .SetTarget(sptg)
                               .SetOperation(spop));
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c14554127
