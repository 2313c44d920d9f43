// This card can stand in for the Tuner that a Synchro monster names. Once per turn: you can discard
// 1 card, then target 1 non-Tuner Junk monster in your Graveyard; Special Summon it, then at once
// Synchro Summon 1 Synchro monster that lists a Synchron monster as material, using only it and
// this card. Banish both of them instead of sending them anywhere else.
#include "families/synchron.h"

namespace c25148255 {

constexpr Passcode id = 25148255;

static Query synchros(Player tp, const Group& mg) {
  return Own(tp, LOCATION_EXTRA).Where([tp, mg](Card s) {
    return s.ListsArchetypeAsMaterial(SET_SYNCHRON) &&
           Duel::GetLocationCountFromEx(tp, mg, s) > 0 && s.IsSynchroSummonable({.pool = mg});
  });
}

static Group pair(Card c, Card other) {
  Group mg = c;
  mg.AddCard(other);
  return mg;
}

static Query junks(const Call& call) {
  Card c = call.Handler();
  Player tp = call.tp;
  return Own(tp, LOCATION_GRAVE).Where([c, tp, summonable = step::Summonable(call)](Card m) {
    return m.IsSetCard(SET_JUNK) && m.IsMonster() && !m.IsType(TYPE_TUNER) && summonable(m) &&
           Duel::IsExistingMatchingCard(synchros(tp, pair(c, m)));
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(&Card::IsDiscardable));
  }
  Duel::DiscardHand(call.tp, &Card::IsDiscardable, 1, 1, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.chkc) return junks(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) && step::HasRoom(call.tp) &&
           step::CanTarget(call, junks(call));
  }
  step::Target(call.tp, HINTMSG_SMATERIAL, junks(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void banish_instead(Card source, Card material) {
  Effect redirect = SingleEffect(source, EFFECT_LEAVE_FIELD_REDIRECT)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE)
                        .SetValue(LOCATION_REMOVED)
                        .SetReset(RESET_EVENT | RESETS_REDIRECT);
  material.RegisterEffect(redirect, /*forced=*/true);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group mg = pair(c, tc);
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call.tp, mg));
  if (!synchro) return;
  banish_instead(c, c);
  banish_instead(c, tc);
  Duel::SynchroSummon(call.tp, synchro, {.pool = mg});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  synchron::AddSubstituteTuner(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_JUNK}}; }

}  // namespace c25148255
