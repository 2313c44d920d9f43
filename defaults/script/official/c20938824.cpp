// Maliss Link Monsters that point to this card cannot be targeted by your opponent's card effects.
// During the Main Phase (Quick Effect): you can banish 1 other Maliss card from your hand or
// Graveyard; Special Summon this card from your hand. You can use this effect of this card's name
// only once per turn. If this card is banished: you can pay 300 LP, then target 1 of your banished
// Maliss monsters; add it to your hand. You can use this effect of this card's name only once per
// turn.
#include "families/maliss.h"

namespace c20938824 {

constexpr Passcode id = 20938824;

static bool points_here(Effect e, Card link) {
  return maliss::Is(link) && link.IsType(TYPE_LINK) &&
         link.GetLinkedGroup().IsContains(e.GetHandler());
}

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static Query fodder(const Call& call, const Group& except) {
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND | LOCATION_GRAVE | LOCATION_MZONE)
      .Except(except)
      .Where([tp](Card c) {
        return maliss::Is(c) && c.IsAbleToRemove() &&
               (c.IsLocation(LOCATION_HAND) || aux::SpElimFilter(c, {.faceup = true})) &&
               Duel::GetMZoneCount(tp, c) > 0;
      });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(fodder(call, call.Handler())) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, fodder(call, c ? Group(c) : Group()));
  if (!banished || Duel::Remove(banished, POS_FACEUP, REASON_EFFECT) == 0) return;
  if (c) Duel::SpecialSummon(c, call.tp);
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(points_here)
      .SetValue(aux::tgoval)
      .Register();

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::PayLP(300))
      .Does(action::AddTargetToHand(Yours(LOCATION_REMOVED, maliss::IsFaceupMonster)))
      .SetOperation(step::SendTargetsToHand)
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MALISS}};
}

}  // namespace c20938824
