// Eldlixir Trap. Special Summon a Zombie Eldlich monster from the Deck or Graveyard, or any Zombie
// while you control a face-up Eldlich monster; you can Special Summon only Zombies for the rest of
// the turn. From the Graveyard: banish it to Set a Golden Land Spell or Trap from the Deck. Once
// per turn by name, for both.
#include "families/eldlich.h"

namespace c20612097 {

constexpr Passcode id = 20612097;

static bool free_choice(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsSetCard(SET_ELDLICH);
  }));
}

static Filter zombie(const Call& call) {
  bool any = free_choice(call.tp);
  return [call, any](Card m) {
    return m.IsRace(RACE_ZOMBIE) && m.IsMonster() && m.IsCanBeSpecialSummoned(call.e, call.tp) &&
           (any || m.IsSetCard(SET_ELDLICH));
  };
}

static bool sptg(const Call& call) {
  return step::FindToSummon(call, Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(zombie(call)),
                            PLAYER_0);
}

static void spop(const Call& call) {
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    step::LockSpecialSummons(
        call, [](Card m) { return !m.IsRace(RACE_ZOMBIE); }, aux::Stringid(id, 2));
  }
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(
      call.tp, HINTMSG_SPSUMMON,
      Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(aux::NecroValleyFilter(zombie(call))));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static Query golden_lands(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return eldlich::IsGoldenLand(c) && c.IsSpellTrap() && c.IsSSetable();
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget([](const Call& call) {
        return !call.IsProbe() || Duel::IsExistingMatchingCard(golden_lands(call));
      })
      .SetOperation([](const Call& call) {
        Card card = step::SelectOne(call.tp, HINTMSG_SET, golden_lands(call));
        if (card) Duel::SSet(call.tp, card);
      })
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_ELDLICH, SET_GOLDEN_LAND}};
}

}  // namespace c20612097
