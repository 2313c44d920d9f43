// 2 Machines. Cannot be Link Material. In either Main Phase: send 1 monster from your hand or field
// to the Graveyard and target 1 Level 10 Machine there; Special Summon it in Defense Position with
// its effects negated. From the Graveyard: send 1 card from your hand or field to the Graveyard;
// Special Summon this card. Only one of the two per turn, and only once.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c146746 {

constexpr Passcode id = 146746;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Filter leaves_room(Player tp) {
  return [tp](Card c) { return Duel::GetMZoneCount(tp, c) > 0; };
}

static Query spcost_cards(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE)
      .Where(&Card::IsMonster)
      .Where(leaves_room(call.tp));
}

static bool spfilter(Card c) { return c.IsLevel(10) && c.IsRace(RACE_MACHINE); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp, kInDefense))
    step::NegateMonster(call.Handler(), tc);
  Duel::SpecialSummonComplete();
}

static Query selfcost_cards(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Where(leaves_room(call.tp));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_MACHINE), .min = 2, .max = 2});

  link_monsters::MaterialBan(c).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition([](Effect) { return Duel::IsMainPhase(); })
      .SetCost(Cost::ToGrave(spcost_cards))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter), kInDefense))
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(selfcost_cards))
      .Does(action::SummonSelfIntoFreedZone())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c146746
