// Once per turn: you can discard 1 Spell/Trap; Special Summon 1 Level 2 Angelechy monster from
// your Extra Deck, then place 1 other Angelechy monster from your Extra Deck face-up in your Spell
// & Trap Zone as a Continuous Spell. Once per chain, if an Angelechy Monster Card you control is
// destroyed by battle or card effect: you can return 1 face-up Angelechy Monster Card you own from
// your Spell & Trap Zone to the Extra Deck, then you can Special Summon it.
#include "card_script.h"
#include "families/angelechy.h"

namespace c17782288 {

constexpr Passcode id = 17782288;

static bool plfilter(Card c) { return c.IsSetCard(SET_ANGELECHY) && !c.IsForbidden(); }

static bool spfilter(Card c, Effect e, Player tp) {
  return c.IsLevel(2) && c.IsSetCard(SET_ANGELECHY) &&
         Duel::GetLocationCountFromEx(tp, {}, c) > 0 && c.IsCanBeSpecialSummoned(e, tp) &&
         Duel::IsExistingMatchingCard(Own(tp, LOCATION_EXTRA).Where(plfilter).Except(c));
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card c) {
    return spfilter(c, e, tp);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(summonable(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0 ||
      Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return;
  }
  Card placed =
      step::SelectOne(call.tp, HINTMSG_TOFIELD, Own(call.tp, LOCATION_EXTRA).Where(plfilter));
  if (placed) angelechy::PlaceAsContinuousSpell(call.Handler(), call.tp, placed);
}

static bool tdcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousSetCard(SET_ANGELECHY) && c.IsMonsterCard() && c.IsPreviousControler(tp) &&
           c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
           c.IsReason(REASON_BATTLE | REASON_EFFECT);
  });
}

static Query returnable(Player tp) {
  return Own(tp, LOCATION_STZONE).Where([tp](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_ANGELECHY) && c.IsMonsterCard() && c.IsOwner(tp) &&
           c.IsAbleToExtra();
  });
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, call.tp, LOCATION_STZONE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void tdop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, returnable(call.tp));
  if (!card) return;
  Duel::HintSelection(card);
  if (Duel::SendtoDeck(card, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 ||
      !card.IsLocation(LOCATION_EXTRA) || Duel::GetLocationCountFromEx(call.tp, {}, card) <= 0 ||
      !card.IsCanBeSpecialSummoned(call.e, call.tp) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::BreakEffect();
  Duel::SpecialSummon(card, call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(Cost::Discard(&Card::IsSpellTrap))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ANGELECHY}};
}

}  // namespace c17782288
