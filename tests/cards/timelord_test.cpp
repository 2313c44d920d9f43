#include "board.h"

namespace {

constexpr Passcode kSmall = 27107590, kLord = 28929131;

const Plain kTimelord = {.setcodes = {SET_TIMELORD}, .level = 8, .attack = 0, .defense = 0};

TEST(Timelord, TheSmallOneComesFromTheHandOnlyOntoAnEmptyField) {
  {
    Board board;
    Card small = board.Place(me, LOCATION_HAND, kSmall);
    board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_FALSE(board.CanSpecialSummon(small));
  }
  Board board;
  Card small = board.Place(me, LOCATION_HAND, kSmall);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.SpecialSummon(small).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));
}

// It is two Tributes for a Timelord monster, and only one for any other.
TEST(Timelord, TheSmallOneIsTwoTributesOnlyForATimelord) {
  Board board;
  Card small = board.Place(me, LOCATION_MZONE, kSmall);
  Card other = board.Place(me, LOCATION_HAND, Plain{.level = 8});
  Card lord = board.Place(me, LOCATION_HAND, kLord);
  EXPECT_FALSE(board.CanSummon(other));
  board.Summon(lord).Choose({small}).Resolve();
  EXPECT_TRUE(lord.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(small.IsLocation(LOCATION_GRAVE));
}

// Only a Timelord monster whose ATK is exactly 0 is searched, or summoned from the Deck.
TEST(Timelord, TheSmallOneFindsOnlyTimelordsWithNoAttack) {
  Board board;
  Card small = board.Place(me, LOCATION_MZONE, kSmall);
  Card wanted = board.Place(me, LOCATION_DECK, kTimelord);
  board.Place(me, LOCATION_DECK, Plain{.setcodes = {SET_TIMELORD}, .attack = 100});
  board.Place(me, LOCATION_DECK, Plain{.attack = 0});
  board.Activate(small, 0).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
}

// From the Graveyard it summons even the Timelord that cannot be Special Summoned out of the Deck,
// and then no other Special Summon is allowed for the rest of the turn.
TEST(Timelord, TheSmallOneSummonsFromTheDeckAndLocksSummons) {
  Board board;
  Card small = board.Place(me, LOCATION_GRAVE, kSmall);
  Card lord = board.Place(me, LOCATION_DECK, kLord);
  board.Place(me, LOCATION_DECK, Plain{.setcodes = {SET_TIMELORD}, .attack = 100});
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(lord.IsCanBeSpecialSummoned(Effect(), me));
  board.Activate(small, 1).Offering({lord}).Choose({lord}).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(lord.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, plain));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, plain));
}

TEST(Timelord, TheSmallOnesGraveyardEffectWantsATurnWithoutSpecialSummons) {
  Board board;
  Card small = board.Place(me, LOCATION_GRAVE, kSmall);
  Card from_hand = board.Place(me, LOCATION_HAND, kSmall);
  board.Place(me, LOCATION_DECK, kTimelord);
  EXPECT_TRUE(board.CanActivate(small, 1));
  board.SpecialSummon(from_hand).Resolve();
  EXPECT_FALSE(board.CanActivate(small, 1));
}

TEST(Timelord, TheLordNeedsNoTributesOnlyOnAnEmptyField) {
  {
    Board board;
    Card lord = board.Place(me, LOCATION_HAND, kLord);
    board.Place(me, LOCATION_MZONE, Plain{});
    EXPECT_FALSE(board.CanSummon(lord));
  }
  Board board;
  Card lord = board.Place(me, LOCATION_HAND, kLord);
  board.Summon(lord).Resolve();
  EXPECT_TRUE(lord.IsLocation(LOCATION_MZONE));
  // Out of the hand it can be Special Summoned; only the Deck forbids it.
  Card second = board.Place(me, LOCATION_HAND, kLord);
  EXPECT_TRUE(second.IsCanBeSpecialSummoned(Effect(), me));
}

// It survives its battle, spares its controller the damage, and at the end of the Battle Phase
// shuffles the opponent's Spells and Traps into the Deck, once.
TEST(Timelord, TheLordClearsSpellsAndTrapsAfterItBattles) {
  Board board;
  Card lord = board.Place(me, LOCATION_MZONE, kLord);
  Card strong = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  Card trap = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP});
  Card spell = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  Card mine = board.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  board.Attack(lord, strong).Resolve();
  EXPECT_TRUE(lord.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(mine.IsLocation(LOCATION_SZONE));
}

TEST(Timelord, TheLordClearsNothingAfterADirectAttack) {
  Board board;
  Card lord = board.Place(me, LOCATION_MZONE, kLord);
  Card trap = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP});
  board.Attack(lord).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
}

TEST(Timelord, TheLordDrawsOnlyWhenItLeavesTheField) {
  Board board;
  Card lord = board.Place(me, LOCATION_MZONE, kLord);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SendToGrave(me, lord).Trigger(lord).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  Card in_hand = board.Place(me, LOCATION_HAND, kLord);
  board.SendToGrave(me, in_hand).NeverOffering(in_hand).Resolve();
}

// It goes back into the Deck in its controller's Standby Phase, not in the opponent's.
TEST(Timelord, TheLordLeavesInItsControllersStandbyPhase) {
  Board board;
  Card lord = board.Place(me, LOCATION_MZONE, kLord);
  board.EndTurn().Resolve();
  EXPECT_TRUE(lord.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(lord.IsLocation(LOCATION_DECK));

  // Gone from the field before the return resolves, it stays where it went.
  Board left;
  Card bounced = left.Place(me, LOCATION_MZONE, kLord);
  left.EndTurn().Resolve();
  left.EndTurn()
      .Forced(bounced)
      .Meanwhile([bounced] { Duel::SendtoHand(bounced, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(bounced.IsLocation(LOCATION_HAND));
}

}  // namespace
