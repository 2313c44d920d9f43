/*
 * Plays ignition effects on a simulated board and checks the Life Points, hands, Levels and places
 * they leave behind. A test sets up a Board, places the cards an effect needs or must refuse,
 * chains the play from Activate to Resolve, and only then reads the result. CanActivate is asked
 * between placements, so the order in which cards are added decides which condition a check
 * isolates.
 */
#include "board.h"

namespace {

TEST(IgnitionDamage, DamageIsDealtAfterTheCardTributedItself) {
  Board board;
  Card cannon = board.Place(me, LOCATION_MZONE, 11384280);
  board.Activate(cannon).Choose(cannon).Resolve();
  EXPECT_TRUE(cannon.IsLocation(LOCATION_GRAVE));
  // Life Points start at 8000, so 7500 means 500 damage.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(IgnitionDamage, TwoTributesAreNeededAndPaid) {
  struct Case {
    Passcode code;
    int my_points, their_points;
  };
  // Counted from 8000 each, the first card costs the opponent 1500 and the second gives its own
  // player 1000.
  for (auto [code, my_points, their_points] :
       {Case{14702066, 8000, 6500}, {21297224, 9000, 8000}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    // Asked while the monster stands alone, so it does not count toward its own two Tributes.
    EXPECT_FALSE(board.CanActivate(monster)) << code;
    Group others = board.Fill(me, LOCATION_MZONE, 2);
    board.Activate(monster).Choose(others).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2) << code;
    EXPECT_EQ(Duel::GetLP(me), my_points) << code;
    EXPECT_EQ(Duel::GetLP(opponent), their_points) << code;
  }
}

TEST(IgnitionDamage, OnlyAFaceUpDarkMonsterPays) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, 27869883);
  Card dark = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK},
              {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  // The fiend may pay with itself; the face-down DARK monster and the LIGHT one must be missing
  // from the offer. The damage is 8000 - 7200 = 800.
  board.Activate(fiend).Offering({fiend, dark}).Choose(dark).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
}

TEST(IgnitionDamage, ContinuousCardsPayTwiceATurn) {
  Board board;
  Card machine = board.Place(me, LOCATION_MZONE, 114932);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
              {.position = POS_FACEDOWN});
  // The only continuous card so far is face-down and cannot pay. Three Spells then cover two uses,
  // so the last refusal is due to the limit, not to a lack of cards.
  EXPECT_FALSE(board.CanActivate(machine));
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(machine).ChooseAny().Resolve();
  board.Activate(machine).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_FALSE(board.CanActivate(machine));
}

TEST(IgnitionDamage, InsectIsTributedWithOneOfAnotherName) {
  Board board;
  Card bug = board.Place(me, LOCATION_MZONE, 1474910);
  board.Place(me, LOCATION_MZONE, 1474910);
  // A second copy has the same name and does not qualify.
  EXPECT_FALSE(board.CanActivate(bug));
  Card other = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT});
  board.Activate(bug).Resolve();
  EXPECT_TRUE(bug.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

TEST(IgnitionDamage, CyberseDrawIsSharedByItsCopies) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 209710);
  Card second = board.Place(me, LOCATION_MZONE, 209710);
  EXPECT_FALSE(board.CanActivate(first));
  board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE});
  Card held = board.Place(me, LOCATION_HAND);
  // The Cyberse is there now, so the card in hand is what blocks the effect.
  EXPECT_FALSE(board.CanActivate(first));
  board.SendToGrave(me, held).Resolve();
  board.Place(opponent, LOCATION_HAND);  // only its own player's hand counts
  board.Activate(first).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  Group hand = Duel::GetFieldGroup(me, LOCATION_HAND);
  EXPECT_EQ(hand.size(), 1);
  // Empties the hand again; otherwise the drawn card alone would keep the second copy from
  // activating.
  board.Destroy(me, hand).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(IgnitionDamage, ALevelOneDrawEarnsAnother) {
  // A drawn Level 1 monster brings a second draw, a Level 2 one does not.
  for (auto [level, drawn] : {std::pair(1, 2), {2, 1}}) {
    Board board;
    Card mage = board.Place(me, LOCATION_MZONE, 14198496);
    Card copy = board.Place(me, LOCATION_MZONE, 14198496);
    // The card placed last lies on top, so this one is drawn second, if at all.
    Card second = board.Place(me, LOCATION_DECK);
    Card top = board.Place(me, LOCATION_DECK, {.level = level});
    board.Affect(opponent, EFFECT_CANNOT_DRAW);  // only its own player draws
    board.Activate(mage).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), drawn) << level;
    EXPECT_TRUE(board.WasShown(top));
    EXPECT_FALSE(board.WasShown(second));
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(IgnitionDamage, DamageCostsTheBattlePhaseAndTheGraveyardSearchesOnce) {
  Board board;
  Card train = board.Place(me, LOCATION_MZONE, 24919805);
  Card copy = board.Place(me, LOCATION_HAND, 24919805);
  // Two targets, so that one is still in the Deck when the train's own trigger must stay away.
  Group wanted = board.Fill(me, LOCATION_DECK, 2, {.race = RACE_MACHINE, .level = 10});
  board.Activate(train).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_FALSE(board.CanEnterBattlePhase());
  EXPECT_FALSE(board.CanActivate(train));
  board.Destroy(opponent, Group::FromCards({train, copy})).Resolve();
  board.EndTurn().Trigger(copy).Choose(wanted[0]).Resolve();
  EXPECT_TRUE(wanted[0].IsLocation(LOCATION_HAND));
  board.EndTurn().NeverOffering(train).Resolve();
}

TEST(IgnitionDamage, MilledCardsBecomeLevelsForTheTurn) {
  Board board;
  Card sprout = board.Place(me, LOCATION_MZONE, 11851647);
  Card copy = board.Place(me, LOCATION_MZONE, 11851647);
  // Level 1 plus two milled cards gives Level 3.
  board.Activate(sprout).Announce(2).Resolve();
  EXPECT_EQ(sprout.GetLevel(), 3);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);
  EXPECT_FALSE(board.CanActivate(copy));
  board.EndTurn().Resolve();
  EXPECT_EQ(sprout.GetLevel(), 1);
}

TEST(IgnitionDamage, AShortDeckLimitsTheMilledCards) {
  for (int deck : {0, 1}) {
    Board board({.deck = deck});
    Card sprout = board.Place(me, LOCATION_MZONE, 11851647);
    board.Place(opponent, LOCATION_DECK);  // only its own player's Deck counts
    ASSERT_EQ(board.CanActivate(sprout), deck > 0) << deck;
    if (deck == 0) continue;
    board.Activate(sprout).Resolve();  // one card, and no number to declare
    EXPECT_EQ(sprout.GetLevel(), 2);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 0);
  }
}

TEST(IgnitionDamage, NoLevelsOnceTurnedFaceDown) {
  Board board;
  Card sprout = board.Place(me, LOCATION_MZONE, 11851647);
  board.Activate(sprout)
      .Announce(2)
      .Meanwhile([&] { Duel::ChangePosition(sprout, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before its Level is read, which shows that the increase was not merely
  // hidden.
  board.ChangePosition(me, sprout, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(sprout.GetLevel(), 1);
}

TEST(IgnitionDamage, LifePointsComeOnlyFromDestructionOnTheField) {
  // Destruction on the field pays 1500, once a turn: the second one adds nothing after the first
  // pass's 9500, while a card destroyed in the hand leaves that use open.
  for (auto [place, points] : {std::pair(LOCATION_MZONE, 9500), {LOCATION_HAND, 8000}}) {
    Board board;
    board.Destroy(opponent, board.Place(me, place, 11851647)).Resolve();
    EXPECT_EQ(Duel::GetLP(me), points);
    board.Destroy(opponent, board.Place(me, LOCATION_MZONE, 11851647)).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 9500);
  }
}

}  // namespace
