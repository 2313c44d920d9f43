/*
 * Plays short duels that pin when kBounzer triggers and what it fetches. A test places cards,
 * starts a play by attack, destruction or an inline effect, scripts the trigger it expects, and
 * reads where cards lie once Resolve has run. Boards are local to a test or a loop pass, so no
 * state carries over.
 */
#include "board.h"

namespace {

constexpr Passcode kBounzer = 17189532;

const Plain kMember = {.setcodes = {SET_BOUNZER}};

TEST(Bounzer, DestroyedItAddsTwoBounzerCardsThatMayShareAName) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kBounzer);
  Card first = board.Place(me, LOCATION_DECK, kBounzer);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_BOUNZER}});
  // Belongs to no set, so it must be missing from the offer checked below.
  board.Place(me, LOCATION_DECK, Plain{});
  Card second = board.Place(me, LOCATION_DECK, kBounzer);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, card)
      .By(me)
      .Trigger(card)
      .Offering({first, trap, second})
      .Choose({first, second})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(first, opponent) && board.WasShown(second, opponent));
}

TEST(Bounzer, ItNeedsADestructionFromTheFieldAndTwoCards) {
  struct Case {
    Location from;
    Reason reason;
    int members;
    bool triggers;
  };
  for (auto [from, reason, members, triggers] :
       {Case{LOCATION_MZONE, REASON_DESTROY | REASON_EFFECT, 2, true},
        {LOCATION_MZONE, REASON_EFFECT, 2, false},
        {LOCATION_HAND, REASON_DESTROY | REASON_EFFECT, 2, false},
        {LOCATION_MZONE, REASON_DESTROY | REASON_EFFECT, 1, false}}) {
    Board board;
    Card card = board.Place(me, from, kBounzer);
    board.Fill(me, LOCATION_DECK, members, kMember);
    // Laid after the members, so the draw takes this Spell and leaves their number in the Deck as
    // the row states.
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});  // drawn
    // Sent before the last move of a resolution, it still answers.
    Play play = board.Do(me, [&](const Call& call) {
      Duel::SendtoGrave(card, reason);
      Duel::BreakEffect();
      Duel::Draw(call.tp, 1, REASON_EFFECT);
    });
    (triggers ? play.Trigger(card) : play).Resolve();
    // With the trigger the hand holds the drawn Spell and two members, 3. Without it there is just
    // the draw, 1.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), triggers ? 3 : 1);
  }
}

TEST(Bounzer, WithOneCardLeftAtResolutionItAddsNoneAndDeclinedNeither) {
  for (bool declined : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kBounzer);
    Card first = board.Place(me, LOCATION_DECK, kMember);
    board.Place(me, LOCATION_DECK, kMember);
    Play play = board.Destroy(opponent, card).By(me);
    if (declined) {
      play.Decline(card).Resolve();
    } else {
      // Two members make the trigger legal; sending one away leaves a single card, and the effect
      // must not settle for it.
      play.Trigger(card).Meanwhile([&] { Duel::SendtoGrave(first, REASON_EFFECT); }).Resolve();
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  }
}

}  // namespace
