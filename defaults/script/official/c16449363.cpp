// This card can stand in for the Tuner that a Synchro monster names. Once per turn, it can be used
// from your hand as material for a Synchro Summon of a monster that lists a Synchron monster as
// material. Once per turn, if a monster you control that lists Junk Warrior, or a Warrior Synchro
// monster, would be destroyed by battle or card effect, you can banish this card from your field or
// Graveyard instead.
#include "families/synchron.h"

namespace c16449363 {

constexpr Passcode id = 16449363;

static bool handmat(Effect, Card, Card synchro) {
  return synchro.ListsArchetypeAsMaterial(SET_SYNCHRON);
}

static bool covers(Effect e, Card c) {
  Player p = e.GetHandler().GetControler();
  return (c.ListsCode(CARD_JUNK_WARRIOR) ||
          (c.IsSynchroMonster() && c.IsOriginalSetCard(SET_WARRIOR))) &&
         c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsControler(p) &&
         c.IsReason(REASON_BATTLE | REASON_EFFECT) && !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsStatus(STATUS_DESTROY_CONFIRMED) && c.IsAbleToRemove() &&
           call.eg.IsExists([e = call.e](Card m) { return covers(e, m); });
  }
  return Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96));
}

static void repop(const Call& call) {
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  synchron::AddSubstituteTuner(c);

  SingleEffect(c, EFFECT_SYNCHRO_MAT_FROM_HAND)
      .WhileIn(LOCATION_HAND)
      .SetCountLimit(1, id)
      .SetValue(handmat)
      .Register();

  Watcher(c, LOCATION_MZONE | LOCATION_GRAVE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(reptg)
      .SetValue(covers)
      .SetOperation(repop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JUNK_WARRIOR},
          .listed_series = {SET_SYNCHRON, SET_WARRIOR}};
}

}  // namespace c16449363
