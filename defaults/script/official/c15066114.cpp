// You can Normal Summon or Set this card without Tributing; its original ATK becomes 1300 and its
// original DEF 1200. Once per turn, if it was Normal Summoned (Quick Effect): destroy this card,
// and if you do, destroy all monsters in the Main Monster Zones whose ATK is at most the ATK it
// had.
#include "card_script.h"

namespace c15066114 {

constexpr Passcode id = 15066114;

static void ntop(const Call& call) {
  ArrivalEffect(call.c, EFFECT_SET_BASE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(1300).Register();
  ArrivalEffect(call.c, EFFECT_SET_BASE_DEFENSE).WhileIn(LOCATION_MZONE).SetValue(1200).Register();
}

static Group no_stronger_than(int attack) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([attack](Card c) {
    return c.IsFaceup() && c.IsInMainMZone() && c.IsAttackBelow(attack);
  }));
}

static bool destg(const Call& call) {
  Card c = call.Handler();
  Group others = no_stronger_than(c.GetAttack()) - c;
  if (call.IsProbe()) return !others.empty();
  return step::Declare(call, CATEGORY_DESTROY, TheCards(others + c));
}

static void desop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int attack = c.GetAttack();
  if (Duel::Destroy(c, REASON_EFFECT)) Duel::Destroy(no_stronger_than(attack), REASON_EFFECT);
}

static void initial_effect(Card c) {
  NoTributeProcedure(c)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(ntop)
      .RegisterWithClones({EFFECT_SET_PROC});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition([](Effect e) { return e.GetHandler().IsNormalSummoned(); })
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15066114
