// Cannot be Normal Summoned or Set. You can Special Summon this card from your hand by Tributing
// the monster that it names, once the named card equipped to that monster has counted 4 turns.
#include "card_script.h"

namespace c14141448 {

constexpr Passcode id = 14141448;
constexpr Passcode kEquip = 40240595;
constexpr Passcode kTribute = 58192742;

static bool eqfilter(Card c) { return c.IsCode(kEquip) && c.GetTurnCounter() >= 4; }
static bool rfilter(Card c) { return c.IsCode(kTribute) && c.GetEquipGroup().IsExists(eqfilter); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND, price::Tribute(rfilter)).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kEquip, kTribute}};
}

}  // namespace c14141448
