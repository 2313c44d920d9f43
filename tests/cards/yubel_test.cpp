#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCaller = 24215921, kGift = 26913989;

const Plain kFiend = {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND, .attack = 0, .defense = 0};
const Plain kYubelMonster = {.setcodes = {SET_YUBEL}, .race = RACE_FIEND};

// Offered only beside a face-up Fiend; once summoned it may destroy itself, since it names Yubel.
TEST(Yubel, TheCallerSummonsItselfBesideAFiendAndMayDestroyItself) {
  for (auto [fiend, offered] :
       {std::pair(Plain{.race = RACE_FIEND}, true), {Plain{.race = RACE_ZOMBIE}, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, fiend);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kCaller)), offered);
  }
  Board facedown;
  facedown.Place(me, LOCATION_MZONE, {.race = RACE_FIEND}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(facedown.CanActivate(facedown.Place(me, LOCATION_HAND, kCaller)));

  Board board;
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  board.Activate(caller, 0).Yes().Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(caller.IsReason(REASON_DESTROY));
  EXPECT_FALSE(board.CanActivate(second, 0));
}

TEST(Yubel, TheCallerMayDestroyYubelOrKeepEverything) {
  Board board;
  Card yubel = board.Place(me, LOCATION_MZONE, CARD_YUBEL);
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Activate(caller, 0).Yes().Offering({yubel, caller}).Choose({yubel}).Resolve();
  EXPECT_TRUE(yubel.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));

  Board declined;
  Card kept = declined.Place(me, LOCATION_MZONE, CARD_YUBEL);
  Card other = declined.Place(me, LOCATION_HAND, kCaller);
  declined.Activate(other, 0).No().Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_MZONE));
}

// Only a Fiend with exactly 0 ATK and 0 DEF, and not another copy.
TEST(Yubel, TheCallerRevivesAFiendWithNoStatistics) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
  Card second = board.Place(me, LOCATION_GRAVE, kCaller);
  board.Place(me, LOCATION_HAND, Plain{.race = RACE_FIEND, .attack = 0, .defense = 100});
  board.Place(me, LOCATION_GRAVE, Plain{.race = RACE_ZOMBIE, .attack = 0, .defense = 0});
  EXPECT_FALSE(board.CanActivate(caller, 1));
  Card fiend = board.Place(me, LOCATION_GRAVE, kFiend);
  board.Activate(caller, 1).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_GRAVE, kFiend);
  EXPECT_FALSE(board.CanActivate(second, 1));

  // From the hand too.
  Board hand;
  Card third = hand.Place(me, LOCATION_GRAVE, kCaller);
  Card held = hand.Place(me, LOCATION_HAND, kFiend);
  hand.Activate(third, 1).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
}

// The gift goes to the opponent's field, then the revealed Yubel monster may follow to mine.
TEST(Yubel, TheGiftSummonsItselfToTheOpponentAndThenTheRevealedMonster) {
  Board board;
  Card gift = board.Place(me, LOCATION_HAND, kGift);
  EXPECT_FALSE(board.CanActivate(gift));
  Card shown = board.Place(me, LOCATION_HAND, kYubelMonster);
  board.Activate(gift)
      .Inspect([&] { EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 1); })
      .Yes()
      .Resolve();
  EXPECT_TRUE(board.WasShown(shown, opponent));
  EXPECT_TRUE(gift.IsLocation(LOCATION_MZONE) && gift.IsControler(opponent));
  EXPECT_TRUE(shown.IsLocation(LOCATION_MZONE) && shown.IsControler(me));

  // A second copy cannot be Special Summoned by me this turn.
  Card second = board.Place(me, LOCATION_HAND, kGift);
  board.Place(me, LOCATION_HAND, kYubelMonster);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Yubel, TheGiftAloneWhenTheRevealedMonsterLeftTheHand) {
  Board board;
  Card gift = board.Place(me, LOCATION_HAND, kGift);
  Card shown = board.Place(me, LOCATION_HAND, kYubelMonster);
  board.Activate(gift).Meanwhile([&] { Duel::SendtoGrave(shown, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(gift.IsControler(opponent));
  EXPECT_TRUE(shown.IsLocation(LOCATION_GRAVE));
}

// Forced, once per turn, whichever player attacks: the controller's opponent gains 3000.
TEST(Yubel, TheGiftGivesItsControllersOpponent3000WhenBattlingAYubel) {
  Board board;
  Card gift = board.Place(opponent, LOCATION_MZONE, kGift, {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(me, LOCATION_MZONE, kYubelMonster), gift).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 11000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// The gain goes to the player who faced the card as its trigger began: taken back by me while the
// trigger waits, it still gives me the 3000.
TEST(Yubel, TheGiftsGainStaysWithThePlayerItWasForOnceTheCardIsTaken) {
  Board board;
  Card gift = board.Place(opponent, LOCATION_MZONE, kGift, {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(me, LOCATION_MZONE, kYubelMonster), gift)
      .Meanwhile([&] { TakeIt(gift); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 11000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Yubel, TheGiftGainsOnlyOncePerTurnAndNotAgainstOthers) {
  Board board;
  Card gift = board.Place(opponent, LOCATION_MZONE, kGift, {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 0}), gift).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  const Plain weak = {.setcodes = {SET_YUBEL}, .attack = 0};
  Card first = board.Place(me, LOCATION_MZONE, weak);
  Card second = board.Place(me, LOCATION_MZONE, weak);
  board.Attack(first, gift).Resolve();
  board.Attack(second, gift).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 11000);

  Board theirs({.turn_player = opponent});
  Card mine = theirs.Place(me, LOCATION_MZONE, kGift, {.position = POS_FACEUP_DEFENSE});
  theirs.Attack(theirs.Place(opponent, LOCATION_MZONE, kYubelMonster), mine).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 11000);
}

// From the Graveyard it answers my Special Summon of Yubel, not the opponent's, once per turn by
// the summon limit.
TEST(Yubel, TheGiftReturnsWhenISpecialSummonYubel) {
  Board board;
  Card gift = board.Place(me, LOCATION_GRAVE, kGift);
  Card theirs = board.Place(opponent, LOCATION_HAND, CARD_YUBEL);
  board.SummonByEffect(theirs).NeverOffering(gift).Resolve();
  Card yubel = board.Place(me, LOCATION_HAND, CARD_YUBEL);
  board.SummonByEffect(yubel).Trigger(gift).Resolve();
  EXPECT_TRUE(gift.IsLocation(LOCATION_MZONE) && gift.IsControler(opponent));

  Card second = board.Place(me, LOCATION_GRAVE, kGift);
  Card again = board.Place(me, LOCATION_HAND, CARD_YUBEL);
  board.SummonByEffect(again).NeverOffering(second).Resolve();
}

// The revived Fiend is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Yubel, TheRevivedFiendIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(opponent, LOCATION_GRAVE, kCaller);
  board.Place(opponent, LOCATION_GRAVE, kFiend);
  board.Activate(caller, 1)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE);
      })
      .Resolve();
}

}  // namespace
