// 2+ Gouki monsters. While this card points to a Gouki monster, it cannot be destroyed by battle or
// card effects. Once per turn: you can target 1 Gouki monster of another name you control; move it
// to a Main Monster Zone this card points to.
#include <bit>

#include "families/gouki.h"

namespace c22510667 {

constexpr Passcode id = 22510667;

static bool protected_con(Effect e) {
  Card c = e.GetHandler();
  return c.GetLinkedGroupCount() > 0 && c.GetLinkedGroup().IsExists(gouki::IsFaceupMonster);
}

static Zones linked(const Call& call) { return call.Handler().GetLinkedZone(call.tp) & ZONES_MMZ; }

static bool has_free_linked_zone(Card c, Zones zones) {
  Player p = c.GetControler();
  return Duel::GetLocationCount(p, LOCATION_MZONE,
                                {.user = p, .reason = LOCATION_REASON_CONTROL, .zones = zones}) > 0;
}

static bool seqtg(const Call& call) {
  Zones zones = linked(call);
  Query moved = Own(call.tp, LOCATION_MZONE).Where([zones](Card c) {
    return gouki::IsFaceupMonster(c) && !c.IsCode(id) && c.GetSequence() < 5 &&
           has_free_linked_zone(c, zones);
  });
  if (call.IsProbe()) return step::CanTarget(call, moved);
  step::Target(call.tp, HINTMSG_TARGET, moved);
  return true;
}

static void seqop(const Call& call) {
  Zones zones = linked(call);
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsControler(call.tp) || tc.IsImmuneToEffect(call.e) ||
      !has_free_linked_zone(tc, zones)) {
    return;
  }
  int shift = call.Handler().IsControler(call.tp) ? 0 : 16;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOZONE);
  Zones chosen =
      Duel::SelectDisableField(call.tp, 1, LOCATION_MZONE, LOCATION_MZONE, ~(zones << shift));
  if (chosen == 0) return;
  Duel::MoveSequence(tc, std::countr_zero(chosen) - shift);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_GOUKI), .min = 2});

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(protected_con)
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(seqtg)
      .SetOperation(seqop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GOUKI}};
}

}  // namespace c22510667
