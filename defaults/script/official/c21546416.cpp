// This card's name becomes 46384672 while it is on the field or in the Graveyard. Once per turn:
// you can send 1 monster from your hand to the Graveyard; send this card to the Graveyard, and if
// you do, Special Summon 1 Level 7 or lower Armed Dragon monster from your hand or Deck. If this
// card is sent to the Graveyard to activate a Dragon monster's effect: you can add 1 Level 5 or
// higher WIND Dragon from your Deck to your hand. You can use each effect of this card's name once
// per turn.
#include "card_script.h"

namespace c21546416 {

constexpr Passcode id = 21546416;
constexpr Passcode kName = 46384672;
constexpr Passcode kTopStage = 73879377;

// Summoned by a card that bears kName, the top stage need not meet its summoning conditions.
static bool candidate(Card c, Effect e, Player tp, bool named) {
  return c.IsMonster() && c.IsSetCard(SET_ARMED_DRAGON) && c.IsLevelBelow(7) &&
         c.IsCanBeSpecialSummoned(e, tp, {.ignore_conditions = named && c.IsCode(kTopStage)});
}

static Query candidates(const Call& call, bool named) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([=](Card c) {
    return candidate(c, call.e, call.tp, named);
  });
}

static bool spcost(const Call& call) {
  bool named = call.Handler().IsCode(kName);
  Query payable = Own(call.tp, LOCATION_HAND).Where([=](Card c) {
    return c.IsMonster() && c.IsAbleToGraveAsCost() &&
           Duel::IsExistingMatchingCard(candidates(call, named).Except(c));
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(payable);
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, payable), REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGrave() && Duel::GetMZoneCount(call.tp, c) > 0;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(c));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  bool named;
  if (c.IsCode(kName) && c.IsFaceup()) {
    named = true;
  } else {
    const CardSnapshot& link = Duel::GetChainInfo(0).triggering;
    named = link.code == kName || link.code2 == kName;
  }
  if (Duel::SendtoGrave(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_GRAVE) ||
      !step::HasRoom(call.tp)) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, named));
  if (!monster) return;
  bool top = monster.IsCode(kTopStage);
  if (Duel::SpecialSummon(monster, call.tp, {.ignore_conditions = named && top}) > 0 && top) {
    monster.CompleteProcedure();
  }
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  Effect re = call.re;
  if (!c.IsReason(REASON_COST) || !re || !re.IsActivated() || !re.IsMonsterEffect()) return false;
  Card rc = re.GetHandler();
  if (rc.IsRelateToEffect(re) && rc.IsFaceup()) return rc.IsRace(RACE_DRAGON);
  return (Duel::GetChainInfo(0).triggering.race & RACE_DRAGON) != RACE_NONE;
}

static bool thfilter(Card c) {
  return c.IsMonster() && c.IsLevelAbove(5) && c.IsAttribute(ATTRIBUTE_WIND) &&
         c.IsRace(RACE_DRAGON);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(kName)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();
}

// The card bears the other card's name on the field and in the Graveyard, so that card's script is
// loaded with this one.
Module Load() {
  Duel::LoadCardScript(kName);
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kName},
          .listed_series = {SET_ARMED_DRAGON},
          .LVnum = 5,
          .LVset = SET_ARMED_DRAGON_THUNDER};
}

}  // namespace c21546416
