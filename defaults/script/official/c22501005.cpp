// Monsters your opponent controls lose 200 ATK for each different Type among the face-up Ritual
// Beast monsters you control. Once per turn: you can reveal 1 Ritual Beast monster in your hand;
// add 1 Ritual Beast monster with a different Type from your Deck to your hand, then discard 1
// card. Once per turn, if 2 or more monsters are Special Summoned to your field at the same time:
// you can target 1 monster on the field; change its battle position.
#include "families/ritual_beast.h"

namespace c22501005 {

constexpr Passcode id = 22501005;

static int atkval(Effect e, Card) {
  Group beasts = Duel::GetMatchingGroup(ritual_beast::FaceupMonsters(e.GetHandlerPlayer()));
  return -200 * beasts.GetClassCount(&Card::GetRace);
}

static Query searchable(Player tp, Race excluded) {
  return Own(tp, LOCATION_DECK).Where([excluded](Card c) {
    return ritual_beast::IsMonster(c) && c.IsAbleToHand() && c.IsRaceExcept(excluded);
  });
}

static Query revealable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([tp = call.tp](Card c) {
    return ritual_beast::IsMonster(c) && !c.IsPublic() &&
           Duel::IsExistingMatchingCard(searchable(tp, c.GetRace()));
  });
}

// The revealed card is also the link's target, so that the search can tell whether it stayed.
static bool thcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(revealable(call));
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call));
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  call.e.SetLabelObject(revealed);
  Duel::SetTargetCard(revealed);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 0, .player = call.tp, .param = 1});
  return true;
}

static void thop(const Call& call) {
  Card revealed = call.e.GetLabelObject<Card>();
  if (!revealed || !revealed.IsRelateToEffect(call.e)) return;
  Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, searchable(call.tp, revealed.GetRace()));
  if (!added || Duel::SendtoHand(added, REASON_EFFECT) == 0 || !added.IsLocation(LOCATION_HAND)) {
    return;
  }
  Duel::ConfirmCards(call.Opponent(), added);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static bool poscon(const Call& call) {
  return call.eg.FilterCount([tp = call.tp](Card c) { return c.IsControler(tp); }) >= 2;
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::SwitchPosition(tc);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(atkval)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(poscon)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE,
                                      Both(LOCATION_MZONE).Where(&Card::IsCanChangePosition));
      })
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RITUAL_BEAST}};
}

}  // namespace c22501005
