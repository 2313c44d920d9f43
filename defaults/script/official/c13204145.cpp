// Reveal 2 Flip monsters with different names from your Deck: your opponent's random pick of them
// is Special Summoned face-down to their field, and the other is added to your hand; then you can
// Special Summon 1 Mimighoul monster from your hand. If your opponent Special Summons a monster
// while this card is in your Graveyard: you can banish it, then target 1 face-down monster your
// opponent controls; turn it face-up. You can only use 1 effect of this card's name per turn, and
// only once that turn.
#include "families/mimighoul.h"

namespace c13204145 {

constexpr Passcode id = 13204145;

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where([call](Card c) {
    return c.IsType(TYPE_FLIP) && !c.IsPublic() && c.IsAbleToHand() &&
           mimighoul::CanSummonToOpponent(call.e, call.tp, c);
  }));
}

static const Pick& pair_pick() {
  static const Pick pick = {.min = 2, .max = 2, .check = aux::dncheck, .hint = HINTMSG_SELECT};
  return pick;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return mimighoul::OpponentHasRoom(call.tp) &&
           aux::CanSelectGroup(candidates(call), pair_pick());
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  if (!mimighoul::OpponentHasRoom(call.tp)) return;
  Group pair = aux::SelectUnselectGroup(call.tp, candidates(call), pair_pick());
  if (pair.size() != 2) return;
  Duel::ConfirmCards(call.Opponent(), pair);
  Card placed = pair.RandomSelect(call.Opponent(), 1).GetFirst();
  if (!mimighoul::SummonToOpponent(call.tp, placed)) return;
  Card other = pair.Filter([placed](Card c) { return c != placed; }).GetFirst();
  if (Duel::SendtoHand(other, REASON_EFFECT) == 0 || !other.IsLocation(LOCATION_HAND)) return;
  Duel::ConfirmCards(call.Opponent(), other);
  Duel::ShuffleHand(call.tp);
  if (!step::HasRoom(call.tp)) return;
  Query summonable =
      Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
        return mimighoul::Is(c) && c.IsMonster() && summonable(c);
      });
  if (!Duel::IsExistingMatchingCard(summonable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable);
  if (!monster) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(monster, call.tp);
}

static bool poscon(const Call& call) {
  return call.eg.IsExists([opp = call.Opponent()](Card c) { return c.IsSummonPlayer(opp); });
}

static bool postg(const Call& call) {
  Query facedown = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFacedown() && c.IsCanChangePosition();
  });
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, facedown);
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) mimighoul::TurnFaceup(call.tp, tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(poscon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIMIGHOUL}};
}

}  // namespace c13204145
