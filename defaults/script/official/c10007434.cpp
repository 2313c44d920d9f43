// If this card is Normal or Special Summoned: you can send it to the Graveyard, and show up to 2
// Normal Monster cards from your hand, Deck, field or Graveyard; Set that many Zenet Traps from
// your Deck. You can banish this card from your Graveyard, then target up to 3 Normal Monsters in
// your Graveyard; shuffle them into the Deck. You can only use each effect of this card's name once
// per turn.
#include "families/zenet.h"

namespace c10007434 {

constexpr Passcode id = 10007434;

static Group showable(Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_HAND | LOCATION_DECK | LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
        return zenet::IsNormalCard(c) && (!c.IsOnField() || c.IsFaceup());
      }));
}

static Group zenet_traps(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where([](Card c) {
    return zenet::Is(c) && c.IsTrap() && c.IsSSetable();
  }));
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return !showable(call.tp).empty() && !zenet_traps(call.tp).empty();
  Duel::SetOperationInfo(CATEGORY_SET, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void setop(const Call& call) {
  Group shown_from = showable(call.tp);
  Group traps = zenet_traps(call.tp);
  if (shown_from.empty() || traps.empty()) return;
  int most = std::min(
      {2, Duel::GetLocationCount(call.tp, LOCATION_SZONE), shown_from.size(), traps.size()});
  if (most <= 0) return;
  Group shown = step::Select(call.tp, HINTMSG_CONFIRM, shown_from, 1, most);
  auto [secret, open] =
      shown.Split([](Card c) { return c.IsLocation(LOCATION_HAND | LOCATION_DECK); });
  if (!secret.empty()) {
    Duel::ConfirmCards(call.Opponent(), secret);
    if (secret.IsExists([](Card c) { return c.IsLocation(LOCATION_HAND); })) {
      Duel::ShuffleHand(call.tp);
    }
    if (secret.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK); })) {
      Duel::ShuffleDeck(call.tp);
    }
  }
  if (!open.empty()) Duel::HintSelection(open);
  int count = shown.size();
  Group chosen = step::Select(call.tp, HINTMSG_SET, traps, count, count);
  if (chosen.size() != count) return;
  Duel::BreakEffect();
  Duel::SSet(call.tp, chosen);
}

static bool tdtg(const Call& call) {
  Query normals = Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
    return c.IsMonster() && c.IsType(TYPE_NORMAL) && c.IsAbleToDeck();
  });
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, normals, 1, 3);
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (!targets.empty()) Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::SelfToGrave)
      .SetTarget(settg)
      .SetOperation(setop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ZENET}}; }

}  // namespace c10007434
