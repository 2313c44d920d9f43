// 2 Level 5 monsters. This card cannot attack directly. Once per turn: you can detach 1 material
// from this card; add 1 Zexal Spell/Trap from your Deck to your hand. You can target 1 Utopia
// monster you control; equip this card from your Monster Zone to it. It gains 3000 ATK. Once per
// turn, when the monster equipped with this card destroys an opponent's monster by battle: you can
// Special Summon any number of ZW cards equipped to that monster.
#include "families/zw.h"

namespace c2896663 {

constexpr Passcode id = 2896663;

static bool is_zexal(Card c) { return c.IsSetCard(SET_ZEXAL) && c.IsSpellTrap(); }

static bool spcon(const Call& call) {
  Card beaten = zw::BeatenByEquippedMonster(call);
  return beaten && beaten.IsMonster();
}

static Query summoned(const Call& call, Card monster) {
  Group equips = monster.GetEquipGroup();
  return Own(call.tp, LOCATION_SZONE).Where([equips, summonable = step::Summonable(call)](Card c) {
    return equips.IsContains(c) && c.IsSetCard(SET_ZW) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Card monster = call.Handler().GetEquipTarget();
    return step::HasRoom(call.tp) && monster &&
           Duel::IsExistingMatchingCard(summoned(call, monster));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_SZONE));
  return true;
}

static void spop(const Call& call) {
  Card monster = call.Handler().GetEquipTarget();
  if (!monster) return;
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones > 1 && step::IsOneAtATime(call.tp)) zones = 1;
  if (zones < 1) return;
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, summoned(call, monster), 1, zones);
  Duel::SpecialSummon(picked, call.tp);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetDescription(aux::SystemString(3207))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::Search(Yours(LOCATION_DECK, is_zexal)))
      .Register();

  zw::AddSelfEquip(c, {.description = aux::Stringid(id, 1),
                       .range = LOCATION_MZONE,
                       .bonus = EFFECT_UPDATE_ATTACK,
                       .amount = 3000});

  Quick(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_ZEXAL, SET_ZW, SET_UTOPIA}};
}

}  // namespace c2896663
