// Equip only to 86188410. It gains 500 ATK. When the equipped monster is destroyed by a card effect
// and sent to the Graveyard: destroy all Spells and Traps on the field, and inflict 100 damage to
// your opponent for each card destroyed.
#include "card_script.h"

namespace c29612557 {

constexpr Passcode id = 29612557;
constexpr Passcode kWearer = 86188410;

static bool descon(const Call& call) {
  Card c = call.Handler();
  Card ec = c.GetPreviousEquipTarget();
  return c.IsReason(REASON_LOST_TARGET) && ec && ec.IsLocation(LOCATION_GRAVE) &&
         (ec.GetReason() & (REASON_DESTROY | REASON_EFFECT)) == (REASON_DESTROY | REASON_EFFECT);
}

static Query spells_and_traps() { return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Group cards = Duel::GetMatchingGroup(spells_and_traps());
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(cards));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), cards.size() * 100));
  return true;
}

static void desop(const Call& call) {
  int destroyed = Duel::Destroy(Duel::GetMatchingGroup(spells_and_traps()), REASON_EFFECT);
  Duel::Damage(call.Opponent(), destroyed * 100, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card m) { return m.IsCode(kWearer); });
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kWearer}}; }

}  // namespace c29612557
