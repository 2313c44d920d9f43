// 2+ Effect Monsters. You cannot summon or Set monsters in the zones that this card points to. The
// monsters that it points to cannot attack, their activated effects are negated, and it gains their
// original ATK. While it points to no monster, it cannot be destroyed by battle or monster effects.
#include "card_script.h"

namespace c12067160 {

constexpr Passcode id = 12067160;

static Zones open_zones(Effect e, Player, Player, LocationReason reason) {
  return reason == LOCATION_REASON_CONTROL ? ZONES_ALL : ~e.GetHandler().GetLinkedZone();
}

static bool points_to(Effect e, Card c) { return e.GetHandler().GetLinkedGroup().IsContains(c); }

static bool negcon(const Call& call) {
  Card rc = call.re.GetHandler();
  return call.re.IsMonsterEffect() && rc.IsRelateToEffect(call.re) && points_to(call.e, rc) &&
         !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED);
}

static void negop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::NegateEffect(call.ev);
}

static int atkval(Effect, Card c) {
  return c.GetLinkedGroup().Filter(&Card::IsFaceup).GetSum(&Card::GetBaseAttack);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_FORCE_MZONE, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(open_zones)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(points_to)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Effect shield =
      SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
          .WhileIn(LOCATION_MZONE)
          .SetCondition([](Effect e) { return e.GetHandler().GetLinkedGroupCount() == 0; })
          .SetValue(1)
          .Register();
  shield.Clone()
      .SetCode(EFFECT_INDESTRUCTABLE_EFFECT)
      .SetValue([](Effect, Effect re) { return re && re.IsMonsterEffect(); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12067160
