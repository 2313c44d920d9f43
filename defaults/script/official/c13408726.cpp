// Pendulum Effect: once per turn, if a Nekroz card you controlled is banished face-up: you can
// target 1 Spell or Trap on the field; banish it.
// Monster Effect: must be Ritual Summoned; it cannot be Ritual Summoned with a Level 9 monster.
// During the Main Phase (Quick Effect): you can target 1 face-up monster your opponent controls;
// banish this card until the End Phase, and if you do, banish that monster. Once per turn. A
// monster destroyed by battle with a Nekroz monster you control is banished instead.
#include "families/nekroz.h"

namespace c13408726 {

constexpr Passcode id = 13408726;

static bool was_own(Card c, Player tp) {
  return c.IsSetCard(SET_NEKROZ) && c.IsFaceup() && c.IsPreviousControler(tp);
}

static bool pzcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return was_own(c, tp); });
}

static bool spell_or_trap(Card c) { return c.IsSpellTrap() && c.IsAbleToRemove(); }

static bool pztg(const Call& call) {
  Query targets = Both(LOCATION_ONFIELD).Where(spell_or_trap);
  if (call.chkc) return targets.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(targets);
  Group tg = step::Target(call.tp, HINTMSG_REMOVE, targets);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tg, call.tp));
  return true;
}

static void rmop(const Call& call) { step::BanishTargets(call); }

static bool mzcon(const Call&) { return Duel::IsMainPhase(); }

static bool banishable(Card c) { return c.IsFaceup() && c.IsAbleToRemove(); }

static bool mztg(const Call& call) {
  Query targets = Opposing(call.tp, LOCATION_MZONE).Where(banishable);
  if (call.chkc) return targets.Matches(call.chkc);
  if (call.IsProbe()) return call.Handler().IsAbleToRemove() && Duel::IsExistingTarget(targets);
  Group tg = step::Target(call.tp, HINTMSG_REMOVE, targets);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tg + call.Handler(), call.tp));
  return true;
}

static void mzop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Effect waiting =
      aux::RemoveUntil(c, REASON_EFFECT, call,
                       {.phase = PHASE_END, .flag = id, .operation = aux::DefaultFieldReturnOp});
  if (!waiting) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c);
  c.AddMustBeRitualSummoned();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(pzcon)
      .SetTarget(pztg)
      .SetOperation(rmop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition(mzcon)
      .SetTarget(mztg)
      .SetOperation(mzop)
      .Register();

  MonstersEffect(c, LOCATION_MZONE, EFFECT_BATTLE_DESTROY_REDIRECT, Side::You, nekroz::Is)
      .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(LOCATION_REMOVED)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NEKROZ},
          .mat_filter = [](Card c) { return !c.IsLevel(9); }};
}

}  // namespace c13408726
