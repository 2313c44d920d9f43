// When this card is activated: shuffle all Madolche monsters from your Graveyard into the Deck. All
// Madolche monsters on the field gain 500 ATK and DEF. If a Madolche monster's effect would shuffle
// your monsters from your Graveyard into the Deck, you can add any of them to your hand instead.
#include "families/madolche.h"

namespace c14001430 {

constexpr Passcode id = 14001430;

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return madolche::IsMonster(c) && c.IsAbleToDeck();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Group g = Duel::GetMatchingGroup(returned(call));
  Duel::SetOperationInfo(
      CATEGORY_TODECK,
      {.cards = g, .count = g.size(), .player = PLAYER_0, .param = LOCATION_GRAVE});
  return true;
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group g = Duel::GetMatchingGroup(step::GraveGuarded(call, returned(call)));
  Duel::SendtoDeck(g, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

// The player's monsters in the Graveyard that this move sends to the Deck.
static Group diverted(const Call& call) {
  return call.eg.Filter([tp = call.tp](Card c) {
    return c.IsControler(tp) && c.IsLocation(LOCATION_GRAVE) &&
           c.GetDestination() == LOCATION_DECK && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool by_madolche_monster(const Call& call) {
  return (call.r & REASON_EFFECT) && call.re && call.re.IsMonsterEffect() &&
         madolche::Is(call.re.GetHandler());
}

static bool shown_con(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.HasFlagEffect(id); });
}

static void shown_op(const Call& call) {
  Group shown = call.eg.Filter([](Card c) { return c.HasFlagEffect(id); });
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) return by_madolche_monster(call) && !diverted(call).empty();
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::Stringid(id, 0))) return false;
  Group candidates = diverted(call);
  Group chosen = candidates.size() > 1
                     ? step::Select(call.tp, HINTMSG_RTOHAND, candidates, 1, candidates.size())
                     : candidates;
  for (Card card : chosen) {
    step::Give(call.Handler(), card, EFFECT_TO_DECK_REDIRECT, LOCATION_HAND,
               RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
    card.RegisterFlagEffect(
        id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TOHAND) | RESET_PHASE | PHASE_END);
  }
  DuelWatcher(call.Handler(), EVENT_TO_HAND)
      .SetCountLimit(1)
      .SetCondition(shown_con)
      .SetOperation(shown_op)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, madolche::IsMonster, 500, 500);

  Watcher(c, LOCATION_FZONE, EFFECT_SEND_REPLACE)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(reptg)
      .SetValue([](Effect, Card) { return false; })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c14001430
