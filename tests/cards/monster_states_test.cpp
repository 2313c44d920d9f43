/*
 * Plays cards that change a monster's Level, race, Gemini status or counters, and reads those
 * values once they resolve. Ending the turn separates changes that wear off from those that last,
 * and turning a monster face-down or destroying it shows which changes need it to stay as it was.
 * Monsters placed without details count as Level 4 Warriors, and many expected values start from
 * that.
 */
#include "board.h"

namespace {

// Used for monsters that effects on face-up monsters must pass over.
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

// Covers cards already in the hand and cards drawn later, but not the opponent's: 6 falls to 4, 4
// falls to 2, and theirs stays at 4.
TEST(MonsterStates, LevelsInYourHandFallForTheTurnEvenAfterASummon) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 23265313);
  EXPECT_FALSE(board.CanActivate(spell));
  Card held = board.Place(me, LOCATION_HAND, {.level = 6});
  Card fodder = board.Place(me, LOCATION_HAND);
  Card drawn = board.Place(me, LOCATION_DECK);
  Card theirs = board.Place(opponent, LOCATION_DECK);
  board.Activate(spell).Choose(fodder).Resolve();
  EXPECT_TRUE(fodder.IsReason(REASON_DISCARD));
  // The field is empty, so a Level 6 monster would have no Tribute. The summon works because its
  // Level is now 4.
  board.Summon(held).Resolve();
  board
      .Do(me,
          [](const Call&) {
            // Both players draw after the spell has resolved, so the drawn cards were not in
            // either hand when it took effect.
            for (Player player : BOTH_PLAYERS) Duel::Draw(player, 1, REASON_EFFECT);
          })
      .Resolve();
  EXPECT_EQ(held.GetLevel(), 4);
  EXPECT_EQ(drawn.GetLevel(), 2);
  EXPECT_EQ(theirs.GetLevel(), 4);
  board.EndTurn().Resolve();
  EXPECT_EQ(held.GetLevel(), 6);
  EXPECT_EQ(drawn.GetLevel(), 4);
}

TEST(MonsterStates, ADeclaredLevelLasts) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 26099457);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Place(me, LOCATION_MZONE, {.level = 5});
  Card monster = board.Place(me, LOCATION_MZONE, {.level = 2});
  board.Activate(spell).Choose(monster).Announce(3).Resolve();
  // The Level is read after the turn has ended: 3 must not fall back to 2.
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetLevel(), 3);
}

TEST(MonsterStates, ATargetTurnedFaceDownKeepsItsLevel) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 26099457);
  Card monster = board.Place(me, LOCATION_MZONE, {.level = 2});
  board.Activate(spell)
      .Announce(3)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the reading, so the 2 shows that the declared 3 was never applied,
  // not that it was hidden.
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  EXPECT_EQ(monster.GetLevel(), 2);
}

TEST(MonsterStates, AnAwakenedGeminiReturnsToTheHandUnlessItWasTurnedDown) {
  for (bool turned : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 26120084);
    Card second = board.Place(me, LOCATION_HAND, 26120084);
    board.Place(me, LOCATION_MZONE);
    Card gemini = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_GEMINI});
    // Placing the card gives it just the type; this call adds the Gemini behaviour that the spell
    // awakens.
    Gemini::AddProcedure(gemini);
    board.Activate(spell).Resolve();
    EXPECT_TRUE(gemini.IsGeminiStatus());
    EXPECT_FALSE(board.CanActivate(second));
    if (turned) {
      board.ChangePosition(me, gemini, POS_FACEDOWN_DEFENSE).Resolve();
    }
    board.EndTurn().Resolve();
    // Turning it face-down breaks the link with the return at the end of the turn, so it stays on
    // the field.
    EXPECT_EQ(gemini.GetLocation(), turned ? LOCATION_MZONE : LOCATION_HAND);
  }
}

TEST(MonsterStates, TheSecondOfAMatchingPairTakesTheLevelOfTheFirst) {
  for (bool first_stays : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 26864586);
    Card second = board.Place(me, LOCATION_MZONE, {.level = 6});
    board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
    // The decoys differ from the Level 6 monster in race or in attribute, and no two monsters
    // match in both.
    EXPECT_FALSE(board.CanActivate(spell));
    Card first = board.Place(me, LOCATION_MZONE);
    Card other = board.Place(me, LOCATION_MZONE, {.level = 5});
    board.Activate(spell)
        .Offering({second, first, other})
        .Choose(first)
        .Offering({second, other})
        .Choose(second)
        .Meanwhile([&] { Duel::Destroy(first_stays ? Card() : first, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(second.GetLevel(), first_stays ? 4 : 6);
    board.EndTurn().Resolve();
    EXPECT_EQ(second.GetLevel(), 6);
  }
}

TEST(MonsterStates, YourFaceupMonstersAreDragonsForTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 2833249);
  Card hidden = board.Place(me, LOCATION_MZONE, Plain{}, kSetMonster);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // A face-down monster of your own and a face-up one of the opponent's do not make the trap
  // usable.
  EXPECT_FALSE(board.CanActivate(trap));
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Activate(trap).Resolve();
  EXPECT_EQ(mine.GetRace(), RACE_DRAGON);
  for (Card other : {hidden, theirs}) EXPECT_EQ(other.GetRace(), RACE_WARRIOR);
  board.EndTurn().Resolve();
  EXPECT_EQ(mine.GetRace(), RACE_WARRIOR);
}

TEST(MonsterStates, AllLevelsFallByTwoAndInALaterTurnOneByOne) {
  for (bool turned : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 29795530);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 7});
    // Level 1 has no room to fall, so this monster must not be offered as a target next turn.
    board.Place(opponent, LOCATION_MZONE, {.level = 1});
    board.Activate(trap).Resolve();
    EXPECT_EQ(mine.GetLevel(), 2);
    EXPECT_EQ(theirs.GetLevel(), 5);
    // The later effect cannot be used in the turn the trap was first activated.
    EXPECT_FALSE(board.CanActivate(trap));
    board.EndTurn().Resolve();
    board.Activate(trap)
        .Offering({mine, theirs})
        .Choose(theirs)
        .Meanwhile([&] {
          if (turned) Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    // The first drop has worn off with the turn, so the count starts again from 7: 7 - 1 = 6, or
    // still 7 if it was turned face-down.
    EXPECT_EQ(theirs.GetLevel(), turned ? 7 : 6);
    EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  }
}

TEST(MonsterStates, TheCounterGoesOnAnOpposingFaceupMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 2561846);
  board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, Plain{}, kSetMonster);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // A second legal target, so that there is a choice to make; your own monster and the face-down
  // one are not candidates.
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Choose(theirs).Resolve();
  EXPECT_EQ(theirs.GetCounter(COUNTER_A), 1);
}

}  // namespace
