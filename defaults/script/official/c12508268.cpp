// Target 1 Utopic Future Xyz Monster you control; this turn, it can attack all monsters your
// opponent controls once each, the monsters it battles have their effects negated during that
// battle, and each time it destroys a monster by battle, inflict damage to your opponent equal to
// that monster's original ATK. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c12508268 {

constexpr Passcode id = 12508268;

static Query futures(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_UTOPIC_FUTURE) && c.IsType(TYPE_XYZ);
  });
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, futures(call.tp));
}

static bool in_battle(Effect e) {
  Card c = e.GetHandler();
  return step::BattlingAttacker() == c || step::BattlingDefender() == c;
}

static void damop(const Call& call) {
  Card beaten = call.Handler().GetBattleTarget();
  if (!beaten) return;
  int damage = std::max(beaten.GetBaseAttack(), 0);
  if (damage <= 0) return;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Damage(call.tp.Opponent(), damage, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_ATTACK_ALL, 1, RESETS_STANDARD_PHASE_END);
  FieldEffect(c, LOCATION_MZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(in_battle)
      // Only the monster still in the battle: one that left and came back is a new card.
      .SetTarget([](Effect e, Card m) {
        return m == e.GetHandler().GetBattleTarget() && m.IsRelateToBattle();
      })
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
  Watcher(c, EVENT_BATTLE_DESTROYING)
      .SetCondition(aux::bdcon)
      .SetOperation(damop)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIC_FUTURE}};
}

}  // namespace c12508268
