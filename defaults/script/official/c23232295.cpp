// 2 Level 4 Battlin' Boxer monsters. If a face-up Battlin' Boxer monster you control would be
// destroyed, you can detach 1 material from this card instead. Each time a material is detached
// from this card, it gains 800 ATK.
#include "families/battlin_boxer.h"

namespace c23232295 {

// Two effects meet at the detached material: the replacement pays one to save a monster, and the
// forced trigger turns a detachment into ATK. In the replacement, reptg chooses the monster and
// leaves it in the effect's label object, where repval looks it up.
constexpr Passcode id = 23232295;

static bool shielded(Effect e, Card c) {
  // Excluding REASON_REPLACE keeps a monster that is itself being destroyed as a replacement from
  // being replaced again.
  return c.IsFaceup() && battlin_boxer::IsMember(c) && c.IsLocation(LOCATION_MZONE) &&
         c.IsControler(e.GetHandlerPlayer()) && !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  Group saved = call.eg.Filter([e = call.e](Card c) { return shielded(e, c); });
  if (call.IsProbe()) return !saved.empty();
  Card c = call.Handler();
  // The probe looks only for a monster to save, so the material is checked here; returning false
  // lets the destruction go ahead.
  if (!c.CheckRemoveOverlayCard(call.tp, 1, REASON_EFFECT) ||
      !Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96))) {
    return false;
  }
  c.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
  // One material saves one monster: if two would be destroyed, the player picks one and repval
  // rejects the other.
  Card chosen =
      saved.size() == 1 ? saved.GetFirst() : step::SelectOne(call.tp, HINTMSG_DESREPLACE, saved);
  call.e.SetLabelObject(chosen);
  return true;
}

static bool repval(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static bool atktg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  return step::DeclareSelf(call, CATEGORY_ATKCHANGE, PLAYER_0);
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 800, RESET_EVENT | RESETS_STANDARD_DISABLE,
             EFFECT_FLAG_COPY_INHERIT);
}

static void initial_effect(Card c) {
  // The core raises the detach event only while this flag is on, so the ATK trigger depends on it.
  Duel::EnableGlobalFlag(GLOBALFLAG_DETACH_EVENT);
  Xyz::AddProcedure(c,
                    {.filter = material::OfArchetype(SET_BATTLIN_BOXER), .level = 4, .count = 2});
  c.EnableReviveLimit();

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE).SetTarget(reptg).SetValue(repval).Register();

  ForcedTrigger(c, EVENT_DETACH_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTLIN_BOXER}};
}

}  // namespace c23232295
