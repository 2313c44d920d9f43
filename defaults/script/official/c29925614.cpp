// You can discard 1 other LIGHT or DARK card; Special Summon this card from your hand. You can
// target 1 monster in either Graveyard; equip it to this card, and this card's name becomes that
// monster's until the End Phase. Then, if it is LIGHT or DARK, you can Special Summon 1 DARK
// Allure Queen monster from your Deck or Graveyard. You can use each effect of this card's name
// once per turn.
#include "card_script.h"
#include "families/allure_queen.h"

namespace c29925614 {

constexpr Passcode id = 29925614;

static bool spcostfilter(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK); }

static Query graveyard_monsters() { return Both(LOCATION_GRAVE).Where(&Card::IsMonsterCard); }

static bool eqtg(const Call& call) {
  if (call.chkc) return graveyard_monsters().Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingTarget(graveyard_monsters());
  }
  Group target = step::Target(call.tp, HINTMSG_EQUIP, graveyard_monsters());
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(target, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static bool eqval(Card other, Card, Player) { return other.IsMonsterCard(); }

static bool equipop(Card c, Effect e, Player tp, Card other) {
  return c.EquipByEffectAndLimitRegister(e, tp, other, id);
}

static bool spfilter(Card c, Effect e, Player tp) {
  return c.IsAttribute(ATTRIBUTE_DARK) && c.IsSetCard(SET_ALLURE_QUEEN) &&
         c.IsCanBeSpecialSummoned(e, tp);
}

static void eqop(const Call& call) {
  Card c = call.Handler();
  Card target = step::RelatedTarget(call);
  if (!target || !c.IsRelateToEffect(call.e) || c.IsFacedown() ||
      !equipop(c, call.e, call.tp, target)) {
    return;
  }
  Passcode code = target.GetCode();
  bool light_or_dark = target.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK);
  if (c.GetCode() != code) {
    step::Give(c, c, EFFECT_CHANGE_CODE, code, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
    Duel::AdjustInstantly(c);
  }
  if (!light_or_dark || !step::HasRoom(call.tp)) return;
  Query queens = Own(call.tp, LOCATION_DECK | LOCATION_GRAVE)
                     .Where(aux::NecroValleyFilter(
                         [e = call.e, tp = call.tp](Card m) { return spfilter(m, e, tp); }));
  if (!Duel::IsExistingMatchingCard(queens) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card queen = step::SelectOne(call.tp, HINTMSG_SPSUMMON, queens);
  if (!queen) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(queen, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther(spcostfilter))
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();

  Effect equip = Ignition(c, LOCATION_MZONE)
                     .SetDescription(aux::Stringid(id, 1))
                     .SetCategory(CATEGORY_EQUIP | CATEGORY_SPECIAL_SUMMON)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCountLimit(1, {id, 1})
                     .SetTarget(eqtg)
                     .SetOperation(eqop);
  allure_queen::RegisterEquipVersions(c, equip, {}, {.accepts = eqval, .equip = equipop});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALLURE_QUEEN}};
}

}  // namespace c29925614
