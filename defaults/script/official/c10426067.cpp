// If this card is Normal or Special Summoned: you can Special Summon 1 Darklord monster from your
// Deck in Defense Position, except a card of this name; you cannot Special Summon monsters for the
// rest of this turn, except Fairy monsters. You can banish this card from your Graveyard, then
// target 1 Darklord card or Forbidden Quick-Play Spell in your Graveyard, except this card, while
// you control a DARK Fairy Fusion monster: add it to your hand. Each once per turn.
#include "card_script.h"

namespace c10426067 {

constexpr Passcode id = 10426067;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query recruits(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_DARKLORD) && !c.IsCode(id);
  });
}

static bool sptg(const Call& call) {
  return step::FindToSummon(call, recruits(call.tp).Where(step::Summonable(call, kInDefense)),
                            PLAYER_0);
}

static void spop(const Call& call) {
  if (step::HasRoom(call.tp)) step::SummonOne(call, recruits(call.tp), kInDefense);
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_FAIRY); }, aux::Stringid(id, 2),
      EFFECT_FLAG_CLIENT_HINT);
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalRace(RACE_FAIRY); });
}

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_FAIRY) &&
           c.IsFusionMonster();
  }));
}

static bool thfilter(Card c) {
  return c.IsAbleToHand() &&
         (c.IsSetCard(SET_DARKLORD) || (c.IsSetCard(SET_FORBIDDEN) && c.IsQuickPlaySpell()));
}

static bool thtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where(thfilter).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, cards);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DARKLORD, SET_FORBIDDEN}};
}

}  // namespace c10426067
