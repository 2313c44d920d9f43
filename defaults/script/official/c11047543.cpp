// Target 1 banished Psychic Tuner and 1 banished non-Tuner Psychic monster of yours; return them to
// the Graveyard, and Special Summon 1 Psychic Synchro monster whose Level equals their combined
// Levels from your Extra Deck in Defense Position.
#include "card_script.h"

namespace c11047543 {

// The queries nest: tuners keeps a Tuner only if non_tuners finds it a partner, and non_tuners
// keeps a partner only if synchros finds a monster of the summed Level. target chooses in the same
// order, and activate repeats the last search with the Levels found on resolution.
constexpr Passcode id = 11047543;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool is_psychic(Card c) { return c.IsFaceup() && c.IsRace(RACE_PSYCHIC); }

static Query synchros(const Call& call, int level) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp, level](Card c) {
        return c.IsRace(RACE_PSYCHIC) && c.IsType(TYPE_SYNCHRO) && c.GetLevel() == level &&
               Duel::GetLocationCountFromEx(tp, {}, c) > 0;
      })
      .Where(step::Summonable(call, kInDefense));
}

static Query non_tuners(const Call& call, int tuner_level) {
  return Own(call.tp, LOCATION_REMOVED).Where([call, tuner_level](Card c) {
    // Cards without a Level are left out. For a Level 3 Tuner, a Level 4 partner passes only if a
    // Level 7 Synchro can be summoned.
    return is_psychic(c) && !c.IsType(TYPE_TUNER) && c.GetLevel() > 0 &&
           Duel::IsExistingMatchingCard(synchros(call, tuner_level + c.GetLevel()));
  });
}

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([call](Card c) {
    return is_psychic(c) && c.IsType(TYPE_TUNER) &&
           Duel::IsExistingTarget(non_tuners(call, c.GetLevel()));
  });
}

static bool target(const Call& call) {
  // No single card can be checked as a replacement target, because each choice depends on the
  // other's Level.
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(tuners(call));
  Card tuner = step::Target(call.tp, HINTMSG_TOGRAVE, tuners(call)).GetFirst();
  Card other =
      step::Target(call.tp, HINTMSG_TOGRAVE, non_tuners(call, tuner.GetLevel())).GetFirst();
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(Group::FromCards({tuner, other})));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetChainInfo(0).target_cards;
  if (targets.size() < 2) return;
  // Relies on target choosing the Tuner first and the non-Tuner second.
  Card tuner = targets[0], other = targets[1];
  if (!tuner.IsRelateToEffect(call.e) || !other.IsRelateToEffect(call.e)) return;
  // Searched before the two cards move, so if no Synchro fits, both stay banished.
  Group summonable = Duel::GetMatchingGroup(synchros(call, tuner.GetLevel() + other.GetLevel()));
  if (summonable.empty()) return;
  Duel::SendtoGrave(targets, REASON_EFFECT | REASON_RETURN);
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable);
  if (synchro) Duel::SpecialSummon(synchro, call.tp, kInDefense);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11047543
