// 1 monster with 2500 or more ATK + 1 face-down Defense Position monster with 2500 or less DEF. You
// can Special Summon it only once per turn. In the Graveyard, Tribute an Attack Position monster
// and a face-down Defense Position one: Special Summon it. In Attack Position it gains the highest
// original ATK among the opponent's monsters; in Defense Position it cannot be destroyed by battle
// or effects.
#include "card_script.h"

namespace c10796448 {

constexpr Passcode id = 10796448;

static bool is_set(Card c) { return c.IsPosition(POS_FACEDOWN_DEFENSE); }

static bool matfilter(Card c) {
  return is_set(c) && c.IsLocation(LOCATION_MZONE) && c.IsDefenseBelow(2500);
}

static bool spcost(const Call& call) {
  auto check = [tp = call.tp](const Group& g) {
    return Duel::GetMZoneCount(tp, g) > 0 && g.FilterCount(&Card::IsAttackPos) == 1 &&
           g.FilterCount(is_set) == 1;
  };
  TributeOptions tributes = {.min = 2, .check = check};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes), REASON_COST);
  return true;
}

static int atkval(Effect e) {
  Query monsters = Opposing(e.GetHandlerPlayer(), LOCATION_MZONE).Where(&Card::IsFaceup);
  return Duel::GetMatchingGroup(monsters).GetMaxGroup(&Card::GetBaseAttack).value;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.SetSPSummonOnce(id);
  Fusion::AddProcMix(c, {[](Card m) { return m.IsAttackAbove(2500); }, matfilter});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(spcost)
      .Does(action::SummonSelfIntoFreedZone())
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsAttackPos(); })
      .SetValue(atkval)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsDefensePos(); })
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c10796448
