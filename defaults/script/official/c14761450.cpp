// Cannot be Synchro Material, except for a WATER Synchro Monster. If a monster you control is
// turned face-down, you Normal Set a monster, or you Special Summon a monster face-down: you can
// Special Summon this card from your hand, then you can reduce its Level by 1 or 2. You can only
// use this effect of this card's name once per turn. Once per turn: you can target 1 face-down
// Defense Position monster you control; change it to face-up Defense Position, and if it is not a
// Penguin card, negate its effects.
#include "card_script.h"

namespace c14761450 {

constexpr Passcode id = 14761450;

static bool synlimit(Effect, Card synchro) {
  return synchro && !synchro.IsAttribute(ATTRIBUTE_WATER);
}

static bool turned_facedown(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousPosition(POS_FACEUP) && c.IsFacedown() && c.IsControler(tp);
  });
}

static bool set_facedown(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsFacedown() && c.IsControler(tp); });
}

static bool summoned_facedown(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFacedown() && c.IsControler(tp) && c.IsLocation(LOCATION_MZONE);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  int lowered = Duel::AnnounceLevel(call.tp, 1, 2);
  step::Give(c, c, EFFECT_UPDATE_LEVEL, -lowered, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool postg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsPosition(POS_FACEDOWN_DEFENSE) && c.IsCanChangePosition();
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEDOWNDEFENSE, monsters);
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::ChangePosition(tc, POS_FACEUP_DEFENSE) == 0) return;
  if (tc.IsFaceup() && !tc.IsSetCard(SET_PENGUIN)) {
    tc.NegateEffects(call.Handler(), RESET_EVENT | RESETS_STANDARD);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(synlimit)
      .Register();

  Effect summon = OptionalTrigger(c, LOCATION_HAND, EVENT_CHANGE_POS)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_LVCHANGE)
                      .SetProperty(EFFECT_FLAG_DELAY)
                      .SetCountLimit(1, id)
                      .SetCondition(turned_facedown)
                      .SetTarget(sptg)
                      .SetOperation(spop)
                      .Register();
  summon.Clone().SetCode(EVENT_MSET).SetCondition(set_facedown).Register();
  summon.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).SetCondition(summoned_facedown).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PENGUIN}};
}

}  // namespace c14761450
