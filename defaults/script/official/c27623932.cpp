// If you control TOKEN_ADVENTURER: target 1 of your monsters equipped with a card that lists it;
// destroy all of the opponent's face-up monsters with no more ATK than the target. Then you can
// equip 1 of your monsters with an Equip Spell that lists the token, from your hand or Graveyard.
// You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c27623932 {

constexpr Passcode id = 27623932;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsCode(TOKEN_ADVENTURER); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(cfilter));
}

static bool lists_token(Card c) { return c.ListsCode(TOKEN_ADVENTURER); }

static Group victims(Player tp, Card champion) {
  auto no_stronger = [atk = champion.GetAttack()](Card c) {
    return c.IsFaceup() && c.IsAttackBelow(atk);
  };
  return Duel::GetMatchingGroup(Opposing(tp, LOCATION_MZONE).Where(no_stronger));
}

static bool target(const Call& call) {
  Query champions = Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && c.GetEquipGroup().IsExists(lists_token) && !victims(tp, c).empty();
  });
  if (call.IsProbe()) return step::CanTarget(call, champions);
  Card tc = step::Target(call.tp, HINTMSG_TARGET, champions).GetFirst();
  OperationInfo destruction = TheCards(victims(call.tp, tc), call.Opponent());
  destruction.param = LOCATION_MZONE;
  Duel::SetOperationInfo(CATEGORY_DESTROY, destruction);
  Duel::SetPossibleOperationInfo(CATEGORY_EQUIP,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static Query bearers(Player tp, Card equip) {
  return Own(tp, LOCATION_MZONE).Where([equip](Card c) {
    return c.IsFaceup() && equip.CheckEquipTarget(c);
  });
}

static void offer_equip(Player tp) {
  auto eqfilter = [tp](Card c) {
    return c.IsEquipSpell() && lists_token(c) && c.CheckUniqueOnField(tp) && !c.IsForbidden() &&
           Duel::IsExistingMatchingCard(bearers(tp, c));
  };
  Query equips = Own(tp, LOCATION_HAND | LOCATION_GRAVE).Where(aux::NecroValleyFilter(eqfilter));
  if (Duel::GetLocationCount(tp, LOCATION_SZONE) <= 0 || !Duel::IsExistingMatchingCard(equips) ||
      !Duel::SelectYesNo(tp, aux::Stringid(id, 1))) {
    return;
  }
  Card equip = step::SelectOne(tp, HINTMSG_EQUIP, equips);
  if (!equip) return;
  Card monster = step::SelectOne(tp, HINTMSG_EQUIP, bearers(tp, equip));
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::BreakEffect();
  Duel::Equip(tp, equip, monster);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && Duel::Destroy(victims(call.tp, tc), REASON_EFFECT) > 0) offer_equip(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_ADVENTURER}};
}

}  // namespace c27623932
