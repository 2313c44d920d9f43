#include "board.h"

namespace {

constexpr Passcode kLixir = 20590515;     // becomes a monster, destroys; Sets an Eldlixir card
constexpr Passcode kSummoner = 20612097;  // summons a Zombie; Sets a Golden Land card
constexpr Passcode kLand = 22669793;  // becomes a monster and returns one, or Sets a banished card

const Plain kEldlichZombie = {.type = TYPE_EFFECT, .setcodes = {SET_ELDLICH}, .race = RACE_ZOMBIE};
const Plain kEldlixirTrap = {.type = TYPE_TRAP, .setcodes = {SET_ELDLIXIR}};
const Plain kGoldenLandTrap = {.type = TYPE_TRAP, .setcodes = {SET_GOLDEN_LAND}};

TEST(Eldlich, TheLixirBecomesAZombieAndBesideTheGoldenLordMayDestroyAFaceUpCard) {
  for (bool lord : {true, false}) {
    Board board;
    Card lixir = board.Place(me, LOCATION_SZONE, kLixir);
    if (lord) board.Place(me, LOCATION_MZONE, CARD_GOLDEN_LORD);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {});
    Play play = board.Activate(lixir);
    if (lord) (void)play.Yes().Choose(theirs);
    play.Resolve();
    EXPECT_TRUE(lixir.IsLocation(LOCATION_MZONE) && lixir.IsRace(RACE_ZOMBIE) &&
                lixir.IsAttribute(ATTRIBUTE_LIGHT) && lixir.IsLevel(5));
    EXPECT_EQ(lixir.GetAttack(), 500);
    EXPECT_TRUE(lixir.IsType(TYPE_NORMAL | TYPE_TRAP));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), lord);
  }
  Board board;  // gone before it resolves: no monster, and no removal offered
  Card lixir = board.Place(me, LOCATION_SZONE, kLixir);
  board.Place(me, LOCATION_MZONE, CARD_GOLDEN_LORD);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(lixir).Meanwhile([&] { Duel::Destroy(lixir, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(lixir.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_MZONE));
}

TEST(Eldlich, InTheEndPhaseTheLixirSetsAnEldlixirCardFromTheGraveyardOnceForBothEffects) {
  Board board;
  Card lixir = board.Place(me, LOCATION_GRAVE, kLixir);
  Card wanted = board.Place(me, LOCATION_DECK, kEldlixirTrap);
  board.Place(me, LOCATION_DECK, kGoldenLandTrap);
  EXPECT_FALSE(board.CanActivate(lixir));  // not in the Main Phase
  board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_END); }, lixir).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_SZONE) && wanted.IsFacedown());
  EXPECT_TRUE(lixir.IsLocation(LOCATION_REMOVED));

  Board shared;
  Card active = shared.Place(me, LOCATION_SZONE, kLixir);
  Card fallen = shared.Place(me, LOCATION_GRAVE, kLixir);
  shared.Place(me, LOCATION_DECK, kEldlixirTrap);
  Card another = shared.Place(me, LOCATION_SZONE, kLixir);
  shared.Activate(active).Resolve();
  EXPECT_FALSE(shared.CanActivate(another));
  shared.EndTurn().NeverOffering(fallen).Resolve();
}

TEST(Eldlich, TheSummonerTakesAnyZombieOnlyBesideAFaceUpEldlichAndLocksToZombies) {
  for (bool beside : {true, false}) {
    Board board;
    Card summoner = board.Place(me, LOCATION_SZONE, kSummoner);
    if (beside) board.Place(me, LOCATION_MZONE, CARD_GOLDEN_LORD);
    Card eldlich = board.Place(me, LOCATION_GRAVE, kEldlichZombie);
    Card zombie = board.Place(me, LOCATION_DECK, {.race = RACE_ZOMBIE});
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_ELDLICH}, .race = RACE_FIEND});
    Card chosen = beside ? zombie : eldlich;
    Play play = board.Activate(summoner);
    if (beside) {
      (void)play.Offering({eldlich, zombie});
    } else {
      (void)play.Offering({eldlich});
    }
    play.Choose(chosen).Resolve();
    EXPECT_TRUE(chosen.IsLocation(LOCATION_MZONE) && chosen.IsControler(me));
    Card other = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kSummoner)));
  }
}

TEST(Eldlich, FromTheGraveyardTheSummonerSetsAGoldenLandCard) {
  Board board({.turn_player = opponent});
  Card summoner = board.Place(me, LOCATION_GRAVE, kSummoner);
  Card wanted = board.Place(me, LOCATION_DECK, kGoldenLandTrap);
  board.Place(me, LOCATION_DECK, kEldlixirTrap);
  board.Do(opponent, [](const Call&) {}).Respond(summoner).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_SZONE) && wanted.IsFacedown());
  EXPECT_TRUE(summoner.IsLocation(LOCATION_REMOVED));
  board.Place(me, LOCATION_DECK, kGoldenLandTrap);
  board.Do(opponent, [](const Call&) {})
      .NeverOffering(board.Place(me, LOCATION_GRAVE, kSummoner))
      .Resolve();
}

TEST(Eldlich, TheLandBecomesAZombieAndReturnsAMonsterBesideTheGoldenLord) {
  Board board;
  Card land = board.Place(me, LOCATION_SZONE, kLand, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, CARD_GOLDEN_LORD);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(land).Yes().Choose(theirs).Resolve();
  EXPECT_TRUE(land.IsLocation(LOCATION_MZONE) && land.GetDefense() == 2800 && land.IsLevel(10) &&
              land.IsRace(RACE_ZOMBIE) && land.IsAttribute(ATTRIBUTE_LIGHT));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 7200);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kLand, {.position = POS_FACEUP})));
}

TEST(Eldlich, TheLandSetsOnlyAFaceUpBanishedCardOfTheTwoFamilies) {
  Board board;
  Card land = board.Place(me, LOCATION_SZONE, kLand, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_MZONE, 5, {});  // no room to become a monster
  board.Place(me, LOCATION_REMOVED, kGoldenLandTrap, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(land));
  Card shown = board.Place(me, LOCATION_REMOVED, kEldlixirTrap, {.position = POS_FACEUP});
  board.Activate(land).Resolve();
  EXPECT_TRUE(shown.IsLocation(LOCATION_SZONE) && shown.IsFacedown());
}

}  // namespace

// The Zombie the summoner calls is declared for no player, whoever uses it: here its user is the
// opponent.
TEST(Eldlich, TheSummonersCallIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card summoner = board.Place(opponent, LOCATION_SZONE, kSummoner);
  Card eldlich = board.Place(opponent, LOCATION_GRAVE, kEldlichZombie);
  board.Activate(summoner)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
      })
      .Choose(eldlich)
      .Resolve();
}
