// 2 Level 5 monsters
// Once per turn, you can also Xyz Summon this card by using 1 Rank 3 or 4 Xyz Monster you control
// as material. While this card has material, it cannot be used as material for an Xyz Summon. Once
// per turn: you can detach up to 2 materials from this card; add that many Armored Xyz cards with
// different names from your Deck to your hand. A monster equipped with this card inflicts double
// battle damage to your opponent when it battles a monster.
#include "families/chronomaly.h"
#include "families/xyz_materials.h"

namespace c20145685 {

constexpr Passcode id = 20145685;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsRank({3, 4}) && c.IsType(TYPE_XYZ, as);
}

static Group searchable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where([](Card c) {
    return chronomaly::IsArmoredXyz(c) && c.IsAbleToHand();
  }));
}

static int most(const Call& call) {
  return std::min(2, searchable(call.tp).GetClassCount(&Card::GetCode));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(call.e.GetLabel(), call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  int n = call.e.GetLabel();
  Group pool = searchable(call.tp);
  if (static_cast<int>(pool.size()) < n) return;
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = n, .max = n, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  if (picked.empty()) return;
  step::AddToHand(call.tp, picked);
}

static bool dmgcon(Effect e) {
  Card monster = e.GetHandler().GetEquipTarget();
  return monster && monster.GetBattleTarget();
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5,
                        .count = 2,
                        .max = 2,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = xyz_materials::OncePerTurn(id, EFFECT_FLAG_OATH)});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .SetCondition(xyz_materials::HoldsAtLeast(1))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1, most,
                                    [](const Call& call, const Group& detached) {
                                      call.e.SetLabel(static_cast<int>(detached.size()));
                                    }))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  EquipEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(dmgcon)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, DOUBLE_DAMAGE))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ARMORED_XYZ}};
}

}  // namespace c20145685
