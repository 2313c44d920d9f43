// Pendulum Effect: if you Pendulum Summon a Solfachord Pendulum monster, your opponent cannot
// activate monster effects or Spell and Trap Cards in response until the end of that chain.
// Monster Effect: you can Tribute 1 Solfachord Pendulum monster; Special Summon 1 Solfachord
// Pendulum monster of another name from your Deck whose Pendulum Scale is 2 apart from the
// Tributed monster's. You can only use this effect of this card's name once per turn. While you
// have an odd Pendulum Scale, your opponent cannot activate Spell and Trap cards or effects when a
// Solfachord Pendulum monster of yours attacks, until the end of the Damage Step.
#include "families/solfachord.h"

namespace c27993919 {

constexpr Passcode id = 27993919;

static bool no_opposing_answer(Effect response, Player responding, Player limiting) {
  return responding == limiting ||
         (response.IsSpellTrapEffect() && !response.IsHasType(EFFECT_TYPE_ACTIVATE));
}

static void lockop(const Call& call) {
  bool summoned = call.eg.IsExists([tp = call.tp](Card c) {
    return solfachord::IsPendulum(c) && c.IsControler(tp) && c.IsPendulumSummoned();
  });
  if (summoned) Duel::SetChainLimitTillChainEnd(no_opposing_answer);
}

static Query partners(const Call& call, int scale) {
  return Own(call.tp, LOCATION_DECK).Where([scale, summonable = step::Summonable(call)](Card c) {
    return solfachord::IsPendulum(c) && !c.IsCode(id) && std::abs(c.GetLeftScale() - scale) == 2 &&
           summonable(c);
  });
}

static Filter tributable(const Call& call) {
  return [call](Card c) {
    return solfachord::IsPendulum(c) && c.IsReleasableByEffect() &&
           Duel::GetMZoneCount(call.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(partners(call, c.GetLeftScale()));
  };
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroup(call.tp, {.filter = tributable(call)});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Group tribute = Duel::SelectReleaseGroup(call.tp, {.filter = tributable(call)});
  Card tc = tribute.GetFirst();
  if (!tc || Duel::Release(tc, REASON_EFFECT) == 0) return;
  Card partner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call, tc.GetLeftScale()));
  if (partner) Duel::SpecialSummon(partner, call.tp);
}

static bool attackcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return attacker && attacker.IsControler(call.tp) && solfachord::IsPendulum(attacker);
}

static bool odd_scale(Effect e) {
  return solfachord::HasScale(e.GetHandlerPlayer(), &Card::IsOddScale);
}

static void attackop(const Call& call) {
  FieldEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTargetRange(Side::Opponent)
      .SetCondition(odd_scale)
      .SetValue([](Effect, Effect activated) { return activated.IsSpellTrapEffect(); })
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE)
      .RegisterOn(call.Handler());
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Watcher(c, LOCATION_PZONE, EVENT_SPSUMMON_SUCCESS).SetOperation(lockop).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(attackcon)
      .SetOperation(attackop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SOLFACHORD}};
}

}  // namespace c27993919
