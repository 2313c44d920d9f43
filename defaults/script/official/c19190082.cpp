// Once per turn, you can target 1 Fairy monster you control; equip this card to it, or unequip it
// and Special Summon it. Each time the equipped monster declares an attack: it gains 500 ATK.
#include "card_script.h"

namespace c19190082 {

constexpr Passcode id = 19190082;

static bool atkcon(const Call& call) {
  Card monster = call.Handler().GetEquipTarget();
  return monster && Duel::GetAttacker() == monster;
}

static void atkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card monster = call.Handler().GetEquipTarget();
  if (!monster || !monster.IsFaceup()) return;
  step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, 500);
}

static void initial_effect(Card c) {
  aux::AddUnionProcedure(c, [](Card monster) { return monster.IsRace(RACE_FAIRY); });

  OptionalTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19190082
