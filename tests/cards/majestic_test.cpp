/*
 * Scripted duels check where two cards may be used as Synchro material, what code they report, and
 * when kDrawn summons itself after being drawn. A test places cards straight into zones, chains
 * the expected prompts and answers onto a Play, resolves it, and reads the outcome from the Card
 * handles it kept. Draw is the shared way to start the drawn-card cases. The card to be drawn has
 * to be placed in the Deck last, just before the draw that should take it.
 */
#include "board.h"

namespace {

constexpr Passcode kStar = 21159309, kDrawn = 291414;

// Differs from kDragonSynchro only in its setcode, so a different answer to the material check can
// come from nothing but SET_MAJESTIC.
const Plain kMajesticSynchro = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO,
                                .setcodes = {SET_MAJESTIC},
                                .race = RACE_DRAGON,
                                .level = 8};
const Plain kDragonSynchro = {
    .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 8};

TEST(Majestic, BothServeOnlyMajesticSynchroSummons) {
  for (Passcode code : {kStar, kDrawn}) {
    Board board;
    Card tuner = board.Place(me, LOCATION_MZONE, code);
    EXPECT_TRUE(tuner.IsCanBeSynchroMaterial(board.Place(me, LOCATION_EXTRA, kMajesticSynchro)));
    EXPECT_FALSE(tuner.IsCanBeSynchroMaterial(board.Place(me, LOCATION_EXTRA, kDragonSynchro)));
    // Asked with no Synchro Monster named, the answer is yes: the limit depends on what is being
    // summoned.
    EXPECT_TRUE(tuner.IsCanBeSynchroMaterial());
  }
}

TEST(Majestic, TheDrawnOneBearsTheOthersNameOnTheFieldAndInTheGraveyard) {
  Board board;
  EXPECT_EQ(board.Place(me, LOCATION_HAND, kDrawn).GetCode(), kDrawn);
  EXPECT_EQ(board.Place(me, LOCATION_MZONE, kDrawn).GetCode(), kStar);
  EXPECT_EQ(board.Place(me, LOCATION_GRAVE, kDrawn).GetCode(), kStar);
}

// Draws one card through a resolving effect and hands back the Play unresolved, so the caller can
// add the expected prompts before Resolve.
static Play Draw(Board& board) {
  return board.Do(me, [](const Call&) { Duel::Draw(me, 1, REASON_EFFECT); });
}

// Drawn beside a Level 8 Dragon Synchro Monster, it summons itself and then, on yes, a Level 1
// Dragon from the Deck; a second copy drawn that turn cannot be Special Summoned.
TEST(Majestic, TheDrawnOneSummonsItselfAndThenALevelOneDragon) {
  Board board;
  board.Place(me, LOCATION_MZONE, kDragonSynchro);
  Card small = board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 1});
  // Right Level but wrong race, so it must not be taken in place of the Dragon.
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 1});
  Card drawn = board.Place(me, LOCATION_DECK, kDrawn);
  Draw(board).Trigger(drawn).Yes().Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));

  // No turn has ended since the first summon, and the Level 8 Synchro is still there, so the
  // refusal comes from the earlier use.
  Card second = board.Place(me, LOCATION_DECK, kDrawn);
  Draw(board).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

// Without a Level 8 or higher Dragon Synchro Monster (a Level 7 one here) nothing more is asked.
TEST(Majestic, TheDrawnOneAsksForTheDragonOnlyBesideAGreatSynchro) {
  Plain lesser = kDragonSynchro;
  lesser.level = 7;
  Board board;
  board.Place(me, LOCATION_MZONE, lesser);
  Card small = board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 1});
  Card drawn = board.Place(me, LOCATION_DECK, kDrawn);
  // The chain holds no Yes or No because the question about the Dragon must not come up.
  Draw(board).Trigger(drawn).Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(small.IsLocation(LOCATION_DECK));
}

// With its own arrival taking the last zone, no Dragon is offered.
TEST(Majestic, TheDrawnOneAsksForTheDragonOnlyWithRoom) {
  Board board;
  board.Place(me, LOCATION_MZONE, kDragonSynchro);
  // One Synchro and three fillers make four monsters; kDrawn takes the fifth Main Monster Zone and
  // leaves none for the Dragon.
  board.Fill(me, LOCATION_MZONE, 3, Plain{});
  Card small = board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 1});
  Card drawn = board.Place(me, LOCATION_DECK, kDrawn);
  Draw(board).Trigger(drawn).Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(small.IsLocation(LOCATION_DECK));
}

TEST(Majestic, TheDrawnOneStaysPutOnceItHasLeftTheHand) {
  Board board;
  Card drawn = board.Place(me, LOCATION_DECK, kDrawn);
  // Meanwhile acts between the trigger and its resolution, so the effect resolves with its card
  // already discarded and must not fetch it from the Graveyard.
  Draw(board)
      .Trigger(drawn)
      .Meanwhile([drawn] { Duel::SendtoGrave(drawn, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_GRAVE));
}

TEST(Majestic, TheDrawnOneMaySummonItselfInTheDamageStep) {
  Board board;
  Card drawn = board.Place(me, LOCATION_DECK, kDrawn);
  // The flag lets this Trap be activated in the Damage Step; RespondWhen below holds it back until
  // that step has begun.
  Card draw = board.PlaceQuick(me, TYPE_TRAP, action::Draw(1), EFFECT_FLAG_DAMAGE_STEP);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(attacker, target)
      .RespondWhen([] { return Duel::IsDamageStep(); }, draw)
      .Trigger(drawn)
      .Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_MZONE));
}

TEST(Majestic, TheDrawnOneMayBeKeptAndIsNotOfferedOnceRevealed) {
  Board board;
  Card drawn = board.Place(me, LOCATION_DECK, kDrawn);
  Draw(board).Decline(drawn).Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));

  Card shown = board.Place(me, LOCATION_DECK, kDrawn);
  // Registered while the copy is still in the Deck, so it is already public at the moment it is
  // drawn.
  SingleEffect(shown, EFFECT_PUBLIC).Register();
  Draw(board).NeverOffering(shown).Resolve();
}

// What the Drawn One may summon from the Deck is declared for no player: here it is the
// opponent's.
TEST(Majestic, TheDrawnOnesSecondSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card drawn = board.Place(opponent, LOCATION_DECK, kDrawn);
  // No Synchro Monster is placed, so the possible summon from the Deck is declared even when its
  // condition is not met.
  board.Do(opponent, [](const Call&) { Duel::Draw(opponent, 1, REASON_EFFECT); })
      .Trigger(drawn)
      .Inspect([] {
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
      })
      .Resolve();
}

}  // namespace
