// Cannot be Special Summoned. Only WIND monsters can be Tributed for its Tribute Summon. Once per
// turn, during each End Phase: each player with fewer than 2 Spells and Traps on their field takes
// 500 damage for each card fewer than 2.
#include "card_script.h"

namespace c14989021 {

constexpr Passcode id = 14989021;

static bool tributelimit(Effect, Card tribute) { return !tribute.IsAttribute(ATTRIBUTE_WIND); }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(PLAYER_ALL, 0));
  return true;
}

static void burn(Player p) {
  int count = Duel::GetMatchingGroupCount(Own(p, LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
  if (count < 2) Duel::Damage(p, 1000 - 500 * count, REASON_EFFECT);
}

static void damop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  burn(call.tp);
  burn(call.Opponent());
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SingleEffect(c, EFFECT_TRIBUTE_LIMIT).SetValue(tributelimit).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14989021
