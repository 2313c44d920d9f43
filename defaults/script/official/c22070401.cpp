// 3 DARK Pendulum Monsters. As a scale, once per turn: place a counter on each face-up opposing
// monster. As a monster it gets a counter for each card sent from the field to the Graveyard, and
// once per turn can negate the opponent's face-up monsters for the turn. In both places, monsters
// other than DARK Dragons lose 200 ATK for each such counter on the field. If it is destroyed in
// the Monster Zone: you can place it in your Pendulum Zone.
#include "card_script.h"

namespace c22070401 {

constexpr Passcode id = 22070401;
constexpr CounterKind kCounter{0x1149};

static Query opposing_monsters(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool has_opposing_monster(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(opposing_monsters(call));
}

static void ctop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  for (Card monster : Duel::GetMatchingGroup(opposing_monsters(call)))
    monster.AddCounter(kCounter, 1);
}

static void count_losses(const Call& call) {
  int count = call.eg.FilterCount([](Card c) { return c.IsPreviousLocation(LOCATION_ONFIELD); });
  if (count > 0) call.Handler().AddCounter(kCounter, count);
}

static bool atktg(Effect, Card c) {
  return !(c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_DRAGON));
}

static int atkval(Effect e) {
  return -200 * Duel::GetCounter(e.GetHandlerPlayer(), Side::Both, kCounter);
}

static void negop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(opposing_monsters(call))) {
    step::NegateMonster(call.Handler(), monster, RESETS_STANDARD_PHASE_END);
  }
}

static bool pencon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_MZONE) && call.Handler().IsFaceup();
}

static bool pentg(const Call& call) { return !call.IsProbe() || Duel::CheckPendulumZones(call.tp); }

static void penop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  if (Card c = step::RelatedSelf(call)) Duel::MoveToField(c, call.tp, {.location = LOCATION_PZONE});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c, /*with_activation=*/false);
  Fusion::AddProcMixN(c, material::OfAttribute(ATTRIBUTE_DARK) & material::OfType(TYPE_PENDULUM),
                      3);

  Ignition(c, LOCATION_PZONE)
      .SetCountLimit(1)
      .SetTarget(has_opposing_monster)
      .SetOperation(ctop)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_TO_GRAVE).SetOperation(count_losses).Register();

  FieldEffect(c, LOCATION_PZONE | LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(atktg)
      .SetValue(atkval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1)
      .SetTarget(has_opposing_monster)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(pencon)
      .SetTarget(pentg)
      .SetOperation(penop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .counter_list = {kCounter}}; }

}  // namespace c22070401
