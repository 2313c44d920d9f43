// 2 Level 5 monsters. Target an opponent's monster: detach 1 material from a monster you control,
// and destroy the target; a quick effect while you control another WATER Xyz Monster. If your WATER
// Xyz Monster is destroyed by battle or by an effect: put a Spell from the Deck on its top. Each
// once per turn by name.
#include "card_script.h"

namespace c23672629 {

constexpr Passcode id = 23672629;

static bool is_water_xyz(Card c) { return c.IsType(TYPE_XYZ) && c.IsAttribute(ATTRIBUTE_WATER); }

static bool has_ally(const Call& call) {
  Query allies = Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_water_xyz));
  return Duel::IsExistingMatchingCard(allies.Except(call.Handler()));
}

static bool destg(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_MZONE);
  if (call.IsProbe() && !Duel::CheckRemoveOverlayCard(call.tp, Side::You, 1, REASON_EFFECT)) {
    return false;
  }
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_MZONE));
}

static void desop(const Call& call) {
  if (Duel::RemoveOverlayCard(call.tp, Side::You, 1, 1, REASON_EFFECT) == 0) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static bool stackcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return is_water_xyz(c) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
           c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp);
  });
}

static Query spells(Player tp) { return Own(tp, LOCATION_DECK).Where(&Card::IsSpell); }

static bool stacktg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(spells(call.tp));
}

static void stackop(const Call& call) {
  step::PlaceOnTop(call.tp, aux::Stringid(id, 2), spells(call.tp));
}

static Effect destruction(Effect e) {
  return e.SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 2});
  c.EnableReviveLimit();

  destruction(Ignition(c, LOCATION_MZONE)).SetCondition(aux::NOT(has_ally)).Register();
  destruction(Quick(c, LOCATION_MZONE))
      .SetHintTiming(TIMING_END_PHASE)
      .SetCondition(has_ally)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(stackcon)
      .SetTarget(stacktg)
      .SetOperation(stackop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23672629
