// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by Tributing up to 7
// monsters whose ATK and DEF total 10000 or more. Summoned this way, its ATK and DEF become 10000.
#include "card_script.h"

namespace c10000 {

constexpr Passcode id = 10000;

static Pick tributes(Player tp) {
  GroupCheck rescon = [leaves_zone = aux::ChkfMMZ(tp)](const Group& g) {
    return leaves_zone(g).ok && g.GetSum(&Card::GetAttack) + g.GetSum(&Card::GetDefense) >= 10000;
  };
  return {.min = 1, .max = 7, .check = rescon, .hint = HINTMSG_RELEASE, .finish = rescon};
}

static bool spcon(Effect, Card c) {
  Player tp = c.GetControler();
  return aux::CanSelectGroup(Duel::GetReleaseGroup(tp), tributes(tp));
}

static void spop(const Call& call) {
  Group pool = Duel::GetReleaseGroup(call.tp);
  Duel::Release(aux::SelectUnselectGroup(call.tp, pool, tributes(call.tp)), REASON_COST);
}

static bool atkcon(Effect e) { return e.GetHandler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1; }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetValue(1)
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_SET_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(10000)
      .RegisterWithClones({EFFECT_SET_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10000
