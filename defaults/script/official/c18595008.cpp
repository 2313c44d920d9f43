// If you control a face-up Predaplant or Starving Venom monster: you can Special Summon this card
// from your hand, then you can add 1 CARD_POLYMERIZATION from your Deck to your hand. You can
// target 1 face-up monster on the field that is not DARK; it becomes DARK until the end of this
// turn. If this card is Special Summoned from the Graveyard: you can draw 1 card. You can only use
// each effect of this card's name once per turn.
#include "families/predaplant.h"

namespace c18595008 {

constexpr Passcode id = 18595008;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard({SET_PREDAPLANT, SET_STARVING_VENOM});
  }));
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return step::HasRoom(call.tp) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = c, .count = 1, .player = call.tp, .param = LOCATION_HAND});
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  Query polymerization = Own(call.tp, LOCATION_DECK).Where([](Card t) {
    return t.IsCode(CARD_POLYMERIZATION) && t.IsAbleToHand();
  });
  if (!Duel::IsExistingMatchingCard(polymerization) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, polymerization);
  if (!card) return;
  Duel::BreakEffect();
  step::AddToHand(call.tp, card);
}

static bool attrtg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttributeExcept(ATTRIBUTE_DARK);
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_TARGET, monsters);
  return true;
}

static void attrop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_DARK, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool drcon(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_GRAVE); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, {id, 0})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(attrtg)
      .SetOperation(attrop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(drcon)
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_POLYMERIZATION},
          .listed_series = {SET_PREDAPLANT, SET_STARVING_VENOM}};
}

}  // namespace c18595008
