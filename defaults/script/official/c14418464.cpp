// Pendulum Effect: you can Special Summon this card into the Main Monster Zone of its column; you
// cannot Special Summon for the rest of this turn, except Vaylantz monsters or from the Extra Deck.
// Once per turn by name. Monster Effect: once per turn by name, if this card was Special Summoned,
// you can target 1 other Vaylantz monster you control; move it to an adjacent Monster Zone. Once
// per turn by name, if this card moves to another Monster Zone: you can target 1 card in a
// Pendulum Zone; move it to an adjacent Spell & Trap Zone, where it is a Continuous Spell.
#include <bit>

#include "families/vaylantz.h"

namespace c14418464 {

constexpr Passcode id = 14418464;

static void lock(const Call& call) { vaylantz::LockOthers(call, id); }

static bool movetg(const Call& call) {
  Query allies = Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where([](Card c) {
    return vaylantz::IsFaceupMonster(c) && c.CheckAdjacent();
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, allies);
}

static void moveop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && !tc.IsImmuneToEffect(call.e)) tc.MoveAdjacent(call.tp);
}

// A free Spell & Trap Zone of yours beside the card's column.
static bool has_free_neighbour(Card c, Player tp) {
  Zones z = Zones{1} << c.GetSequence();
  Zones neighbours = ((z << 1) | (z >> 1)) & ZONES_MMZ;
  return Duel::GetLocationCount(
             tp, LOCATION_SZONE,
             {.user = tp, .reason = LOCATION_REASON_TOFIELD, .zones = neighbours}) > 0;
}

static bool pentg(const Call& call) {
  Query cards =
      Both(LOCATION_PZONE).Where([tp = call.tp](Card c) { return has_free_neighbour(c, tp); });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, cards);
}

static void penop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int sequence = tc.GetSequence();
  if (sequence > 4) return;
  Zones free = 0;
  if (sequence > 0 && Duel::CheckLocation(call.tp, LOCATION_SZONE, sequence - 1)) {
    free |= Zones{1} << (sequence - 1);
  }
  if (sequence < 4 && Duel::CheckLocation(call.tp, LOCATION_SZONE, sequence + 1)) {
    free |= Zones{1} << (sequence + 1);
  }
  if (free == 0) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOZONE);
  Zones chosen = Duel::SelectDisableField(call.tp, 1, LOCATION_SZONE, LOCATION_NONE, ~(free << 8));
  if (chosen == 0) return;
  if (!Duel::MoveSequence(tc, std::countr_zero(chosen) - 8)) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS,
             RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET), EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  vaylantz::AddColumnSummon(c, id, {}, lock);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return call.Handler().IsSpecialSummoned(); })
      .SetTarget(movetg)
      .SetOperation(moveop)
      .Register();

  vaylantz::MovedTrigger(c)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetTarget(pentg)
      .SetOperation(penop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VAYLANTZ}};
}

}  // namespace c14418464
