// 1 Tuner + 1 or more non-Tuner monsters. If this card is Special Summoned: you can Special Summon
// 1 face-up Pendulum monster from your Extra Deck; while that monster is face-up under your
// control, you can only Special Summon Pendulum monsters. You can banish 2 Fusion, Synchro, Xyz or
// Pendulum monsters from your Graveyard, other than this card; Special Summon this card from your
// Graveyard. You can use only one of these effects of this card's name per turn, and only once.
#include "families/odd_eyes.h"

namespace c29325276 {

constexpr Passcode id = 29325276;

static Query from_extra(const Call& call) {
  return odd_eyes::FaceupInExtra(call.tp).Where([summonable = step::Summonable(call),
                                                 tp = call.tp](Card m) {
    return m.IsType(TYPE_PENDULUM) && Duel::GetLocationCountFromEx(tp, {}, m) > 0 && summonable(m);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(from_extra(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static bool lockcon(Effect e) { return e.GetHandler().IsControler(e.GetOwnerPlayer()); }

static bool locktg(Effect, Card m) {
  return m.IsMonster() ? !m.IsType(TYPE_PENDULUM) : !m.IsOriginalType(TYPE_PENDULUM);
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, from_extra(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  Card c = call.Handler();
  monster.RegisterFlagEffect(
      id, RESET_EVENT | RESETS_STANDARD,
      {.property = EFFECT_FLAG_CLIENT_HINT, .label = 0, .description = aux::Stringid(id, 2)});
  Effect lock = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
                    .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CANNOT_DISABLE)
                    .SetAbsoluteRange(call.tp, Side::You)
                    .SetCondition(lockcon)
                    .SetTarget(locktg)
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(lock, /*forced=*/true);
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_MZONE)
      .Except(call.Handler())
      .Where([tp = call.tp](Card m) {
        return m.IsType(TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_PENDULUM) &&
               m.IsAbleToRemoveAsCost() && Duel::GetMZoneCount(tp, m) > 0 &&
               aux::SpElimFilter(m, {.faceup = true});
      });
}

static bool revcost(const Call& call) {
  call.e.SetLabel(1);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call), 2);
  Duel::Remove(step::Select(call.tp, HINTMSG_REMOVE, banished(call), 2), POS_FACEUP, REASON_COST);
  return true;
}

static bool revtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    bool room = call.e.GetLabel() == 1 || step::HasRoom(call.tp);
    call.e.SetLabel(0);
    return room && c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  call.e.SetLabel(0);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(revcost)
      .SetTarget(revtg)
      .SetOperation([](const Call& call) { step::SummonSelf(call); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29325276
