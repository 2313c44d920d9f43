// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by banishing 2
// Batteryman cards from your field or Graveyard. Once per turn: you can banish 1 Thunder monster
// from your field or Graveyard, then target 1 monster and 1 other Spell or Trap on the field;
// destroy them.
#include "families/batteryman.h"

namespace c19441018 {

constexpr Passcode id = 19441018;

static bool payment(Card c) {
  return batteryman::IsMember(c) && aux::SpElimFilter(c, {.faceup = true});
}

static bool thunder(Card c) {
  return c.IsMonster() && c.IsRace(RACE_THUNDER) && aux::SpElimFilter(c, {.faceup = true});
}

static Query spelltraps(Card monster) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(monster);
}

static bool destg(const Call& call) {
  if (call.chkc) return false;
  Query monsters =
      Both(LOCATION_MZONE).Where([](Card c) { return Duel::IsExistingTarget(spelltraps(c)); });
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
  Group monster = step::Target(call.tp, HINTMSG_DESTROY, monsters);
  Group spelltrap = step::Target(call.tp, HINTMSG_DESTROY, spelltraps(monster.GetFirst()));
  Group both = monster.Clone();
  both.Merge(spelltrap);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(both));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND,
                price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, payment),
                              {.min = 2, .cancelable = false}))
      .Register();
  c.AddCannotBeSpecialSummoned();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, thunder)))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTERYMAN}};
}

}  // namespace c19441018
