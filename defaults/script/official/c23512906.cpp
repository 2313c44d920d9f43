// If you have fewer Life Points than your opponent: you can Special Summon this card from your
// hand. Once per turn by name. If this card is Normal or Special Summoned: you can target 1
// non-Warrior Gold Pride monster in your Graveyard; Special Summon it in Defense Position, and for
// the rest of this turn you cannot Special Summon from the Extra Deck, except Gold Pride monsters.
// Once per turn by name. During your opponent's Main Phase: you can Synchro Summon using Gold Pride
// monsters you control as material. Once per turn by name.
#include "families/gold_pride.h"

namespace c23512906 {

constexpr Passcode id = 23512906;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon(const Call& call) { return gold_pride::IsBehind(call.tp); }

static bool revived(Card c) { return !c.IsRace(RACE_WARRIOR) && gold_pride::Is(c); }

static void revop(const Call& call) {
  step::LockExtraDeckExcept(call, {.archetype = SET_GOLD_PRIDE}, aux::Stringid(id, 3));
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp, kDefense);
}

static bool syncon(const Call& call) { return !Duel::IsTurnPlayer(call.tp) && Duel::IsMainPhase(); }

static MaterialOptions family_pool(Player tp) {
  return {.pool = Duel::GetMatchingGroup(
              Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter(gold_pride::Is)))};
}

static Query synchros(const MaterialOptions& options, Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([options](Card c) {
    return c.IsSynchroSummonable(options);
  });
}

static bool syntg(const Call& call) {
  if (call.IsProbe()) {
    MaterialOptions options = family_pool(call.tp);
    return !options.pool->empty() && Duel::IsExistingMatchingCard(synchros(options, call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void synop(const Call& call) {
  MaterialOptions options = family_pool(call.tp);
  if (options.pool->empty()) return;
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(options, call.tp));
  if (synchro) Duel::SynchroSummon(call.tp, synchro, options);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revived), kDefense))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetOperation(revop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, {id, 2})
      .SetCondition(syncon)
      .SetTarget(syntg)
      .SetOperation(synop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOLD_PRIDE}};
}

}  // namespace c23512906
