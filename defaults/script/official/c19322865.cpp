// If this card is Normal or Special Summoned: you can add 1 of the two named cards from your Deck
// or Graveyard to your hand (once per turn by name). While you control a face-up Level 6 or higher
// "Earthbound" monster, you can banish this card from your Graveyard, then target 1 face-up Effect
// monster your opponent controls that was summoned from the Extra Deck; shuffle it into the Deck,
// then your opponent can Special Summon 1 monster with its name from their Extra Deck (once per
// turn by name).
#include "families/earthbound.h"

namespace c19322865 {

constexpr Passcode id = 19322865;
constexpr Passcode kNamed[] = {71089030, 7473735};

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsCode({kNamed[0], kNamed[1]}) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searchable(call));
}

static void thop(const Call& call) {
  Card found =
      step::SelectOne(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, searchable(call)));
  if (!found) return;
  Duel::SendtoHand(found, REASON_EFFECT);
  Duel::ConfirmCards(call.Opponent(), found);
}

static bool tdcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_EARTHBOUND) && c.IsLevelAbove(6);
  }));
}

static Query returnable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EFFECT) && c.IsSummonLocation(LOCATION_EXTRA) &&
           c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  if (!step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returnable(call))) {
    return false;
  }
  if (!call.IsProbe()) {
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                   CardsFrom(1, call.Opponent(), LOCATION_EXTRA));
  }
  return true;
}

static void tdop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  Player them = call.Opponent();
  Passcode code = tc.GetCode();
  Group same =
      Duel::GetMatchingGroup(Own(them, LOCATION_EXTRA).Where([e = call.e, them, code](Card c) {
        return c.IsCode(code) && c.IsCanBeSpecialSummoned(e, them) &&
               Duel::GetLocationCountFromEx(them, {}, c, {.user = them}) > 0;
      }));
  if (same.empty() || !Duel::SelectYesNo(them, aux::Stringid(id, 2))) return;
  Card monster = step::SelectOne(them, HINTMSG_SPSUMMON, same);
  Duel::BreakEffect();
  Duel::SpecialSummon(monster, them);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tdcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {71089030, 7473735},
          .listed_series = {SET_EARTHBOUND}};
}

}  // namespace c19322865
