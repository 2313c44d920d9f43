// Pendulum Effect: you cannot Pendulum Summon monsters from your hand. A player who has no Set card
// in their Spell & Trap Zone cannot attack with their monsters or activate the effects of monsters
// on the field. The monsters of a player who has 4 or more Set cards there have twice their
// original ATK.
// Monster Effect: if you Set a Spell or Trap card while this card is in your Graveyard: you can
// place it in your Pendulum Zone.
#include "families/performapal.h"

namespace c19619755 {

constexpr Passcode id = 19619755;

// The Field Zone holds no Set card of this kind.
static int set_cards(Player player) {
  return Duel::GetMatchingGroupCount(Own(player, LOCATION_SZONE).Where([](Card c) {
    return c.IsFacedown() && c.GetSequence() < 5;
  }));
}

static bool own_set_card(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsControler(tp); });
}

static bool pztg(const Call& call) {
  if (call.IsProbe()) return Duel::CheckPendulumZones(call.tp);
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void pzop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::CheckPendulumZones(call.tp)) performapal::PlaceInPendulumZone(c, call.tp);
}

static bool from_outside_extra(Effect, Card c, Player, SummonType type) {
  return (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM && !c.IsLocation(LOCATION_EXTRA);
}

static bool no_set_card(Effect, Card c) { return set_cards(c.GetControler()) == 0; }

static bool field_monster_effect(Effect, Effect re, Player) {
  Card rc = re.GetHandler();
  return re.IsMonsterEffect() && rc.IsLocation(LOCATION_MZONE) && set_cards(rc.GetControler()) == 0;
}

static int doubled(Effect, Card c) { return c.GetBaseAttack() * 2; }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SSET)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(own_set_card)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetTarget(from_outside_extra)
      .Register();

  FieldEffect(c, LOCATION_PZONE, EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(no_set_card)
      .Register();

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetValue(field_monster_effect)
      .Register();

  FieldEffect(c, LOCATION_PZONE, EFFECT_SET_ATTACK_FINAL)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition([](Effect e) { return set_cards(e.GetHandlerPlayer()) >= 4; })
      .SetValue(doubled)
      .Register();
  FieldEffect(c, LOCATION_PZONE, EFFECT_SET_ATTACK_FINAL)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition([](Effect e) { return set_cards(e.GetHandlerPlayer().Opponent()) >= 4; })
      .SetValue(doubled)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19619755
