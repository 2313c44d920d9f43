#include "board.h"

namespace {

constexpr Passcode kGate = 21639276;

const Plain kKashtira = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_KASHTIRA}};

Card PlaceGate(Board& board) {
  return board.Place(me, LOCATION_SZONE, kGate, {.position = POS_FACEUP});
}

TEST(Kashtira, TheGateSummonsAKashtiraFromTheHandOrFaceupBanishment) {
  Board board;
  Card gate = PlaceGate(board);
  board.Place(me, LOCATION_REMOVED, kKashtira, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_HAND, {});
  EXPECT_FALSE(board.CanActivate(gate));
  Card banished = board.Place(me, LOCATION_REMOVED, kKashtira);
  board.Activate(gate).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE) && banished.IsControler(me));
  board.Place(me, LOCATION_HAND, kKashtira);
  EXPECT_FALSE(board.CanActivate(gate));
  // It needs a zone of its player's own.
  Board full;
  Card second = PlaceGate(full);
  full.Place(me, LOCATION_HAND, kKashtira);
  full.Fill(me, LOCATION_MZONE, 5, {});
  EXPECT_FALSE(full.CanActivate(second));
}

// After an opponent's Trap effect resolves, while a Kashtira monster stands: look at the hand and
// banish 1 card face-down.
TEST(Kashtira, TheGateAnswersAnOpponentsTrapByBanishingFromTheirHand) {
  Board board({.turn_player = opponent});
  Card gate = PlaceGate(board);
  board.Place(me, LOCATION_MZONE, kKashtira);
  Card first = board.Place(opponent, LOCATION_HAND, {});
  Card second = board.Place(opponent, LOCATION_HAND, {});
  board.Activate(board.PlaceQuick(opponent)).Trigger(gate).Choose({second}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED) && second.IsFacedown());
  EXPECT_TRUE(board.WasShown(first, me));
  // Once per turn.
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(gate).Resolve();
}

// The opponent's hand is shown whatever happens, and shuffled only once a card of it was banished.
TEST(Kashtira, TheGateShufflesTheHandOnlyAfterBanishingFromIt) {
  for (bool banishable : {true, false}) {
    SCOPED_TRACE(banishable ? "a card banished" : "nothing can be banished any more");
    Board board({.turn_player = opponent});
    Card gate = PlaceGate(board);
    board.Place(me, LOCATION_MZONE, kKashtira);
    Group hand = board.Fill(opponent, LOCATION_HAND, 6);
    Play play = board.Activate(board.PlaceQuick(opponent)).Trigger(gate);
    if (banishable) {
      (void)play.Choose({hand[5]});
    } else {
      (void)play.Meanwhile([&] { board.Affect(me, EFFECT_CANNOT_REMOVE); });
    }
    play.Resolve();
    EXPECT_TRUE(board.WasShown(hand[0], me));
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), banishable ? 1 : 0);
    EXPECT_EQ(std::ranges::count(board.Log(), "P2 shuffles the hand"), banishable ? 1 : 0);
    if (!banishable) {
      EXPECT_EQ(Duel::GetFieldGroup(opponent, LOCATION_HAND).cards(), hand.cards());
    }
  }
}

TEST(Kashtira, TheGateIgnoresOtherResolutions) {
  Board board({.turn_player = opponent});
  Card gate = PlaceGate(board);
  board.Place(me, LOCATION_MZONE, kKashtira);
  board.Place(opponent, LOCATION_HAND, {});
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).NeverOffering(gate).Resolve();
  board.Activate(board.PlaceQuick(me)).NeverOffering(gate).Resolve();
  // Without a Kashtira monster, or with the opponent's hand empty, it is not offered.
  Board alone({.turn_player = opponent});
  Card lone = PlaceGate(alone);
  alone.Place(opponent, LOCATION_HAND, {});
  alone.Activate(alone.PlaceQuick(opponent)).NeverOffering(lone).Resolve();
  Board empty({.turn_player = opponent});
  Card gate2 = PlaceGate(empty);
  empty.Place(me, LOCATION_MZONE, kKashtira);
  empty.Activate(empty.PlaceQuick(opponent)).NeverOffering(gate2).Resolve();
}

// The Gate's summon is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Kashtira, TheGatesSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card gate = board.Place(opponent, LOCATION_SZONE, kGate, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_REMOVED, kKashtira);
  board.Activate(gate)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_HAND | LOCATION_REMOVED);
      })
      .Resolve();
}

}  // namespace
