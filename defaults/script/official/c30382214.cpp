// While you control a face-up Level 2 or lower Flower Cardian monster: you can Special Summon this
// card from your hand; for the rest of this turn you can Normal or Special Summon only Flower
// Cardian monsters. Once per turn: you can Tribute 1 Flower Cardian monster; draw 1 card and show
// it; if it is a Flower Cardian monster, you can add 1 Flower Cardian monster of another name from
// your Deck to your hand or Special Summon it, otherwise send the drawn card to the Graveyard.
#include "families/flower_cardian.h"

namespace c30382214 {

constexpr Passcode id = 30382214;

static bool drcost(const Call& call) {
  return aux::PayWithTributes(call, {.filter = flower_cardian::IsMember});
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void drop(const Call& call) {
  Effect e = call.e;
  flower_cardian::DrawAndJudge([e](Player player, Card) {
    bool room = step::HasRoom(player);
    auto summonable = [e, player, room](Card c) {
      return room && c.IsCanBeSpecialSummoned(e, player);
    };
    Group pool = Duel::GetMatchingGroup(Own(player, LOCATION_DECK).Where([summonable](Card c) {
      return flower_cardian::IsMonster(c) && !c.IsCode(id) && (c.IsAbleToHand() || summonable(c));
    }));
    if (pool.empty() || !Duel::SelectYesNo(player, aux::Stringid(id, 3))) return;
    Card chosen = step::SelectOne(player, HINTMSG_SPSUMMON, pool);
    Duel::BreakEffect();
    aux::ToHandOrElse(chosen, player,
                      {.possible = summonable,
                       .action = [player](Card c) { Duel::SpecialSummon(c, player); },
                       .description = aux::Stringid(id, 4)});
  });
}

static void initial_effect(Card c) {
  flower_cardian::AddSelfSummon(c, id, 2);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON |
                   CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCost(drcost)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FLOWER_CARDIAN}};
}

}  // namespace c30382214
