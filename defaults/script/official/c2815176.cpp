// 1 Effect monster. You can only Link Summon this card while the Fiend monster cards in your
// Pendulum Zones hold 3 or more Resonance Counters, and only Special Summon a card of this name
// once per turn. If a card you control would be destroyed by battle or card effect, you can remove
// 3 Resonance Counters from your field instead. Once per turn, during your opponent's turn: you can
// target 1 Vaalmonica Normal Spell or Trap in your Graveyard or banishment; apply that card's
// effect.
#include "families/vaalmonica.h"

namespace c2815176 {

constexpr Passcode id = 2815176;

static bool sumcon(Effect, Effect, Player player, SummonType type) {
  if ((type & SUMMON_TYPE_LINK) != SUMMON_TYPE_LINK) return true;
  int counters = 0;
  for (Card c : Duel::GetMatchingGroup(Own(player, LOCATION_PZONE).Where([](Card s) {
         return s.IsFaceup() && s.IsOriginalRace(RACE_FIEND);
       }))) {
    counters += c.GetCounter(COUNTER_RESONANCE);
  }
  return counters >= 3;
}

static bool covered(Card c, Player tp) {
  return c.IsControler(tp) && c.IsOnField() && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.eg.IsExists([tp = call.tp](Card d) { return covered(d, tp); }) &&
           Duel::IsCanRemoveCounter(call.tp, Side::You, COUNTER_RESONANCE, 3, REASON_EFFECT);
  }
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96))) return false;
  return Duel::RemoveCounter(call.tp, Side::You, COUNTER_RESONANCE, 3, REASON_EFFECT);
}

static bool repval(Effect e, Card c) { return covered(c, e.GetHandlerPlayer()); }

static constexpr Card::ActivationCheck kCheck = {.ignore_cost = true};

static Query copied(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && vaalmonica::IsNormalSpellTrap(c) && c.CheckActivateEffect(kCheck);
  });
}

// The event that the copied activation answers, kept on the link from target to operation. A
// Spell or Trap that answers a chain link or a summon finds in it what it acts on; this effect's
// own event, free of any, would leave it none.
struct Answered {
  std::optional<Call> event;
};

static Call Copying(const Call& call, const Call& event) {
  Call copy = event.With(call.e);
  copy.tp = call.tp;
  copy.chk = 1;
  copy.chkc = {};
  return copy;
}

static bool cptg(const Call& call) {
  if (call.chkc) return copied(call).Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, copied(call));
  Card card = step::Target(call.tp, HINTMSG_TARGET, copied(call)).GetFirst();
  std::optional<Call> activation =
      card.CheckActivateEffect({.ignore_cost = true, .copy_event = true});
  call.e.GetChainData<Answered>().event = activation;
  if (!activation) return true;
  Effect te = activation->e;
  call.e.SetProperty(EFFECT_FLAG_CARD_TARGET | te.GetProperty(), te.GetProperty2());
  if (te.GetTarget()) te.GetTarget()(Copying(call, *activation));
  Duel::ClearOperationInfo();
  return true;
}

static void cpop(const Call& call) {
  Card card = step::RelatedTarget(call);
  if (!card) return;
  std::optional<Call> activation = card.CheckActivateEffect(kCheck);
  if (!activation) return;
  const std::optional<Call>& answered = call.e.GetChainData<Answered>().event;
  if (Callback operation = activation->e.GetOperation()) {
    operation(answered ? Copying(call, *answered) : call);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(
      c, {.filter = material::OfType(TYPE_EFFECT), .min = 1, .max = 1, .condition = sumcon});
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(sumcon)
      .Register();
  c.SetSPSummonOnce(id);

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE).SetTarget(reptg).SetValue(repval).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); })
      .SetTarget(cptg)
      .SetOperation(cpop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_VAALMONICA},
          .counter_list = {COUNTER_RESONANCE}};
}

}  // namespace c2815176
