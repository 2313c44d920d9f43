// 2 Ritual, Fusion, Synchro, Xyz or Pendulum Monsters. Your Tribute Summoned monsters can make a
// second attack in each Battle Phase. If this card is Tributed: you can return every face-up Link
// Monster on the field and in the Graveyards to the Extra Deck, or have each player shuffle their
// hand into the Deck and draw that many cards (each once per turn).
#include "card_script.h"
#include "families/clown_crew.h"

namespace c30109445 {

constexpr Passcode id = 30109445;

// The face-up Link Monsters on the field and in the Graveyards that can go to the Extra Deck.
static Query links() {
  return Both(LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_LINK) && c.IsAbleToExtra();
  });
}

static bool can_reshuffle(Player player) {
  return Duel::IsPlayerCanDraw(player) &&
         Duel::IsExistingMatchingCard(Own(player, LOCATION_HAND).Where(&Card::IsAbleToDeck));
}

static void reshuffle(Player player) {
  Group hand = Duel::GetFieldGroup(player, LOCATION_HAND, LOCATION_NONE);
  if (hand.empty() || Duel::SendtoDeck(hand, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!Duel::IsPlayerCanDraw(player)) return;
  int moved = Duel::GetOperatedGroup().FilterCount(
      [player](Card c) { return c.IsPreviousControler(player); });
  if (moved <= 0) return;
  Duel::ShuffleDeck(player);
  Duel::BreakEffect();
  Duel::Draw(player, moved, REASON_EFFECT);
}

static const clown_crew::TributeOption& return_option() {
  static const clown_crew::TributeOption option = {
      .description = aux::Stringid(id, 1),
      .category = CATEGORY_TOEXTRA,
      .available = [](const Call&) { return Duel::IsExistingMatchingCard(links()); },
      .declare =
          [](const Call&) {
            Duel::SetOperationInfo(CATEGORY_TOEXTRA,
                                   CardsFrom(1, PLAYER_ALL, LOCATION_MZONE | LOCATION_GRAVE));
          },
      .carry_out =
          [](const Call&) {
            Duel::SendtoDeck(Duel::GetMatchingGroup(links()), SEQ_DECKSHUFFLE, REASON_EFFECT);
          },
  };
  return option;
}

static const clown_crew::TributeOption& redraw_option() {
  static const clown_crew::TributeOption option = {
      .description = aux::Stringid(id, 2),
      .category = CATEGORY_TODECK | CATEGORY_DRAW,
      .available =
          [](const Call& call) { return can_reshuffle(call.tp) || can_reshuffle(call.Opponent()); },
      .declare =
          [](const Call&) {
            Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_ALL, LOCATION_HAND));
            Duel::SetOperationInfo(CATEGORY_DRAW, Amount(PLAYER_ALL, 1));
          },
      .carry_out =
          [](const Call&) {
            Player turn = Duel::GetTurnPlayer();
            reshuffle(turn);
            reshuffle(turn.Opponent());
          },
  };
  return option;
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_RITUAL | TYPE_FUSION | TYPE_SYNCHRO |
                                                    TYPE_XYZ | TYPE_PENDULUM),
                         .min = 2});
  c.EnableReviveLimit();

  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return monster.IsTributeSummoned(); })
      .SetValue(1)
      .Register();

  clown_crew::AddTributeTrigger(c, id, aux::Stringid(id, 0), return_option(), redraw_option());
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30109445
