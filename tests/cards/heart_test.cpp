/*
 * Checks a Trap that trades a face-up Visas Starfrost for a Heart monster from the Extra Deck
 * until the End Phase, and that returns from the Graveyard when the opponent summons from the
 * Extra Deck. The tests place the cards, start the Trap or the summon it reacts to, and script the
 * prompts before Resolve. Several of them use Meanwhile to change the state between activation and
 * resolution, or Inspect to read the declarations at that point. Refusals are tested with the
 * other requirements still met, so that a single rule accounts for them.
 */
#include "board.h"

namespace {

constexpr Passcode kTrap = 2116237;

// The shared monster meets the Trap's demands exactly: a Heart card with 3000 attack. Tests that
// need a near miss spell out their own variant.
const Plain kHeart = {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_HEART}, .attack = 3000};

// The Heart monster comes out ignoring its conditions, activates one effect, then no more; it is
// banished face-down at the End Phase, and the banished monster comes back.
TEST(Heart, TheTrapTradesTheNamedMonsterForAHeartMonsterForTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card visas = board.Place(me, LOCATION_MZONE, CARD_VISAS_STARFROST);
  // Differs from the wanted monster in attack alone, 2900 against 3000, so it must not be
  // summoned.
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_HEART}, .attack = 2900});
  board.Place(me, LOCATION_EXTRA, kHeart);
  Card heart = board.Place(me, LOCATION_EXTRA, kHeart);
  // Gives the monster a summoning condition that is not met. An ordinary summon by effect would
  // fail, so its arrival shows that the Trap ignores conditions.
  board.Affect(heart, EFFECT_SPSUMMON_CONDITION, false);
  // The monster has no effect of its own, so it gets one that does nothing. No limit is set on it
  // here, which leaves the Trap as the reason why a second activation is refused.
  Ignition(heart, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
  board.Activate(trap).Choose({heart}).Resolve();
  EXPECT_TRUE(visas.IsLocation(LOCATION_REMOVED));
  ASSERT_TRUE(heart.IsLocation(LOCATION_MZONE));
  // Without this the refusal after the first activation could pass for a monster that was never
  // able to activate at all.
  ASSERT_TRUE(board.CanActivate(heart));
  board.Activate(heart).Resolve();
  EXPECT_FALSE(board.CanActivate(heart));
  board.EndTurn().Resolve();
  EXPECT_TRUE(heart.IsLocation(LOCATION_REMOVED) && heart.IsFacedown());
  EXPECT_TRUE(visas.IsLocation(LOCATION_MZONE));
}

// A negated activation does not use up the monster's one activation.
TEST(Heart, ANegatedActivationOfTheHeartMonsterDoesNotCount) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_MZONE, CARD_VISAS_STARFROST);
  Card heart = board.Place(me, LOCATION_EXTRA, kHeart);
  Ignition(heart, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
  board.Activate(trap).Resolve();
  // Meanwhile runs while the activation is waiting, and 1 is the chain link of the monster's own
  // effect, the only one on the chain.
  board.Activate(heart).Meanwhile([] { Duel::NegateActivation(1); }).Resolve();
  EXPECT_TRUE(board.CanActivate(heart));
}

TEST(Heart, TheTrapIsActivatedOncePerTurnByName) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  Card visas = board.Place(me, LOCATION_MZONE, CARD_VISAS_STARFROST);
  // A second named monster, and below a second Heart monster, are left over after the first Trap.
  // The other copy then lacks nothing, and only the limit by name can refuse it.
  board.Place(me, LOCATION_MZONE, CARD_VISAS_STARFROST);
  Group hearts = board.Fill(me, LOCATION_EXTRA, 2, kHeart);
  // Two monsters could be given up and two could be summoned, so both prompts need an answer, in
  // this order.
  board.Activate(trap).Choose({visas}).Choose({hearts.GetFirst()}).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Heart, TheTrapNeedsTheNamedMonsterFaceupAndAHeartWith3000Attack) {
  // The last row has 3100 attack and is refused, so 3000 is an exact value and not a minimum. The
  // middle row fails on position alone.
  for (auto [position, attack, offered] : {std::tuple(POS_FACEUP_ATTACK, 3000, true),
                                           {POS_FACEDOWN_DEFENSE, 3000, false},
                                           {POS_FACEUP_ATTACK, 3100, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(me, LOCATION_MZONE, CARD_VISAS_STARFROST, {.position = position});
    board.Place(me, LOCATION_EXTRA,
                {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_HEART}, .attack = attack});
    EXPECT_EQ(board.CanActivate(trap), offered) << attack;
  }
}

TEST(Heart, TheTrapReturnsToTheHandWhenTheOpponentSummonsFromTheExtraDeck) {
  for (Player summoner : {opponent, me}) {
    Board board;
    Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
    Card fusion = board.Place(summoner, LOCATION_EXTRA, {.type = TYPE_FUSION});
    // The flag lets a plain effect bring out the Fusion monster, so no materials or Fusion Summon
    // have to be set up.
    Play play = board.SummonByEffect(fusion, {.ignore_conditions = true});
    if (summoner == opponent) {
      play.Trigger(trap).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(board.WasShown(trap, opponent));
    } else {
      // My own summon from the Extra Deck must not even prompt for the Trap.
      play.NeverOffering(trap).Resolve();
    }
  }
  // Banished from the Graveyard before it resolves, it stays banished.
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card fusion = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(fusion, {.ignore_conditions = true})
      .Trigger(trap)
      .Meanwhile([&] { Duel::Remove(trap, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
}

// The Trap's summon and its possible banishment are chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(Heart, TheTrapsSummonAndBanishmentAreDeclaredForNoPlayer) {
  // As player 1, the opponent makes a declaration for the controller distinguishable from one for
  // PLAYER_0.
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
  board.Place(opponent, LOCATION_MZONE, CARD_VISAS_STARFROST);
  board.Place(opponent, LOCATION_EXTRA, kHeart);
  board.Activate(trap)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
        // The summon is declared as certain, the banishment only as possible, and the two name
        // different places: the Extra Deck for one, the Monster Zone for the other.
        ExpectPossiblyDeclaredFrom(1, CATEGORY_REMOVE, 1, PLAYER_0, LOCATION_MZONE);
      })
      .Resolve();
}

// The Trap's return to the hand declares this card.
TEST(Heart, TheTrapsReturnDeclaresThisCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card fusion = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(fusion, {.ignore_conditions = true})
      .Trigger(trap)
      .Inspect([trap] { ExpectDeclared(1, CATEGORY_TOHAND, trap, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
}

}  // namespace

// Banished and put back in the Graveyard while its return waits, the Trap is a new card there and
// stays.
TEST(Heart, TheTrapPutBackInTheGraveyardWhileItsReturnWaitsStaysThere) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card fusion = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(fusion, {.ignore_conditions = true})
      .Trigger(trap)
      .Meanwhile([&] {
        Duel::Remove(trap, POS_FACEUP, REASON_EFFECT);
        // By the time the return resolves the Trap is back where it was activated, so a check of
        // its location alone would not notice that it had left. The return must recognize the move
        // itself.
        Duel::SendtoGrave(trap, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}
