// Once while on the field: target any number of your banished Fish, Aqua and Sea Serpent monsters;
// equip them to this card. While it has such an Equip Card this card gains 1000 ATK, and if it
// would be destroyed you can destroy one of them instead.
#include "card_script.h"

namespace c22842214 {

// Ties three effects together through a flag. An ignition effect equips banished monsters and
// marks them under this card's passcode; the ATK gain and the destruction substitute then find
// their cards by that mark. Free zones are counted both at targeting and at resolution, because
// the number can change in between.
constexpr Passcode id = 22842214;
constexpr Race kSeaRaces = RACE_FISH | RACE_AQUA | RACE_SEASERPENT;
static bool eqfilter(Card c) { return c.IsFaceup() && c.IsRace(kSeaRaces) && !c.IsForbidden(); }

static bool eqtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_REMOVED).Where(eqfilter);
  int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  // With no free zone the activation is refused, as the maximum passed below would be 0; a chkc
  // call skips this test.
  if (call.IsProbe() && !call.chkc && zones <= 0) return false;
  return step::TargetAndDeclare(call, CATEGORY_EQUIP, HINTMSG_EQUIP, monsters, 1, zones);
}

static bool eqval(Card ec, Card, Player tp) { return ec.IsRace(kSeaRaces) && ec.IsControler(tp); }

// The flag and equip limit are added after Duel::Equip succeeds, so a failed equip never counts in
// own_equips. With as_step true, the caller must finish with Duel::EquipComplete.
static void equip_one(Card c, Effect e, Player tp, Card tc, bool as_step) {
  if (!Duel::Equip(tp, tc, c, {.face_up = false, .step = as_step})) return;
  tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  step::Give(c, tc, EFFECT_EQUIP_LIMIT, Card::EquipByEffectLimit, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_OWNER_RELATE)
      .SetLabelObject(e.GetLabelObject<Effect>());
}

static void equipop(Card c, Effect e, Player tp, Card tc) {
  equip_one(c, e, tp, tc, /*as_step=*/false);
}

static void eqop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  Group picked;
  if (step::FaceupSelf(call) && zones > 0) {
    // With 4 targets and 2 zones left, the player picks 2 and the other 2 go to the Graveyard
    // below. If this card is no longer valid, picked stays empty and every remaining target goes
    // there.
    picked =
        zones >= targets.size() ? targets : step::Select(call.tp, HINTMSG_EQUIP, targets, zones);
  }
  for (Card tc : picked) equip_one(call.Handler(), call.e, call.tp, tc, /*as_step=*/true);
  Duel::EquipComplete();
  Duel::SendtoGrave(targets - picked, REASON_RULE);
}

static Query own_equips(Card c) {
  // Both sides are searched, whoever controls the equip. The flag rules out ordinary equips, the
  // card target those attached to another monster.
  return Both(LOCATION_SZONE).Where([c](Card equip) {
    return equip.HasFlagEffect(id) && equip.IsHasCardTarget(c);
  });
}

static bool desreptg(const Call& call) {
  Card c = call.Handler();
  Query substitutes = own_equips(c).Where([e = call.e](Card equip) {
    return equip.IsDestructable(e) && !equip.IsStatus(STATUS_DESTROY_CONFIRMED);
  });
  if (call.IsProbe()) {
    // A destruction that is itself a replacement cannot be replaced again.
    return !c.IsReason(REASON_REPLACE) && Duel::IsExistingMatchingCard(substitutes);
  }
  return step::PickSubstitute(call, substitutes);
}

static bool atcon(Effect e) { return Duel::IsExistingMatchingCard(own_equips(e.GetHandler())); }

static void initial_effect(Card c) {
  Effect equip = Ignition(c, LOCATION_MZONE)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_NO_TURN_RESET | EFFECT_FLAG_CARD_TARGET)
                     .SetCountLimit(1)
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.accepts = eqval, .equip = equipop});

  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(desreptg)
      .SetOperation(step::DestroySubstitute)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atcon)
      .SetValue(1000)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22842214
