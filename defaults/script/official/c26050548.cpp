// 2 or more monsters you control that were summoned from the Extra Deck. Opposing monsters of the
// same kinds as its materials (Fusion, Synchro, Xyz, Pendulum, Link) lose their original ATK. When
// it inflicts battle damage on the opponent: you can draw 1 card for every 1000 of it.
#include "card_script.h"

namespace c26050548 {

constexpr Passcode id = 26050548;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsControler(as.player) && c.IsLocation(LOCATION_MZONE) &&
         c.IsSummonLocation(LOCATION_EXTRA);
}

// Runs before the card reaches the field, which the flag has to survive.
static void record_kinds(Effect, Card c) {
  auto kinds =
      static_cast<CardType>(c.GetMaterial().GetBitwiseOr([](Card m) { return m.GetType(); }));
  c.RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD),
                       {.label = kinds & (TYPE_EXTRA | TYPE_PENDULUM)});
}

static bool atktg(Effect e, Card c) {
  return c.IsType(static_cast<CardType>(e.GetHandler().GetFlagEffectLabel(id).value_or(0)));
}

static bool drcon(const Call& call) { return call.ep == call.Opponent() && call.ev >= 1000; }

static bool drtg(const Call& call) {
  int count = call.ev / 1000;
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, count);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, count);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixRep(c, matfilter, 2, 99);

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(record_kinds).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(id); })
      .SetTarget(atktg)
      .SetValue([](Effect, Card monster) { return -monster.GetBaseAttack(); })
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(step::DrawTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26050548
