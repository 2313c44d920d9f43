// 2+ Reptiles. If Link Summoned: add 1 card that places A-Counters from the Deck to the hand.
// Remove 2 A-Counters from the field; Normal Summon 1 Reptile. Each once per turn. The opponent's
// monsters with A-Counters are changed to Defense Position and cannot activate their effects.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c1487805 {

constexpr Passcode id = 1487805;

static bool thfilter(Card c) { return c.PlacesCounter(COUNTER_A); }

static bool sumcost(const Call& call) {
  if (call.IsProbe())
    return Duel::IsCanRemoveCounter(call.tp, Side::Both, COUNTER_A, 2, REASON_COST);
  Duel::RemoveCounter(call.tp, Side::Both, COUNTER_A, 2, REASON_COST);
  return true;
}

static Query reptiles(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return c.IsRace(RACE_REPTILE) && c.IsSummonable();
  });
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(reptiles(call.tp));
  return step::Declare(call, CATEGORY_SUMMON, {.count = 1});
}

static void sumop(const Call& call) { step::NormalSummonOne(call.tp, reptiles(call.tp)); }

static bool has_counter(Effect, Card c) { return c.IsFaceup() && c.GetCounter(COUNTER_A) > 0; }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_REPTILE), .min = 2});

  link_monsters::LinkSummonTrigger(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(sumcost)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();

  Effect position = FieldEffect(c, LOCATION_MZONE, EFFECT_SET_POSITION)
                        .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                        .SetTarget(has_counter)
                        .SetValue(POS_FACEUP_DEFENSE)
                        .Register();
  position.Clone().SetCode(EFFECT_CANNOT_TRIGGER).SetValue(0).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_A}}; }

}  // namespace c1487805
