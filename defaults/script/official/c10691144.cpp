// For the rest of this turn, each time a card you control, in your hand or in your Graveyard is
// banished by the activated effect of a monster of your opponent's: banish cards of your opponent's
// from the same places: 1 or 2 random cards from their hand, 1 or 2 cards from their field, 1 or
// 2 cards from their Graveyard.
#include "card_script.h"

namespace c10691144 {

constexpr Passcode id = 10691144;

constexpr Location kWatched = LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE,
                                 {.count = 1, .player = call.Opponent(), .param = kWatched});
  return true;
}

static bool answered(Card c, Player tp) {
  Effect re = c.GetReasonEffect();
  return c.IsReason(REASON_EFFECT) && !c.IsReason(REASON_REDIRECT) &&
         c.IsPreviousLocation(kWatched) && c.IsPreviousControler(tp) && re &&
         re.GetOwnerPlayer() == tp.Opponent() && re.IsMonsterEffect() && re.IsActivated();
}

// The places that the qualifying cards of one banishment were banished from, as they still show
// it at the banishment.
static Location places_of(const Call& call) {
  Location places = LOCATION_NONE;
  for (Card c : call.eg) {
    if (answered(c, call.tp)) {
      places = static_cast<Location>(places | (c.GetPreviousLocation() & kWatched));
    }
  }
  return places;
}

// The watch answers each banishment of an effect once that effect is done, when the same effect may
// have moved the cards on and so made them forget where they were banished from and by what. So the
// condition, asked at each banishment, notes its places in the labels, one after another, and each
// answer takes the oldest of them.
static bool watchcon(const Call& call) {
  Location places = places_of(call);
  if (places == LOCATION_NONE) return false;
  std::vector<int> noted = call.e.GetLabels();
  noted.push_back(static_cast<int>(places));
  call.e.SetLabels(noted);
  return true;
}

static Location take_places(const Call& call) {
  std::vector<int> noted = call.e.GetLabels();
  if (noted.empty()) return places_of(call);
  Location places = static_cast<Location>(noted.front());
  noted.erase(noted.begin());
  call.e.SetLabels(noted);
  return places;
}

static Group from_hand(Player tp) {
  Group hand = Duel::GetMatchingGroup(
      Opposing(tp, LOCATION_HAND).Where([](Card c) { return c.IsAbleToRemove(); }));
  if (hand.empty()) return {};
  int count = 1;
  if (hand.size() >= 2) {
    count = Duel::SelectOption(tp, {aux::Stringid(id, 3), aux::Stringid(id, 4)}) + 1;
  }
  return hand.RandomSelect(tp, count);
}

static void watchop(const Call& call) {
  Player tp = call.tp;
  Location places = take_places(call);
  Group banished;
  if (places & LOCATION_HAND) banished = banished + from_hand(tp);
  auto removable = [](Card c) { return c.IsAbleToRemove(); };
  if (places & LOCATION_ONFIELD) {
    Query field = Opposing(tp, LOCATION_ONFIELD).Where(removable);
    if (Duel::IsExistingMatchingCard(field)) {
      banished = banished + step::Select(tp, HINTMSG_REMOVE, field, 1, 2);
    }
  }
  if (places & LOCATION_GRAVE) {
    Query grave = Opposing(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
      return c.IsAbleToRemove() && aux::SpElimFilter(c);
    });
    if (Duel::IsExistingMatchingCard(grave)) {
      banished = banished + step::Select(tp, HINTMSG_REMOVE, grave, 1, 2);
    }
  }
  Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
}

static void activate(const Call& call) {
  if (Duel::HasFlagEffect(call.tp, id)) return;
  DuelWatcher(call.Handler(), EVENT_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(watchcon)
      .SetOperation(watchop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10691144
