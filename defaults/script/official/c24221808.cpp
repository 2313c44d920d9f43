// 1 Psychic Tuner + 2 or more non-Tuner Psychic monsters. Once per turn: target 1 Psychic monster
// in your Graveyard; banish it. If this card is sent from the field to the Graveyard: Special
// Summon as many of the monsters banished by this effect as you can.
#include "card_script.h"

namespace c24221808 {

// Banishes Psychic monsters turn by turn and brings them back when the card goes to the Graveyard.
// Both effects hold the same Group as their label object: rmop fills it and spop reads it. A flag
// on the card says the group's contents are current, and a relation on each banished monster says
// that monster may still return.
constexpr Passcode id = 24221808;
// Leaving out the leave, temporary-removal, to-Graveyard and turn-set resets keeps the flag alive
// through the move to the Graveyard, where spcon looks for it.
constexpr ResetFlags kFlagReset =
    RESET_EVENT |
    (RESETS_STANDARD & ~(RESET_LEAVE | RESET_TEMP_REMOVE | RESET_TOGRAVE | RESET_TURN_SET));

static bool rmfilter(Card c) {
  return c.IsRace(RACE_PSYCHIC) && c.IsMonster() && c.IsAbleToRemove() &&
         aux::SpElimFilter(c, {.faceup = true});
}

static bool rmtg(const Call& call) {
  Query targets = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rmfilter);
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, targets);
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // A successful removal can still end in another place, so the monster's final location is
  // checked before it is recorded.
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_REMOVED)) {
    return;
  }
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group banished = call.e.GetLabelObject<Group>();
  // Without the flag, the group's contents belong to an earlier stay and are dropped; with it, a
  // second banish makes two.
  if (!c.HasFlagEffect(id)) {
    banished.Clear();
    c.RegisterFlagEffect(id, kFlagReset);
  }
  banished.AddCard(tc);
  tc.CreateRelation(c, RESET_EVENT | RESETS_STANDARD);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.HasFlagEffect(id);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_REMOVED));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Group eligible = call.e.GetLabelObject<Group>().Filter([&call, c](Card m) {
    return m.IsRelateToCard(c) && m.IsCanBeSpecialSummoned(call.e, call.tp);
  });
  if (zones <= 0 || eligible.empty()) return;
  // When only one monster may be summoned at a time, free zones no longer matter. Otherwise 4
  // eligible monsters and 2 zones mean exactly 2 are chosen.
  if (step::IsOneAtATime(call.tp)) zones = 1;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, eligible, zones, zones);
  Duel::SpecialSummon(chosen, call.tp);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_PSYCHIC),
                            .others = Synchro::NonTuner(material::OfRace(RACE_PSYCHIC)),
                            .min_others = 2});
  c.EnableReviveLimit();

  Group banished;
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetLabelObject(banished)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetLabelObject(banished)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24221808
