// 2 "Fire Fist" monsters. While this card points to a face-up "Fire Fist" monster, it cannot be
// targeted for attacks. When this card declares an attack: you can send 1 face-up "Fire Formation"
// Spell or Trap you control to the Graveyard, then target 1 monster your opponent controls; take
// control of it until the End Phase, and it cannot attack. Once per turn by name.
#include "families/fire_fist.h"

namespace c20265095 {

constexpr Passcode id = 20265095;

static bool is_fire_fist(Card c, const AsMaterial& as) {
  return material::OfArchetype(SET_FIRE_FIST)(c, as);
}

static bool guardcon(Effect e) {
  return e.GetHandler().GetLinkedGroup().IsExists(
      [](Card c) { return c.IsFaceup() && c.IsSetCard(SET_FIRE_FIST); });
}

// The Main Monster Zones of yours that this card points to, where a taken monster goes.
static Zones linked_zones(const Call& call) {
  return call.Handler().GetLinkedZone(call.tp) & ZONES_MMZ;
}

static ZoneOptions for_control(const Call& call) {
  return {.user = call.tp, .reason = LOCATION_REASON_CONTROL, .zones = linked_zones(call)};
}

static Query formations(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([tp = call.tp, options = for_control(call)](Card c) {
    return fire_fist::IsFaceupFormation(c) && c.IsAbleToGraveAsCost() &&
           Duel::GetMZoneCount(tp, c, options) > 0;
  });
}

static bool basecost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(formations(call));
  Card formation = step::SelectOne(call.tp, HINTMSG_TOGRAVE, formations(call));
  Duel::SendtoGrave(formation, REASON_COST);
  return true;
}

static bool has_zone(const Call& call) {
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE, for_control(call)) > 0;
}

static bool also(Effect, const Call& cost) { return has_zone(cost); }

static Query takeable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsControlerCanBeChanged();
  });
}

static bool ctltg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, takeable(call));
}

static void ctlop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = Duel::GetFirstTarget();
  if (!tc) return;
  if (Duel::GetControl(tc, call.tp,
                       {.until = PHASE_END, .count = 1, .zones = linked_zones(call)}) == 0) {
    return;
  }
  SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END & ~RESET_TURN_SET)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = is_fire_fist, .min = 2, .max = 2});

  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(guardcon)
      .SetValue(aux::imval1)
      .Register();

  OptionalTrigger(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::Replaceable(basecost, also))
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_FIRE_FORMATION, SET_FIRE_FIST}};
}

}  // namespace c20265095
