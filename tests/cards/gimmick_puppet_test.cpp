/*
 * Plays the Gimmick Puppet cards on small boards: a Spell that revives two puppets, a monster that
 * discards one to burn or change its Level, and one that sends a puppet from the Deck. Tests of a
 * refusal keep the other conditions met, so that it points to the one being tried; tests of an
 * effect script the play and read the board after Resolve. Puppet() makes the fodder.
 */
#include "board.h"

namespace {

constexpr Passcode kRevival = 1969506, kBurner = 20032555, kMiller = 29216967;

// Sets both the archetype and the Machine race, which lets a test drop the setcode alone and keep
// the race for a near miss.
Plain Puppet(int level) {
  return {.setcodes = {SET_GIMMICK_PUPPET}, .race = RACE_MACHINE, .level = level};
}

TEST(GimmickPuppet, TheRevivalAsksForALifePointGapOf2000) {
  // A gap of 2000 leaves me at 6000 against 8000 and is enough; 1999 leaves 6001 and is not. Only
  // the first element spells out std::pair, which fixes the type that the braced one is built as.
  for (auto [gap, offered] : {std::pair(2000, true), {1999, false}}) {
    Board board;
    Duel::SetLP(me, 8000 - gap);
    board.Fill(me, LOCATION_GRAVE, 2, Puppet(8));
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kRevival)), offered) << gap;
  }
}

TEST(GimmickPuppet, TheRevivalSummonsTwoLevel8PuppetsAndForgoesTheBattlePhase) {
  Board board;
  Duel::SetLP(me, 6000);
  board.Fill(me, LOCATION_MZONE, 3);  // just room for both
  Card spell = board.Place(me, LOCATION_HAND, kRevival);
  Card first = board.Place(me, LOCATION_GRAVE, Puppet(8));
  Card second = board.Place(me, LOCATION_GRAVE, Puppet(8));
  board.Activate(spell).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

TEST(GimmickPuppet, TheRevivalIsActivatedOncePerTurn) {
  Board board;
  Duel::SetLP(me, 6000);
  // Four puppets, two for each Spell: the pair left after the first revival shows that the refusal
  // is due to the turn limit, and lets the second Spell be activated later.
  board.Fill(me, LOCATION_GRAVE, 4, Puppet(8));
  board.Activate(board.Place(me, LOCATION_HAND, kRevival)).ChooseAny(2).Resolve();
  Card second = board.Place(me, LOCATION_HAND, kRevival);
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(GimmickPuppet, TheRevivalNeedsTwoLevel8PuppetsOfYours) {
  // Either near miss, the right archetype at Level 7 or a Level 8 without the setcode, would make
  // a second target beside the one valid puppet if the test were looser. The opponent's puppet
  // would do so too if both Graveyards counted.
  for (Plain near : {Puppet(7), Plain{.race = RACE_MACHINE, .level = 8}}) {
    Board board;
    Duel::SetLP(me, 6000);
    board.Place(me, LOCATION_GRAVE, Puppet(8));
    board.Place(me, LOCATION_GRAVE, near);
    board.Place(opponent, LOCATION_GRAVE, Puppet(8));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRevival)));
  }
}

TEST(GimmickPuppet, TheRevivalIsNotForMainPhase2) {
  Board board;
  Duel::SetLP(me, 6000);
  board.Fill(me, LOCATION_GRAVE, 2, Puppet(8));
  Card spell = board.Place(me, LOCATION_HAND, kRevival);
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(GimmickPuppet, TheRevivalSummonsTheTargetsThatStayAndStillForgoesBattle) {
  Board board;
  Duel::SetLP(me, 6000);
  Card spell = board.Place(me, LOCATION_HAND, kRevival);
  Card first = board.Place(me, LOCATION_GRAVE, Puppet(8));
  Card second = board.Place(me, LOCATION_GRAVE, Puppet(8));
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(first, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

TEST(GimmickPuppet, TheRevivalSummonsNoneWhenTheZonesRunShort) {
  Board board;
  Duel::SetLP(me, 6000);
  board.Fill(me, LOCATION_MZONE, 3);
  Card spell = board.Place(me, LOCATION_HAND, kRevival);
  Card first = board.Place(me, LOCATION_GRAVE, Puppet(8));
  Card second = board.Place(me, LOCATION_GRAVE, Puppet(8));
  Card spare = board.Place(me, LOCATION_GRAVE);
  // Three of five zones are full and the spare takes a fourth before resolution. With one left for
  // two puppets, neither is summoned, yet the Battle Phase is still lost.
  board.Activate(spell).Meanwhile([&] { Duel::SpecialSummon(spare, me); }).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

TEST(GimmickPuppet, TheBurnerDiscardsAPuppetToBurnOrBecomeLevel8) {
  for (int option : {0, 1}) {
    Board board;
    Card burner = board.Place(me, LOCATION_MZONE, kBurner);
    Card fodder = board.Place(me, LOCATION_HAND, Puppet(3));
    board.Activate(burner).Option(option).Resolve();
    EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
    // Option 0 deals 800, from 8000 to 7200, and leaves the Level at 4; option 1 deals nothing and
    // makes it 8 until the turn ends.
    EXPECT_EQ(Duel::GetLP(opponent), option == 0 ? 7200 : 8000);
    EXPECT_EQ(burner.GetLevel(), option == 0 ? 4 : 8);
    // Fresh fodder for the discard, so that the refusal comes from the use being spent.
    board.Place(me, LOCATION_HAND, Puppet(3));
    EXPECT_FALSE(board.CanActivate(burner));
    if (option == 1) {
      board.EndTurn().Resolve();
      EXPECT_EQ(burner.GetLevel(), 4);
    }
  }
}

TEST(GimmickPuppet, TheBurnerAtLevel8OnlyBurnsAndHurtsItsOwnersOpponent) {
  Board board({.turn_player = opponent});
  Card burner = board.Place(opponent, LOCATION_MZONE, kBurner);
  board.Affect(burner, EFFECT_CHANGE_LEVEL, 8);
  board.Place(opponent, LOCATION_HAND, Puppet(3));
  board.Activate(burner).Resolve();  // no option to choose
  EXPECT_EQ(Duel::GetLP(me), 7200);
}

TEST(GimmickPuppet, TheBurnerDiscardsOnlyAPuppetMonster) {
  for (Plain near :
       {Plain{.race = RACE_MACHINE}, Plain{.type = TYPE_SPELL, .setcodes = {SET_GIMMICK_PUPPET}}}) {
    Board board;
    Card burner = board.Place(me, LOCATION_MZONE, kBurner);
    board.Place(me, LOCATION_HAND, near);
    EXPECT_FALSE(board.CanActivate(burner));
  }
}

// Its Level is changed with no face-up test: turned face-down before it becomes Level 8, it is
// Level 8 once flipped.
TEST(GimmickPuppet, TheBurnerTurnedFaceDownFirstIsLevelEightOnceFlipped) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  board.Place(me, LOCATION_HAND, Puppet(3));
  board.Activate(burner)
      .Option(1)
      .Meanwhile([&] { Duel::ChangePosition(burner, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, burner, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(burner.GetLevel(), 8);

  // Back in the hand, it is out of the effect's reach.
  Board left;
  Card returned = left.Place(me, LOCATION_MZONE, kBurner);
  left.Place(me, LOCATION_HAND, Puppet(3));
  left.Activate(returned)
      .Option(1)
      .Meanwhile([&] { Duel::SendtoHand(returned, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(returned.IsHasEffect(EFFECT_CHANGE_LEVEL));
}

TEST(GimmickPuppet, TheMillerSendsAPuppetFromTheDeckWhenNormalSummoned) {
  for (bool taken : {true, false}) {
    Board board;
    Card miller = board.Place(me, LOCATION_HAND, kMiller);
    board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
    Card puppet = board.Place(me, LOCATION_DECK, Puppet(8));
    Play play = board.Summon(miller);
    if (taken) {
      play.Trigger(miller).Resolve();
    } else {
      play.Decline(miller).Resolve();
    }
    EXPECT_EQ(puppet.IsLocation(LOCATION_GRAVE), taken);
  }
}

TEST(GimmickPuppet, TheMillerFindsNoOtherCardAndAnswersNoSpecialSummon) {
  Board board;
  Card miller = board.Place(me, LOCATION_HAND, kMiller);
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
  board.Summon(miller).Resolve();  // not asked
  Card again = board.Place(me, LOCATION_GRAVE, kMiller);
  // Added only now: the first summon had to find no puppet, while this one has a target, leaving
  // the kind of summon as the reason for not asking. The empty Graveyard then shows that the
  // puppet was not sent.
  board.Place(me, LOCATION_DECK, Puppet(8));
  board.SummonByEffect(again).Resolve();  // not asked
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 0);
}

}  // namespace
