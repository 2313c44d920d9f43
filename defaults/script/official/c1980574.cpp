// During your opponent's Main Phase, you can target 1 face-up monster you control (quick effect):
// Special Summon this card from your hand, then immediately after this effect resolves, Synchro
// Summon 1 Synchro Monster using only this card and that monster. You can only use this effect of
// this card's name once per turn.
#include "card_script.h"

namespace c1980574 {

constexpr Passcode id = 1980574;

static bool condition(const Call& call) {
  return !call.Handler().IsStatus(STATUS_CHAINING) && Duel::GetTurnPlayer() == call.Opponent() &&
         Duel::IsMainPhase();
}

static Query synchros(Player tp, const Group& materials) {
  return Own(tp, LOCATION_EXTRA).Where([tp, materials](Card s) {
    return Duel::GetLocationCountFromEx(tp, materials, s, {.user = tp}) > 0 &&
           s.IsSynchroSummonable({.pool = materials});
  });
}

static Query partners(const Call& call) {
  Card c = call.Handler();
  Player tp = call.tp;
  return Own(tp, LOCATION_MZONE).Where([c, tp](Card m) {
    return m.IsFaceup() && Duel::IsExistingMatchingCard(synchros(tp, Group::FromCards({m, c})));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return partners(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) && step::HasRoom(call.tp) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           step::CanTarget(call, partners(call));
  }
  step::Target(call.tp, HINTMSG_SPSUMMON, partners(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp) || !step::SummonSelf(call)) return;
  Card partner = step::FaceupTarget(call);
  if (!partner) return;
  Card c = call.Handler();
  Group materials = Group::FromCards({c, partner});
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call.tp, materials));
  if (synchro) Duel::SynchroSummon(call.tp, synchro, {.required = Group(c), .pool = materials});
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_START | TIMING_BATTLE_END)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1980574
