// Special Summon up to 3 LIGHT Fairy Tail monsters with different names, one each from your hand,
// Graveyard and banishment; for the rest of this turn you can Special Summon only Spellcaster
// monsters. If this card is banished, or sent to the Graveyard from anywhere but the field: you
// can Set it; while you control no face-up Fairy Tail monster, it cannot be activated. Each once
// per turn.
#include "card_script.h"

namespace c19326613 {

constexpr Passcode id = 19326613;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_GRAVE | LOCATION_REMOVED;

static bool not_spellcaster(Card c) { return !c.IsRace(RACE_SPELLCASTER); }

static Filter summonable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsSetCard(SET_FAIRY_TAIL) &&
           c.IsCanBeSpecialSummoned(e, tp) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
  };
}

static int code_of(Card c) { return static_cast<int>(c.GetCode()); }
static int place_of(Card c) { return static_cast<int>(c.GetLocation()); }

// Different names, each from another place.
static Verdict apart(const Group& g) {
  int n = static_cast<int>(g.size());
  bool ok = g.GetClassCount(code_of) == n && g.GetClassCount(place_of) == n;
  return {ok, !ok};
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(Own(call.tp, kPlaces).Where(summonable(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
  return true;
}

static void activate(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (ft > 0) {
    if (step::IsOneAtATime(call.tp)) ft = 1;
    Group pool = Duel::GetMatchingGroup(
        Own(call.tp, kPlaces).Where(aux::NecroValleyFilter(summonable(call))));
    if (!pool.empty()) {
      Group picked = aux::SelectUnselectGroup(
          call.tp, pool,
          {.min = 1, .max = std::min(ft, 3), .check = apart, .hint = HINTMSG_SPSUMMON});
      if (!picked.empty()) Duel::SpecialSummon(picked, call.tp);
    }
  }
  step::LockSpecialSummons(call, not_spellcaster, aux::Stringid(id, 2));
}

static bool not_from_field(const Call& call) {
  return !call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

static bool settg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsSSetable();
  if (c.IsLocation(LOCATION_GRAVE))
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(c, call.tp));
  return true;
}

static bool without_fairy_tail(Effect e) {
  return !Duel::IsExistingMatchingCard(
      Own(e.GetHandler().GetControler(), LOCATION_MZONE).Where([](Card m) {
        return m.IsFaceup() && m.IsSetCard(SET_FAIRY_TAIL);
      }));
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SSet(call.tp, c) <= 0) return;
  SingleEffect(c, EFFECT_CANNOT_TRIGGER)
      .SetDescription(aux::Stringid(id, 3))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetCondition(without_fairy_tail)
      .Register();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Effect set = OptionalTrigger(c, EVENT_REMOVE)
                   .SetDescription(aux::Stringid(id, 1))
                   .SetCategory(CATEGORY_SET)
                   .SetProperty(EFFECT_FLAG_DELAY)
                   .SetCountLimit(1, {id, 1})
                   .SetTarget(settg)
                   .SetOperation(setop);
  set.Register();
  set.Clone().SetCode(EVENT_TO_GRAVE).SetCondition(not_from_field).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FAIRY_TAIL}};
}

}  // namespace c19326613
