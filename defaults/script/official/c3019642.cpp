// When this card is Normal Summoned: target 1 Level 3 or lower Dragon monster in your Graveyard;
// equip it to this card. It gains ATK equal to the equipped monster's printed ATK. If this card
// would be destroyed by battle, destroy that Equip Card instead. If this card destroys an
// opponent's monster by battle: inflict 300 damage to your opponent.
#include "card_script.h"

namespace c3019642 {

constexpr Passcode id = 3019642;

static bool eqfilter(Card c) { return c.IsLevelBelow(3) && c.IsRace(RACE_DRAGON); }

static bool accepts(Card ec, Card, Player tp) { return ec.IsControler(tp) && eqfilter(ec); }

static bool by_battle(Effect, Effect, Reason reason, Player) {
  return (reason & REASON_BATTLE) != REASON_NONE;
}

static void equipop(Card c, Effect e, Player tp, Card tc) {
  int attack = std::max(tc.GetTextAttack(), 0);
  if (!c.EquipByEffectAndLimitRegister(e, tp, tc)) return;
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_OWNER_RELATE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(attack)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
  EquipEffect(c, EFFECT_DESTROY_SUBSTITUTE)
      .SetValue(by_battle)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  constexpr Cyberdark::Mode mode = {.targets = true, .mandatory = true};
  Effect equip = ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetTarget(Cyberdark::EquipTarget(eqfilter, mode))
                     .SetOperation(Cyberdark::EquipOperation(eqfilter, equipop, mode))
                     .Register();
  aux::AddEREquipLimit(c, equip, {.accepts = accepts, .equip = equipop});

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DamageOpponent(300))
      .SetCondition(aux::bdocon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c3019642
