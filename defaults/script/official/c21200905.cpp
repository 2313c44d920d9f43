// 2 Plant monsters. While you have more Life Points than your opponent, this card and the Plants it
// points to cannot be destroyed by battle. Once per turn: Tribute 1 monster this card points to;
// Special Summon 1 Plant from your Deck in Defense Position. Once per turn, when you gain Life
// Points: add 1 Plant from your Deck to your hand.
#include "card_script.h"
#include "families/aroma.h"

namespace c21200905 {

constexpr Passcode id = 21200905;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool indcon(Effect e) { return aroma::Leads(e.GetHandlerPlayer()); }

static bool indtg(Effect e, Card c) {
  Card link = e.GetHandler();
  return c == link || (aroma::IsPlant(c) && link.GetLinkedGroup().IsContains(c));
}

static bool spcost(const Call& call) {
  Card link = call.Handler();
  TributeOptions tributes = {
      .filter = [link](Card c) { return link.GetLinkedGroup().IsContains(c); }};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes), REASON_COST);
  return true;
}

static Query plants(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where(aroma::IsPlant)
      .Where(&Card::IsMonster)
      .Where(step::Summonable(call, kInDefense));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::IsExistingMatchingCard(plants(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, plants(call));
  if (tc) Duel::SpecialSummon(tc, call.tp, kInDefense);
}

static bool gained(const Call& call) { return call.ep == call.tp; }

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return aroma::IsPlant(c) && c.IsAbleToHand();
  }));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_PLANT), .min = 2, .max = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetValue(1)
      .SetCondition(indcon)
      .SetTarget(indtg)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_RECOVER)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCondition(gained)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21200905
