#include <algorithm>

#include "board.h"

namespace {

constexpr Passcode kSunSearch = 11587414;
constexpr Passcode kCompanion = 10000090;
constexpr Passcode kShuffler = 12183332;
constexpr Passcode kScaleDraw = 15582767;
constexpr Passcode kAttacher = 20802187;

constexpr Lying kFaceup = {.position = POS_FACEUP};

TEST(LastingSearches, TheShufflerShufflesEitherDeckForItsPriceOncePerTurn) {
  for (int option : {0, 1}) {
    Board board;
    Card shuffler = board.Place(me, LOCATION_SZONE, kShuffler, kFaceup);
    board.Activate(shuffler).Option(option).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 7700);
    const std::vector<std::string>& log = board.Log();
    std::string wanted = option == 0 ? "P1 shuffles the Deck" : "P2 shuffles the Deck";
    EXPECT_NE(std::find(log.begin(), log.end(), wanted), log.end()) << option;
    EXPECT_FALSE(board.CanActivate(shuffler));
  }
}

TEST(LastingSearches, TheShufflerDoesNothingOnceGone) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_SZONE, kShuffler, kFaceup);
  board.Activate(shuffler).Meanwhile([&] { Duel::Destroy(shuffler, REASON_EFFECT); }).Resolve();
  const std::vector<std::string>& log = board.Log();
  EXPECT_EQ(std::find(log.begin(), log.end(), "P1 shuffles the Deck"), log.end());
}

TEST(LastingSearches, TheScaleDrawDestroysAPendulumScaleOfItsPlayerToDraw) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
  Card scale = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  board.Place(opponent, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE);
  board.Activate(spell).Resolve();
  EXPECT_FALSE(scale.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE), hand + 1);
  Card second = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
  board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(LastingSearches, TheScaleDrawNeedsItsOwnScaleAndDrawsOnlyIfItWasDestroyed) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
    board.Place(opponent, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
    EXPECT_FALSE(board.CanActivate(spell));
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
    Card scale = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE);
    board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(scale, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE), hand + 1);  // the scale
  }
}

class Attacher : public testing::Test {
 protected:
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kAttacher, kFaceup);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
};

TEST_F(Attacher, ItAttachesAFaceupLightLevelFourMonsterToAnXyzMonster) {
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(spell).Resolve();
  EXPECT_EQ(light.GetOverlayTarget(), xyz);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST_F(Attacher, ItNeedsALightLevelFourMonsterThatIsNoToken) {
  for (Plain plain :
       {Plain{.attribute = ATTRIBUTE_DARK}, Plain{.attribute = ATTRIBUTE_LIGHT, .level = 3},
        Plain{.type = TYPE_TOKEN, .attribute = ATTRIBUTE_LIGHT}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kAttacher, kFaceup);
    board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
    board.Place(me, LOCATION_MZONE, plain);
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

TEST_F(Attacher, AFacedownTargetGetsNoMaterial) {
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_MZONE));
}

Plain Thunder(Passcode code) {
  return {.code = code, .attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER};
}

TEST_F(Attacher, LeavingTheFieldForTheGraveyardItReturnsAPairOfTheChosenName) {
  Card a1 = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  Card a2 = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  Card b1 = board.Place(me, LOCATION_GRAVE, Thunder(990100002));
  Card b2 = board.Place(me, LOCATION_GRAVE, Thunder(990100002));
  Card lone = board.Place(me, LOCATION_GRAVE, Thunder(990100003));
  board.Destroy(opponent, spell).Forced(spell).Choose({b2}).Choose({b1}).Resolve();
  EXPECT_TRUE(b1.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(b2.IsLocation(LOCATION_HAND));
  for (Card c : {a1, a2, lone}) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST_F(Attacher, OnlyAPairOfLightLevelFourThundersComesBack) {
  for (Plain odd :
       {Plain{.code = 990100001, .attribute = ATTRIBUTE_DARK, .race = RACE_THUNDER},
        Plain{.code = 990100001, .attribute = ATTRIBUTE_LIGHT, .race = RACE_WARRIOR},
        Plain{.code = 990100001, .attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER, .level = 5}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kAttacher, kFaceup);
    Card one = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
    board.Place(me, LOCATION_GRAVE, odd);
    board.Destroy(opponent, spell).Forced(spell).Resolve();
    EXPECT_TRUE(one.IsLocation(LOCATION_GRAVE));
  }
}

TEST_F(Attacher, FromTheHandItsTriggerStaysSilent) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kAttacher);
  Card a1 = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(spell, REASON_EFFECT); })
      .NeverOffering(spell)
      .Resolve();
  EXPECT_TRUE(a1.IsLocation(LOCATION_GRAVE));
}

TEST(LastingSearches, TheSunSearchFindsTheGodOrACardThatNamesItButNotItself) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSunSearch);
  Card copy = board.Place(me, LOCATION_DECK, kSunSearch);
  Card god = board.Place(me, LOCATION_DECK, {.code = CARD_RA, .type = TYPE_EFFECT});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  board.Activate(spell).Offering({god}).Resolve();
  EXPECT_TRUE(god.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(god, opponent));
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  // Only one activation of the card a turn.
  Card second = board.Place(me, LOCATION_HAND, kSunSearch);
  board.Place(me, LOCATION_DECK, {.code = CARD_RA, .type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(LastingSearches, TheSunSearchCannotBeActivatedWithOnlyItsOwnCopiesInTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSunSearch);
  board.Place(me, LOCATION_DECK, kSunSearch);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(LastingSearches, MonstersSpecialSummonedThisTurnCannotAttackExceptTheGod) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
  Card god = board.Place(me, LOCATION_HAND, {.code = CARD_RA, .type = TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_HAND);
  Card summoned = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(Group(god).AddCard(other), me); }).Resolve();
  EXPECT_TRUE(board.CanAttack(god));
  EXPECT_FALSE(board.CanAttack(other));
  EXPECT_TRUE(board.CanAttack(summoned));
}

TEST(LastingSearches, TheLockCoversTheOpponentsMonstersToo) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(theirs, opponent); }).Resolve();
  EXPECT_FALSE(board.CanAttack(theirs));
}

TEST(LastingSearches, TheSunSearchSendsItselfOrTheCompanionAndThenTheGod) {
  for (bool itself : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
    Card companion = board.Place(me, LOCATION_DECK, {.code = kCompanion, .type = TYPE_EFFECT});
    Card god = board.Place(me, LOCATION_MZONE, {.code = CARD_RA, .type = TYPE_EFFECT});
    board.Activate(spell).Choose({itself ? spell : companion}).Resolve();
    EXPECT_TRUE((itself ? spell : companion).IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE((itself ? companion : spell).IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(god.IsLocation(LOCATION_GRAVE));
  }
}

TEST(LastingSearches, TheSunSearchNeedsAFaceupGodOfItsController) {
  for (Player side : {me, opponent}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
    board.Place(side, LOCATION_MZONE, {.code = CARD_RA, .type = TYPE_EFFECT},
                {.position = side == me ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

TEST(LastingSearches, WithTheGodGoneOnlyTheFirstCardIsSent) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
  Card god = board.Place(me, LOCATION_MZONE, {.code = CARD_RA, .type = TYPE_EFFECT});
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(god, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(god.IsLocation(LOCATION_HAND));
}

}  // namespace
