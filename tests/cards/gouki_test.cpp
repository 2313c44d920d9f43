#include "board.h"

namespace {

constexpr Passcode kNegator = 10552026, kWarriorLink = 11516241, kHalver = 12097275,
                   kSwapper = 20191720, kMover = 22510667, kCaller = 24073068, kSpell = 26285557,
                   kPair = 29099860, kSummoner = 30010480, kReturner = 30286474;

const Plain kGouki = {.setcodes = {SET_GOUKI}};

// Each of the three searchers adds a Gouki card of another name when it goes from the field to the
// Graveyard, but not when it is destroyed in the hand; declined, nothing moves.
TEST(Gouki, SearchersSearchOnlyFromTheField) {
  for (Passcode searcher : {kHalver, kCaller, kPair}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, searcher);
    Card same = board.Place(me, LOCATION_DECK, searcher);
    Card other = board.Place(me, LOCATION_DECK, kGouki);
    board.Destroy(opponent, monster).Trigger(monster).Offering({other}).Choose({other}).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND)) << searcher;
    EXPECT_TRUE(board.WasShown(other, opponent));
    EXPECT_TRUE(same.IsLocation(LOCATION_DECK));

    Card in_hand = board.Place(me, LOCATION_HAND, searcher);
    board.Destroy(opponent, in_hand).Resolve();
    EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  }
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_DECK, kGouki);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Destroy(opponent, monster).Decline(monster).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
}

TEST(Gouki, TheCallerSummonsAGoukiFromTheHand) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card gouki = board.Place(me, LOCATION_HAND, kGouki);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(caller).Trigger(caller).Offering({gouki}).Choose({gouki}).Resolve();
  EXPECT_TRUE(gouki.IsLocation(LOCATION_MZONE));
}

// The halving rounds up and shares one count with the Special Summon clone.
TEST(Gouki, TheHalverHalvesRoundedUpOncePerTurn) {
  Board board;
  Card halver = board.Place(me, LOCATION_HAND, kHalver);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1001});
  board.Summon(halver).Trigger(halver).Choose({target}).Resolve();
  EXPECT_EQ(target.GetAttack(), 501);
  Card second = board.Place(me, LOCATION_HAND, kHalver);
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  (void)caller;
  board.SummonByEffect(second).Resolve();
  EXPECT_EQ(target.GetAttack(), 501);
  board.EndTurn().Resolve();
  EXPECT_EQ(target.GetAttack(), 1001);
}

TEST(Gouki, TheSwapperTradesPlacesWithAGoukiOfAnotherName) {
  Board board;
  Card swapper = board.Place(me, LOCATION_HAND, kSwapper);
  Card gouki = board.Place(me, LOCATION_MZONE, kGouki);
  board.Place(me, LOCATION_MZONE, kSwapper);
  board.Activate(swapper, 0).Choose({gouki}).Resolve();
  EXPECT_TRUE(swapper.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(gouki.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSwapper), 0));
}

TEST(Gouki, TheSpellTradesAGoukiOnTheFieldForOneInTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card field = board.Place(me, LOCATION_MZONE, kGouki);
  Card grave = board.Place(me, LOCATION_GRAVE, kGouki);
  board.Activate(spell).Choose({field}).Choose({grave}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));
}

TEST(Gouki, TheSpellSummonsNothingWhenTheDestroyTargetChangedControl) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card field = board.Place(me, LOCATION_MZONE, kGouki);
  Card grave = board.Place(me, LOCATION_GRAVE, kGouki);
  board.Activate(spell)
      .Choose({field})
      .Choose({grave})
      .Meanwhile([&] { Duel::GetControl(field, opponent); })
      .Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
}

TEST(Gouki, ThePairSummonsBothAndLocksNonGoukiSummons) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  Card partner = board.Place(me, LOCATION_HAND, kGouki);
  board.Activate(pair, 0).Resolve();
  EXPECT_TRUE(pair.IsLocation(LOCATION_MZONE) && partner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(partner, opponent));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kGouki)));
}

TEST(Gouki, TheReturnerAttacksOnlyTheStrongestAndNeverDirectly) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kReturner);
  board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card::AttackTargets targets = link.GetAttackableTarget();
  EXPECT_EQ(targets.monsters.size(), 2u);
  EXPECT_FALSE(targets.direct);
}

}  // namespace
