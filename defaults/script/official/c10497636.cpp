// Cannot be destroyed by your opponent's card effects. When this card declares an attack on a
// face-up monster, or is attacked: you can negate that monster's effects until the end of this
// turn, and for the rest of this turn negate the effects of monsters with its original name. Once
// per turn, during the Battle Phase, if an EARTH Warrior monster you controlled battled this turn:
// this card can make a second attack on monsters this turn, and War Rock monsters you control gain
// 200 ATK until the end of your opponent's turn.
#include "families/war_rock.h"

namespace c10497636 {

constexpr Passcode id = 10497636;

static bool same_name(Card c, Passcode code) {
  std::vector<Passcode> codes = c.GetOriginalCodesRule();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

static bool negtg(const Call& call) {
  Card c = call.Handler();
  Card target = Duel::GetAttackTarget();
  if (call.IsProbe()) {
    bool faces = (Duel::GetAttacker() == c && target && target.IsFaceup()) || target == c;
    return faces && !c.IsStatus(STATUS_CHAINING);
  }
  // The battle still names a monster that an earlier link's cost took away; that one is not
  // targeted, and the link stops.
  Card other = c.GetBattleTarget();
  if (other && other.IsRelateToBattle()) Duel::SetTargetCard(other);
  return true;
}

static void negop(const Call& call) {
  Card monster = step::FaceupTarget(call);
  if (!monster || monster.IsImmuneToEffect(call.e)) {
    return;
  }
  Card c = call.Handler();
  step::Give(c, monster, EFFECT_DISABLE, {}, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, monster, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  Duel::AdjustInstantly(c);
  if (monster.IsImmuneToEffect(call.e)) return;

  Passcode code = monster.GetOriginalCodeRule();
  FieldEffect(c, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget([](Effect e, Card other) { return same_name(other, e.GetLabel<Passcode>()); })
      .SetLabel(code)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  DuelWatcher(c, EVENT_CHAIN_SOLVING)
      .SetCondition([](const Call& solving) {
        return solving.re.IsMonsterEffect() &&
               same_name(solving.re.GetHandler(), solving.e.GetLabel<Passcode>());
      })
      .SetOperation([](const Call& solving) {
        Duel::Hint(HINT_CARD, PLAYER_0, id);
        Duel::NegateEffect(solving.ev);
      })
      .SetLabel(code)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void second_attack(Card c) {
  Effect extra = SingleEffect(c, EFFECT_EXTRA_ATTACK_MONSTER)
                     .WhileIn(LOCATION_MZONE)
                     .SetValue(1)
                     .SetReset(RESETS_STANDARD_DISABLE_PHASE_END);
  c.RegisterEffect(extra, true);
}

static void initial_effect(Card c) {
  war_rock::AddBattledWatcher(c, id);

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::indoval)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  war_rock::CreateBoost(c, id, second_attack)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WAR_ROCK}};
}

}  // namespace c10497636
