// You can Normal Summon 1 Tuner in addition to your Normal Summon or Set. While your opponent has a
// face-up Tuner in their Monster Zone or Graveyard, the listed monster you control gains 3300 ATK.
// You can Tribute 1 Tuner; add 1 Kewl Tune monster from your Deck to your hand, or Special Summon
// it, and for the rest of this turn you cannot Special Summon, except Tuners. You can use this
// effect of this card's name only once per turn.
#include "families/kewl_tune.h"

namespace c14442329 {

constexpr Passcode id = 14442329;
constexpr Passcode kBoosted = 41069676;

static bool extra_summon(Effect, Card c) { return c.IsType(TYPE_TUNER); }

static bool boosted(Effect, Card c) { return c.IsCode(kBoosted); }

static bool boostcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Opposing(e.GetHandlerPlayer(), LOCATION_MZONE | LOCATION_GRAVE)
          .Where(aux::FaceupFilter(kewl_tune::IsTuner)));
}

// A Kewl Tune monster of the Deck that can be added, or summoned while `room` holds.
static Query fitting(const Call& call, bool room) {
  return Own(call.tp, LOCATION_DECK).Where([e = call.e, tp = call.tp, room](Card c) {
    return kewl_tune::IsMonster(c) &&
           (c.IsAbleToHand() || (room && c.IsCanBeSpecialSummoned(e, tp)));
  });
}

static TributeOptions tributes(const Call& call) {
  return {.filter = [call](Card tuner) {
    return tuner.IsType(TYPE_TUNER) &&
           Duel::IsExistingMatchingCard(fitting(call, Duel::GetMZoneCount(call.tp, tuner) > 0));
  }};
}

static bool thcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes(call)), REASON_COST);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  bool room = step::HasRoom(call.tp);
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 2), fitting(call, room));
  if (card) {
    aux::ToHandOrElse(card, call.tp,
                      {.possible = [room, e = call.e, tp = call.tp](
                                       Card c) { return room && c.IsCanBeSpecialSummoned(e, tp); },
                       .action = [tp = call.tp](Card c) { Duel::SpecialSummon(c, tp); },
                       .description = aux::Stringid(id, 3)});
  }
  kewl_tune::LockTuners(call, aux::Stringid(id, 4));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(extra_summon)
      .Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(boosted)
      .SetCondition(boostcon)
      .SetValue(3300)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kBoosted},
          .listed_series = {SET_KEWL_TUNE}};
}

}  // namespace c14442329
