// In your Draw Phase, instead of conducting your normal draw: you can reveal 3 Malefic cards from
// your Deck; your opponent adds 1 of them at random to your hand, and the rest are shuffled back.
#include "families/malefic.h"

namespace c27564031 {

// Trades the turn's normal draw for a random pick out of three revealed cards. The target step
// gives up the draw and resets a shared DrawReplacements record; the operation step then counts
// itself against that record before it touches the Deck.
constexpr Passcode id = 27564031;

static bool thcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0 &&
         Duel::GetDrawCount(call.tp) > 0;
}

static Query malefics(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) { return malefic::Is(c) && c.IsAbleToHand(); });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(malefics(call.tp), 3);
  // The draw is given up here, at activation, so it stays lost even when thop returns early.
  if (int draws = Duel::GetDrawCount(call.tp); draws != 0) {
    Duel::State<DrawReplacements>() = {.count = 0, .max = draws};
    PlayerEffect(call.Handler(), EFFECT_DRAW_COUNT, Side::You)
        .SetValue(0)
        .SetReset(RESET_PHASE | PHASE_DRAW)
        .RegisterFor(call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  DrawReplacements& replacements = Duel::State<DrawReplacements>();
  ++replacements.count;
  // With a draw count of 1, max is 1: the first resolution raises count to 1 and goes on, while a
  // second would reach 2 and stop.
  if (replacements.count > replacements.max || !step::RelatedSelf(call)) return;
  // The Deck may have changed since activation, so three matches are required again.
  if (!Duel::IsExistingMatchingCard(malefics(call.tp), 3)) return;
  Group shown = step::Select(call.tp, HINTMSG_CONFIRM, malefics(call.tp), 3);
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleDeck(call.tp);
  Group added = shown.RandomSelect(call.Opponent());
  Duel::SendtoHand(added, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PREDRAW)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MALEFIC}};
}

}  // namespace c27564031
