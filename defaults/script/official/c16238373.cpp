// Target 1 face-up Psychic monster you control and pay Life Points equal to its Level x 200: add 1
// Machine monster with a higher Level and the same Attribute from your Deck to your hand. You can
// banish this card from your Graveyard, except the turn it was sent there, and target 1 banished
// Psychic and 1 banished Machine monster of yours: place one at the bottom of the Deck and add the
// other to your hand. You can only use each effect of this card's name once per turn.
#include "card_script.h"

namespace c16238373 {

constexpr Passcode id = 16238373;

static Query machines(Player tp, Attribute attribute, int level) {
  return Own(tp, LOCATION_DECK).Where([attribute, level](Card c) {
    return c.IsRace(RACE_MACHINE) && c.IsAttribute(attribute) && c.GetLevel() > level &&
           c.IsAbleToHand();
  });
}

static Query psychics(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_PSYCHIC) && c.HasLevel() &&
           Duel::CheckLPCost(tp, c.GetLevel() * 200) &&
           Duel::IsExistingMatchingCard(machines(tp, c.GetAttribute(), c.GetLevel()));
  });
}

static bool thtg(const Call& call) {
  if (call.chkc) return psychics(call.tp).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(psychics(call.tp));
  Card psychic = step::Target(call.tp, HINTMSG_TARGET, psychics(call.tp)).GetFirst();
  Duel::PayLPCost(call.tp, psychic.GetLevel() * 200);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card psychic = step::FaceupTarget(call);
  if (!psychic) return;
  step::AddToHand(call.tp, machines(call.tp, psychic.GetAttribute(), psychic.GetLevel()));
}

static const Pick& pair_pick() {
  static const Pick pick = {
      .min = 2,
      .check =
          [](const Group& picked) {
            return picked.GetClassCount(&Card::GetRace) == picked.size() &&
                   picked.IsExists(&Card::IsAbleToDeck) &&
                   picked.IsExists([](Card c) { return c.IsAbleToHand(); });
          },
      .hint = HINTMSG_TARGET,
  };
  return pick;
}

static Group banished(const Call& call) {
  Effect e = call.e;
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_REMOVED).Where([e](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_PSYCHIC | RACE_MACHINE) &&
           (c.IsAbleToDeck() || c.IsAbleToHand()) && c.IsCanBeEffectTarget(e);
  }));
}

static bool tdtg(const Call& call) {
  if (call.chkc) return false;
  Group pool = banished(call);
  if (call.IsProbe()) return pool.size() >= 2 && aux::CanSelectGroup(pool, pair_pick());
  Group pair = aux::SelectUnselectGroup(call.tp, pool, pair_pick());
  Duel::SetTargetCard(pair);
  Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = pair, .count = 1, .player = call.tp});
  Duel::SetOperationInfo(CATEGORY_TODECK, {.cards = pair, .count = 1, .player = call.tp});
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TODECK);
  Group bottom = targets.FilterSelect(call.tp, &Card::IsAbleToDeck, 1, 1);
  if (bottom.empty()) return;
  Duel::HintSelection(bottom);
  if (Duel::SendtoDeck(bottom, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 || targets.size() < 2) return;
  Group rest = targets.Sub(bottom);
  if (Duel::SendtoHand(rest, REASON_EFFECT) > 0) Duel::ConfirmCards(call.Opponent(), rest);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16238373
