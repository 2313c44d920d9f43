// 2 Level 4 Noble Knight monsters. If this card is Xyz Summoned: you can target up to 3 Noble Arms
// cards with different names in your Graveyard; equip them to this card. Once per turn: you can
// detach 1 material from this card; destroy Spells and Traps on the field, up to the number of
// Noble Arms Equip Spells you control.
#include "families/noble_knight.h"

namespace c21223277 {

constexpr Passcode id = 21223277;

static bool faceup_arms_spell(Card c) {
  return c.IsFaceup() && c.IsEquipSpell() && noble_knight::IsArms(c);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_SZONE).Where(faceup_arms_spell)) &&
           Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
  }
  Group all = Duel::GetMatchingGroup(Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = all, .count = 1});
  return true;
}

static void desop(const Call& call) {
  int most = Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_SZONE).Where(faceup_arms_spell));
  if (most == 0) return;
  Group picked = step::Select(call.tp, HINTMSG_DESTROY,
                              Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap), 1, most);
  if (!picked.empty()) Duel::Destroy(picked, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfArchetype(SET_NOBLE_KNIGHT), .level = 4, .count = 2});

  noble_knight::AddXyzEquip(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NOBLE_ARMS, SET_NOBLE_KNIGHT}};
}

}  // namespace c21223277
