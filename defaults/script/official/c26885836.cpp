// If this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// equip that monster to this card. This card gains ATK equal to the original ATK of the monster
// equipped by this effect. This card can have only 1 monster equipped by this effect at a time.
#include "families/heroic.h"

namespace c26885836 {

constexpr Passcode id = 26885836;

static bool holds_one(Card c) {
  return c.GetEquipGroup().IsExists([](Card e) { return e.GetFlagEffect(id) != 0; });
}

static bool free_hand(Effect e) { return !holds_one(e.GetHandler()); }

static bool eqcon(const Call& call) {
  Card destroyed = call.Handler().GetBattleTarget();
  return aux::bdogcon(call) && !destroyed.IsForbidden() && !holds_one(call.Handler()) &&
         step::KeepBattleTarget(call);
}

static bool eqtg(const Call& call) {
  // The monster destroyed is kept as the battle sent it to the Graveyard: one that an earlier
  // link's cost moved on from there since is no longer that monster.
  Card destroyed = step::KeptBattleTarget(call);
  if (call.IsProbe()) return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && destroyed;
  Duel::SetTargetCard(destroyed);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(destroyed));
  return true;
}

static bool equipop(Card c, Effect e, Player tp, Card tc) {
  int attack = std::max(tc.GetBaseAttack(), 0);
  if (!c.EquipByEffectAndLimitRegister(e, tp, tc, id)) return false;
  if (attack > 0) {
    EquipEffect(c, EFFECT_UPDATE_ATTACK)
        .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
        .SetValue(attack)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
  return true;
}

static void eqop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc) equipop(c, call.e, call.tp, tc);
}

static bool accepts(Card other, Card, Player tp) { return other.IsControler(tp.Opponent()); }

static void initial_effect(Card c) {
  Effect equip = OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetCondition(eqcon)
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.condition = free_hand, .accepts = accepts, .equip = equipop});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26885836
