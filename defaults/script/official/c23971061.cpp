// 2 Link Monsters. Gains 300 ATK for each Link Rating of its materials. Unaffected by the effects
// of monsters other than Link Monsters, and cannot be destroyed by battle with them.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c23971061 {

constexpr Passcode id = 23971061;

static void atkop(const Call& call) {
  Card c = call.Handler();
  int gain = 300 * c.GetMaterial().GetSum(&Card::GetLink);
  step::Give(c, c, EFFECT_UPDATE_ATTACK, gain, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool immval(Effect e, Effect te) {
  return te.IsMonsterEffect() && te.GetOwner() != e.GetOwner() && !te.IsActiveType(TYPE_LINK);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_LINK), .min = 2, .max = 2});

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(link_monsters::WasLinkSummoned)
      .SetOperation(atkop)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immval).Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetValue([](Effect, Card opposing) { return !opposing.IsLinkMonster(); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23971061
