// Send 1 Atlantean monster with another name from your Deck to the Graveyard: add 1 Atlantean card
// with another name from your Deck to your hand. If this card is sent to the Graveyard as the cost
// of a WATER monster's effect: target 1 Atlantean monster with another name in your Graveyard;
// Special Summon it. Each once per turn.
#include "families/atlantean.h"

namespace c21565445 {

constexpr Passcode id = 21565445;

static bool thfilter(Card c) { return atlantean::IsMember(c) && !c.IsCode(id) && c.IsAbleToHand(); }

static Query searchable(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(thfilter); }

static bool tgfilter(Card c, const Call& call) {
  return atlantean::IsMember(c) && c.IsMonster() && !c.IsCode(id) && c.IsAbleToGraveAsCost() &&
         Duel::IsExistingMatchingCard(searchable(call).Except(c));
}

static bool thcost(const Call& call) {
  Query sent = Own(call.tp, LOCATION_DECK).Where([call](Card c) { return tgfilter(c, call); });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent);
  Duel::SendtoGrave(step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent), REASON_COST);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) { step::AddToHand(call.tp, searchable(call)); }

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_COST) && call.re && call.re.IsActivated() && call.re.IsMonsterEffect() &&
         call.re.GetHandler().IsAttribute(ATTRIBUTE_WATER);
}

static bool sptg(const Call& call) {
  auto revivable = [](Card c) { return atlantean::IsMember(c) && !c.IsCode(id); };
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(revivable).Where(step::Summonable(call));
  if (call.IsProbe()) return !call.chkc || monsters.Matches(call.chkc);
  // The summon of what was targeted is declared as one card, also when nothing could be.
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, monsters);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = target, .count = 1});
  return true;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonTarget(call); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ATLANTEAN}};
}

}  // namespace c21565445
