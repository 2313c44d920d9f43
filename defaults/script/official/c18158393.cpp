// When a Spell or Trap Card or a monster effect is activated, while you control a face-up Synchro
// monster: negate the activation, then, if you have the Starfrost or a monster with 1500 ATK and
// 2100 DEF face-up on your field or in your Graveyard, you can destroy that card. You can only
// activate this card's name once per turn. During your opponent's turn or yours: you can banish
// this card from your Graveyard, then target up to 3 Mannadium monsters in your Graveyard; shuffle
// them into the Deck. You can only use this effect of this card's name once per turn.
#include "families/mannadium.h"

namespace c18158393 {

constexpr Passcode id = 18158393;

static bool negcon(const Call& call) {
  return (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) || call.re.IsMonsterEffect()) &&
         Duel::IsChainNegatable(call.ev) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsType(TYPE_SYNCHRO);
         }));
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Card rc = call.re.GetHandler();
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  if (rc.IsDestructable() && rc.IsRelateToEffect(call.re)) {
    Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  }
  return true;
}

static void negop(const Call& call) {
  Card rc = call.re.GetHandler();
  if (!Duel::NegateActivation(call.ev) || !rc.IsRelateToEffect(call.re)) return;
  if (!Duel::IsExistingMatchingCard(
          Own(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(mannadium::StandsForStarfrost)) ||
      !rc.IsDestructable() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::BreakEffect();
  Duel::Destroy(rc, REASON_EFFECT);
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return mannadium::Is(c) && c.IsMonster() && c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returned(call), 1, 3);
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (!targets.empty()) Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_END_PHASE)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VISAS_STARFROST},
          .listed_series = {SET_MANNADIUM}};
}

}  // namespace c18158393
