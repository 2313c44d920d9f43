// 2+ WATER monsters. While this card is in an Extra Monster Zone, your opponent's monsters can
// target only this card for attacks. Once per turn: you can target 1 face-up WATER monster you
// control and 1 card your opponent controls; return them to the hand. Once per turn, when a
// Spell/Trap effect is activated on the field during your opponent's turn: you can Special Summon
// 1 Marincess monster equipped to this card, and if you do, negate that effect.
#include "families/marincess.h"

namespace c20934852 {

constexpr Passcode id = 20934852;

static bool others(Effect e, Card c) { return c != e.GetHandler(); }

static Group candidates(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Duel::GetMatchingGroup(Places(tp, LOCATION_MZONE, LOCATION_ONFIELD).Where([e, tp](Card c) {
    if (!c.IsAbleToHand() || !c.IsCanBeEffectTarget(e)) return false;
    return !c.IsControler(tp) || (c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER));
  }));
}

static Pick pair_pick(Player tp) {
  return {.min = 2,
          .check =
              [tp](const Group& g) {
                return g.Filter([tp](Card c) { return c.IsControler(tp); }).size() == 1;
              },
          .kind = [tp](Card c) { return c.IsControler(tp) ? 0 : 1; },
          .hint = HINTMSG_RTOHAND};
}

static bool thtg(const Call& call) {
  if (call.chkc) return false;
  Group pool = candidates(call);
  if (call.IsProbe()) return aux::CanSelectGroup(pool, pair_pick(call.tp));
  Group targets = aux::SelectUnselectGroup(call.tp, pool, pair_pick(call.tp));
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(targets));
  return true;
}

static bool negcon(const Call& call) {
  return !Duel::IsTurnPlayer(call.tp) && call.re.IsSpellTrapEffect() &&
         Duel::IsChainDisablable(call.ev) &&
         (Duel::GetChainInfo(call.ev).triggering.location & LOCATION_ONFIELD);
}

static Group equipped(const Call& call) {
  return call.Handler().GetEquipGroup().Filter([summonable = step::Summonable(call)](Card c) {
    return marincess::Is(c) && c.IsOriginalType(TYPE_MONSTER) && summonable(c);
  });
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && !equipped(call).empty();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_SZONE));
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, equipped(call));
  if (monster && Duel::SpecialSummon(monster, call.tp) > 0) Duel::NegateEffect(call.ev);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_WATER), .min = 2});

  FieldEffect(c, LOCATION_EMZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(others)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MARINCESS}};
}

}  // namespace c20934852
