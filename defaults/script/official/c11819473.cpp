// Toss a coin. Heads: add 1 card that tosses coins from your Deck to your hand, except this card's
// name. Tails: your opponent adds 1 card from their Deck to their hand. While you have the light
// barrier in your Field Zone, you choose the result instead. From the Graveyard, banish this card:
// Normal Summon 1 Arcana Force monster. Each once per turn.
#include "families/arcana_force.h"

namespace c11819473 {

constexpr Passcode id = 11819473;

static Query own_candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return arcana_force::IsCoinTosser(c) && c.IsAbleToHand() && !c.IsCode(id);
  });
}

static Query their_candidates(const Call& call) {
  return Opposing(call.tp, LOCATION_DECK).Where(&Card::IsAbleToHand);
}

static bool target(const Call& call) {
  bool heads = Duel::IsExistingMatchingCard(own_candidates(call));
  bool tails = Duel::IsExistingMatchingCard(their_candidates(call));
  if (call.IsProbe()) return heads || tails;
  Duel::SetOperationInfo(CATEGORY_COIN, {.count = 0, .param = 1});
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  bool barrier = Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_FZONE).Where(arcana_force::IsLightBarrier));
  std::optional<int> coin = arcana_force::ChooseOrToss(
      call.tp, barrier, Duel::IsExistingMatchingCard(own_candidates(call)),
      Duel::IsExistingMatchingCard(their_candidates(call)));
  if (!coin) return;
  if (*coin == COIN_HEADS) {
    step::AddToHand(call.tp, own_candidates(call));
    return;
  }
  Card card = step::SelectOne(call.Opponent(), HINTMSG_ATOHAND, their_candidates(call));
  if (card) Duel::SendtoHand(card, REASON_EFFECT);
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return arcana_force::IsMember(c) && c.IsMonster() && c.IsSummonable(NormalSummonOptions{});
  });
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call));
  Duel::SetOperationInfo(CATEGORY_SUMMON, {.count = 1});
  return true;
}

static void sumop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SUMMON, summonable(call));
  if (monster) Duel::Summon(call.tp, monster, NormalSummonOptions{});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_COIN)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_LIGHT_BARRIER},
          .listed_series = {SET_ARCANA_FORCE},
          .toss_coin = true};
}

}  // namespace c11819473
