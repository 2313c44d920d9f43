/*
 * Checks two Argostars cards, the star and the arena, by playing them on a simulated duel. A test
 * builds its own Board, places cards, and drives an effect through a chain of calls that names the
 * choices made and ends in Resolve. It then reads locations, Life Points and effects back from the
 * cards. SummonTrap supplies the monster-turned-trap that the arena tests react to, and a card
 * action passed to Meanwhile changes the field between activation and resolution.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kStar = 21050476, kArena = 2674965;
const Plain kArgostars = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_ARGOSTARS}};
const Plain kStarTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_ARGOSTARS}};

TEST(Argostars, TheStarGainsForEachOtherArgostarsName) {
  Board board;
  Card star = board.Place(me, LOCATION_MZONE, kStar);
  board.Place(me, LOCATION_MZONE, kStar);
  // Both copies share code 900100, and the second star shares the first one's code, so the gain of
  // 1400 is measured with duplicate names on the field.
  Plain named = kArgostars;
  named.code = 900100;
  board.Fill(me, LOCATION_MZONE, 2, named);
  board.Place(opponent, LOCATION_MZONE,
              {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_ARGOSTARS}});
  board.Place(opponent, LOCATION_MZONE, kArgostars);
  EXPECT_EQ(star.GetAttack(), 1500 + 1400);
  EXPECT_EQ(star.GetDefense(), 1500 + 1400);
}

TEST(Argostars, TheStarTradesAFaceUpArgostarsContinuousTrapForItself) {
  Board board({.turn_player = opponent});
  Card star = board.Place(me, LOCATION_HAND, kStar);
  Card second = board.Place(me, LOCATION_HAND, kStar);
  Card trap = board.Place(me, LOCATION_SZONE, kStarTrap, {.position = POS_FACEUP});
  // This trap stays on the field after the trade, so the second star still has a trap to return
  // and is refused because the turn's use is spent.
  board.Place(me, LOCATION_SZONE, kStarTrap, {.position = POS_FACEUP});
  board.Activate(star).Choose(trap).Resolve();
  EXPECT_TRUE(star.IsOnField() && trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(star, opponent));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Argostars, TheTradeNeedsAFaceUpArgostarsContinuousTrapThatFreesAZone) {
  struct Case {
    Plain trap;
    Position position;
    bool crowded;
    bool offered;
  };
  // The first row is the accepted case. The later rows each spoil one thing: the position, the
  // setcode, the Continuous type, and the free zone.
  const Case cases[] = {
      {kStarTrap, POS_FACEUP, false, true},
      {kStarTrap, POS_FACEDOWN, false, false},
      {{.type = TYPE_TRAP | TYPE_CONTINUOUS}, POS_FACEUP, false, false},
      {{.type = TYPE_TRAP, .setcodes = {SET_ARGOSTARS}}, POS_FACEUP, false, false},
      {kStarTrap, POS_FACEUP, true, false},
  };
  for (const Case& c : cases) {
    Board board;
    Card star = board.Place(me, LOCATION_HAND, kStar);
    board.Place(me, LOCATION_SZONE, c.trap, {.position = c.position});
    // The trap leaves a Spell & Trap Zone, so its return opens no room among five occupied Monster
    // Zones.
    if (c.crowded) board.Fill(me, LOCATION_MZONE, 5);
    EXPECT_EQ(board.CanActivate(star), c.offered);
  }
}

TEST(Argostars, TheStarBanishesItselfToSetAContinuousTrapForThisTurn) {
  Board board;
  Card star = board.Place(me, LOCATION_MZONE, kStar);
  Card second = board.Place(me, LOCATION_MZONE, kStar);
  // A Trap that is not Continuous must not make the effect usable, hence the refusal before the
  // next trap arrives.
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(star));
  Card trap = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  // Left in hand so that the second star still has a trap to set when it is refused.
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board.Activate(star).Choose(trap).Resolve();
  EXPECT_TRUE(star.IsLocation(LOCATION_REMOVED) && trap.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(trap.IsControler(me));
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_TRUE(trap.IsFacedown() && normal.IsLocation(LOCATION_HAND));
  Effect early = trap.IsHasEffect(EFFECT_TRAP_ACT_IN_SET_TURN);
  ASSERT_TRUE(early);
  // The description ties the permission to act this turn to the star's own text, not to some other
  // source.
  EXPECT_EQ(early.GetDescription(), aux::Stringid(kStar, 2));
  board.EndTurn().Resolve();
  EXPECT_FALSE(trap.IsHasEffect(EFFECT_TRAP_ACT_IN_SET_TURN));
}

TEST(Argostars, TheArenaBuysBackAFaceUpArgostarsCardOnceATurn) {
  Board board;
  Card arena = board.Place(me, LOCATION_FZONE, kArena);
  // Neither this facedown card nor the opponent's in the Graveyard can be bought back.
  board.Place(me, LOCATION_REMOVED, kArgostars, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_GRAVE, kArgostars);
  EXPECT_FALSE(board.CanActivate(arena));
  Card back = board.Place(me, LOCATION_REMOVED, kArgostars);
  board.Activate(arena).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND) && board.WasShown(back, opponent));
  // The price is 1000: 8000 - 1000 = 7000.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_FALSE(board.CanActivate(arena));
}

// Summons a Continuous Trap of the player's as a monster.
void SummonTrap(Board& board, Player player, Card trap) {
  board
      .Do(player,
          [=](const Call&) {
            // The trap needs monster attributes before the summon step can put it in a Monster
            // Zone. They are completed after the step and before the summon as a whole is
            // completed.
            trap.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP);
            Duel::SpecialSummonStep(trap, player, {.ignore_conditions = true});
            trap.AddMonsterAttributeComplete();
            Duel::SpecialSummonComplete();
          })
      .Resolve();
  // A failed ASSERT here leaves this helper alone; the calling test carries on.
  ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));
}

TEST(Argostars, TheArenaBurnsForEachContinuousTrapSummonedToYourField) {
  Board board;
  board.Place(me, LOCATION_FZONE, kArena);
  SummonTrap(board, me, board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}));
  // One trap summoned to your field burns for 500: 8000 - 500 = 7500. The opponent's trap and an
  // ordinary monster must leave that total as it is.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  SummonTrap(board, opponent,
             board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}));
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Argostars, TheArenaAnswersYourTrapMonstersEffectByNegatingAnOpponentsCard) {
  for (bool banished_star : {true, false}) {
    Board board;
    Card arena = board.Place(me, LOCATION_FZONE, kArena);
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    SummonTrap(board, me, trap);
    // An effect with an empty operation gives the trap monster something to activate, so whatever
    // happens to the opponent's card comes from the arena.
    Quick(trap, LOCATION_MZONE).SetOperation({}).Register();
    if (banished_star) board.Place(me, LOCATION_REMOVED, kArgostars);
    // Present in both rounds: a banished Argostars trap alone does not let the arena answer, while
    // a banished Argostars monster does.
    board.Place(me, LOCATION_REMOVED, kStarTrap);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
    Play play = board.Activate(trap);
    (banished_star ? play.Trigger(arena).Choose(theirs) : play.NeverOffering(arena)).Resolve();
    EXPECT_EQ(theirs.IsDisabled(), banished_star);
  }
}

// The negation needs only its target: the arena banished and returned while it waits still
// negates; the target banished and returned is a new card and keeps its effects.
TEST(Argostars, TheArenaWhileItWaits) {
  for (auto [on_arena, negated] : {std::pair{true, true}, {false, false}}) {
    SCOPED_TRACE(on_arena ? "the arena" : "the target");
    Board board;
    Card arena = board.Place(me, LOCATION_FZONE, kArena);
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    SummonTrap(board, me, trap);
    Quick(trap, LOCATION_MZONE).SetOperation({}).Register();
    // Without this banished monster the arena would not be offered, as the test above shows.
    board.Place(me, LOCATION_REMOVED, kArgostars);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
    board.Activate(trap)
        .Trigger(arena)
        .Choose(theirs)
        .Meanwhile([&] { BanishAndReturn(on_arena ? arena : theirs); })
        .Resolve();
    EXPECT_EQ(theirs.IsDisabled(), negated);
  }
}

}  // namespace
