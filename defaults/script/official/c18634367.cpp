// Your opponent's monsters cannot declare an attack. Once per your End Phase, pay 1000 Life Points
// or destroy this card. While a face-up Red Dragon Archfiend is on the field: you can destroy this
// card, and Special Summon 1 Level 1 Tuner from your Graveyard; you can also do this as you
// activate it.
#include "card_script.h"

namespace c18634367 {

// Bars the opponent's monsters from declaring attacks, takes an upkeep in its controller's End
// Phase, and can trade itself for a Level 1 Tuner in the Graveyard. The trade starts either as the
// card is activated or from a quick effect on the field; both target through choose and resolve in
// spop. The effect's label tells spop whether a trade was chosen: 1 for yes, 0 for a plain
// activation.
constexpr Passcode id = 18634367;

static bool archfiend_present() {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_RED_DRAGON_ARCHFIEND);
  }));
}

static Query tuners(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_GRAVE).Where([e, tp](Card c) {
    return c.IsLevel(1) && c.IsType(TYPE_TUNER) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool can_swap(const Call& call) {
  return call.Handler().IsDestructable() && step::HasRoom(call.tp) &&
         step::CanTarget(call, tuners(call));
}

static void choose(const Call& call) {
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, tuners(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
}

static bool acttg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, tuners(call));
  // The trade is optional here, so the card can be activated with no archfiend or Tuner about.
  if (call.IsProbe()) return true;
  if (archfiend_present() && can_swap(call) && Duel::SelectYesNo(call.tp, aux::SystemString(94))) {
    call.e.SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON);
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    choose(call);
    call.e.SetLabel(1);
  } else {
    // These values stay on the effect, so a plain activation must clear them: a label of 1 left
    // from an earlier trade would let spop go on.
    call.e.SetCategory(CATEGORY_NONE);
    call.e.SetProperty(EFFECT_FLAG_NONE);
    call.e.SetLabel(0);
  }
  return true;
}

static bool spcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_CHAINING) && archfiend_present();
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, tuners(call));
  if (call.IsProbe()) return can_swap(call);
  choose(call);
  return true;
}

static void spop(const Call& call) {
  // The quick effect's label is fixed at 1, so only a plain activation stops on it. The archfiend
  // is looked for again because it may have left since the activation.
  if (call.e.GetLabel() != 1 || !archfiend_present()) return;
  Card c = step::RelatedSelf(call);
  // The summon depends on the destruction: if nothing was destroyed, the Tuner stays in the
  // Graveyard.
  if (!c || Duel::Destroy(c, REASON_EFFECT) == 0) return;
  step::SummonTarget(call);
}

static void upkeep(const Call& call) {
  // Destruction is the fallback for a player who cannot pay 1000.
  if (Duel::CheckLPCost(call.tp, 1000)) {
    Duel::PayLPCost(call.tp, 1000);
  } else {
    Duel::Destroy(call.Handler(), REASON_COST);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE | TIMING_BATTLE_START)
      .SetTarget(acttg)
      .SetOperation(spop)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetOperation(upkeep)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetLabel(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RED_DRAGON_ARCHFIEND}};
}

}  // namespace c18634367
