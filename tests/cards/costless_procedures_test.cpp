#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLevelFour = 1003028, kPair = 10505300, kInsect = 10807219, kModel = 10992251,
                   kGuardian = 11426487, kAvenger = 13567610, kCopy = 14291024, kCyberse = 14505685;

// Each procedure with the field that allows it, and the near misses that do not.
struct Field {
  std::vector<std::pair<Player, Plain>> monsters;
  std::vector<Plain> buried = {};
  bool offered;
};

void Lay(Board& board, const Field& field) {
  for (const auto& [player, plain] : field.monsters) board.Place(player, LOCATION_MZONE, plain);
  for (const Plain& plain : field.buried) board.Place(me, LOCATION_GRAVE, plain);
}

TEST(CostlessProcedures, EachProcedureNeedsItsFieldAndAZone) {
  const Plain four = {.level = 4}, three = {.level = 3}, two = {.level = 2};
  const Plain link = {.type = TYPE_MONSTER | TYPE_LINK, .level = 1};
  const Plain cyberse = {.race = RACE_CYBERSE};
  const std::pair<Passcode, Field> cases[] = {
      {kLevelFour, {{{me, four}, {opponent, three}}, {}, true}},
      {kLevelFour, {{{me, four}}, {}, false}},
      {kLevelFour, {{{opponent, four}}, {}, false}},
      {kLevelFour, {{{me, four}, {me, three}, {opponent, three}}, {}, false}},
      {kPair, {{{me, four}, {opponent, four}}, {}, true}},
      {kPair, {{{me, four}, {opponent, three}}, {}, false}},
      {kPair, {{{me, link}, {opponent, link}}, {}, false}},
      {kInsect, {{}, {{.attack = 0, .defense = 0}}, true}},
      {kInsect, {{}, {{.attack = 0, .defense = 100}}, false}},
      {kGuardian, {{{me, two}}, {}, true}},
      {kGuardian, {{{me, three}, {opponent, two}}, {}, false}},
      {kCyberse, {{{me, cyberse}, {opponent, four}}, {}, true}},
      {kCyberse, {{{me, cyberse}, {me, four}}, {}, false}},
      {kCyberse, {{}, {}, false}},
      {kCopy, {{{me, {.code = kModel}}}, {}, true}},
      {kCopy, {{{opponent, {.code = kModel}}}, {}, false}},
  };
  for (const auto& [code, field] : cases) {
    SCOPED_TRACE(code);
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    Lay(board, field);
    ASSERT_EQ(board.CanSpecialSummon(monster), field.offered);
    if (!field.offered) continue;
    board.Fill(me, LOCATION_MZONE, 5 - Duel::GetFieldGroupCount(me, LOCATION_MZONE));
    EXPECT_FALSE(board.CanSpecialSummon(monster));
  }
}

TEST(CostlessProcedures, AFaceDownMonsterBlocksOnlyTheCyberseProcedure) {
  Board board;
  Card four = board.Place(me, LOCATION_HAND, kLevelFour);
  Card cyberse = board.Place(me, LOCATION_HAND, kCyberse);
  board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE, .level = 4});
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, {.level = 3}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_TRUE(board.CanSpecialSummon(four));
  EXPECT_FALSE(board.CanSpecialSummon(cyberse));
}

TEST(CostlessProcedures, TheProceduresAreOncePerTurnByName) {
  for (Passcode code : {kLevelFour, kPair, kInsect, kGuardian, kCyberse}) {
    SCOPED_TRACE(code);
    Board board;
    Card first = board.Place(me, LOCATION_HAND, code),
         second = board.Place(me, LOCATION_HAND, code);
    board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE, .level = code == kLevelFour ? 4 : 2});
    board.Place(opponent, LOCATION_MZONE, {.level = 2});
    board.Place(me, LOCATION_GRAVE, {.attack = 0, .defense = 0});
    board.SpecialSummon(first).Resolve();
    EXPECT_TRUE(first.IsOnField());
    EXPECT_FALSE(board.CanSpecialSummon(second));
  }
}

TEST(CostlessProcedures, TheLevelFourMonsterIsXyzMaterialOnlyForAWarrior) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kLevelFour);
  Card warrior =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_XYZ, .race = RACE_WARRIOR});
  Card fiend =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_XYZ, .race = RACE_FIEND});
  EXPECT_TRUE(monster.IsCanBeXyzMaterial(warrior));
  EXPECT_FALSE(monster.IsCanBeXyzMaterial(fiend));
}

TEST(CostlessProcedures, TheGuardianComesInDefensePosition) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  board.Place(me, LOCATION_MZONE, {.level = 1});
  board.SpecialSummon(guardian).Resolve();
  EXPECT_TRUE(guardian.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(CostlessProcedures, TheTributeDoublesTheNextOwnNormalDraw) {
  Board board;
  Card pair = board.Place(me, LOCATION_MZONE, kPair);
  board.Activate(pair).Resolve();
  EXPECT_TRUE(pair.IsLocation(LOCATION_GRAVE) && pair.IsReason(REASON_RELEASE));
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  int theirs = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
  (void)theirs;
}

// The doubled draw is for the next own Draw Phase that is played: a skipped one hands it on, and
// one played while the player cannot draw uses it up.
TEST(CostlessProcedures, TheDoubledDrawWaitsForTheNextPlayedDrawPhase) {
  for (bool skipped : {false, true}) {
    Board board;
    Card pair = board.Place(me, LOCATION_MZONE, kPair);
    board.Activate(pair).Resolve();
    Effect lock;
    if (skipped) {
      Duel::SkipPhase(me, PHASE_DRAW, RESET_PHASE | PHASE_DRAW);
    } else {
      lock = board.Affect(me, EFFECT_CANNOT_DRAW);
    }
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand) << skipped;
    if (lock) lock.Reset();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + (skipped ? 2 : 1)) << skipped;
  }
}

const Plain kLightInsect = {
    .attribute = ATTRIBUTE_LIGHT, .race = RACE_INSECT, .attack = 0, .defense = 0};
const Plain kTrap = {.type = TYPE_TRAP};

TEST(CostlessProcedures, TheInsectTakesBackAnInsectAndReturnsATrap) {
  enum Answer { kBoth, kOnlyTrap, kOnlyInsect };
  for (Answer answer : {kBoth, kOnlyTrap, kOnlyInsect}) {
    Board board;
    Card insect = board.Place(me, LOCATION_HAND, kInsect);
    Group light = board.Fill(me, LOCATION_GRAVE, 2, kLightInsect);
    Group traps = board.Fill(me, LOCATION_GRAVE, 1, kTrap);
    traps.AddCard(board.Place(me, LOCATION_REMOVED, kTrap));
    Play play = board.SpecialSummon(insect).Trigger(insect);
    if (answer == kBoth) play.Yes().Choose(light[1]).Yes().Choose(traps[1]).Option(1).Resolve();
    if (answer == kOnlyTrap) play.No().Choose(traps[0]).Option(0).Resolve();
    if (answer == kOnlyInsect) play.Yes().Choose(light[0]).No().Resolve();
    EXPECT_EQ(light[0].IsLocation(LOCATION_HAND), answer == kOnlyInsect) << answer;
    EXPECT_EQ(light[1].IsLocation(LOCATION_HAND), answer == kBoth) << answer;
    if (answer == kBoth) {
      EXPECT_TRUE(board.WasShown(light[1], opponent));
      EXPECT_NE(Duel::GetDecktopGroup(me, 1).GetFirst(), traps[1]);
      EXPECT_TRUE(traps[1].IsLocation(LOCATION_DECK));
    }
    if (answer == kOnlyTrap) {
      EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), traps[0]);
    }
    EXPECT_FALSE(traps[answer == kBoth ? 0 : 1].IsLocation(LOCATION_DECK));
  }
}

TEST(CostlessProcedures, TheInsectAsksNothingWhereOnlyOneStepIsPossible) {
  Board board({.deck = 0});
  Card insect = board.Place(me, LOCATION_HAND, kInsect);
  board.Place(me, LOCATION_GRAVE, {.attack = 0, .defense = 0});
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_GRAVE, kTrap, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_INSECT});
  board.Place(me, LOCATION_GRAVE, {.code = kInsect});
  board.SpecialSummon(insect).Trigger(insect).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
}

TEST(CostlessProcedures, TheInsectAnswersOnlyASummonFromTheHandOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kInsect);
  Card second = board.Place(me, LOCATION_HAND, kInsect);
  board.Fill(me, LOCATION_GRAVE, 3, kLightInsect);
  board.SummonByEffect(first).NeverOffering(first).Resolve();
  board.SummonByEffect(second)
      .Trigger(second)
      .Choose(board.Fill(me, LOCATION_GRAVE, 1, kLightInsect))
      .Resolve();
  Card third = board.Place(me, LOCATION_HAND, kInsect);
  board.SummonByEffect(third).NeverOffering(third).Resolve();
}

TEST(CostlessProcedures, TheGuardianNegatesAnOpponentsAttackAndDestroysYourCard) {
  enum Change { kNone, kControl };
  for (Change change : {kNone, kControl}) {
    Board board({.turn_player = opponent});
    Card guardian = board.Place(me, LOCATION_GRAVE, kGuardian);
    Card mine = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Attack(attacker, mine)
        .Trigger(guardian)
        .Choose(mine)
        .Meanwhile([&] {
          if (change == kControl) Duel::GetControl(mine, opponent);
        })
        .Resolve();
    EXPECT_TRUE(guardian.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(mine.IsLocation(LOCATION_GRAVE), change == kNone) << change;
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_TRUE(attacker.IsOnField());
  }
}

// Turned face-down and up while the Guardian waits, its target is still the card it chose; banished
// and returned, it is a new card, which the Guardian leaves alone.
TEST(CostlessProcedures, TheGuardianDestroysOnlyTheCardItStillHolds) {
  struct Case {
    WhileItWaits way;
    bool destroyed;
  };
  for (const Case& c : {Case{kTurnedFaceDownAndUp, true}, Case{kBanishedAndReturned, false}}) {
    SCOPED_TRACE(c.way.what);
    Board board({.turn_player = opponent});
    Card guardian = board.Place(me, LOCATION_GRAVE, kGuardian);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Attack(attacker, mine)
        .Trigger(guardian)
        .Choose(mine)
        .Meanwhile([&] { c.way.befalls(mine); })
        .Resolve();
    EXPECT_TRUE(guardian.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(mine.IsLocation(LOCATION_GRAVE), c.destroyed);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(CostlessProcedures, TheGuardianAnswersOnceATurnByName) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_GRAVE, kGuardian);
  Card second = board.Place(me, LOCATION_GRAVE, kGuardian);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card spare = board.Place(me, LOCATION_MZONE);
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Attack(attackers[0], mine).Trigger(first).Choose(spare).Resolve();
  board.Attack(attackers[1], mine).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(CostlessProcedures, TheGuardianDoesNotAnswerItsOwnPlayersAttack) {
  Board board;
  Card guardian = board.Place(me, LOCATION_GRAVE, kGuardian);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Attack(mine, theirs).NeverOffering(guardian).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// The opponent's attacker, which I own, returns to my hand as the cost of its own trigger, which
// goes first: it is still the opponent's attack that the Guardian answers, and with the attack gone
// there is none to negate, so my card stays.
TEST(CostlessProcedures, TheGuardianAnswersAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_GRAVE, kGuardian);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.owner = me});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand, /*forced=*/true);
  board.Attack(attacker, mine).Trigger(guardian).Choose(mine).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND) && attacker.IsControler(me));
  EXPECT_TRUE(guardian.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

// A monster that the player can activate from the hand, and that then stays there.
Card HandEffect(Board& board, Player player) {
  Card card = board.Place(player, LOCATION_HAND);
  Ignition(card, LOCATION_HAND).SetOperation({}).Register();
  return card;
}

TEST(CostlessProcedures, TheAvengerComesOnceTheOpponentResolvedAMonsterEffectFromTheHand) {
  Board board;
  Card buried = board.Place(me, LOCATION_GRAVE, kAvenger);
  Card held = board.Place(me, LOCATION_HAND, kAvenger);
  board.Activate(HandEffect(board, me)).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(buried) || board.CanSpecialSummon(held));
  board.EndTurn().Resolve();
  Card field = board.Place(opponent, LOCATION_MZONE);
  Ignition(field, LOCATION_MZONE).SetOperation({}).Register();
  board.Activate(field).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(buried) || board.CanSpecialSummon(held));
  board.EndTurn().Resolve();
  board.Activate(HandEffect(board, opponent)).Resolve();
  board.EndTurn().Resolve();
  board.SpecialSummon(buried).Resolve();
  EXPECT_TRUE(buried.IsOnField());
  EXPECT_FALSE(board.CanSpecialSummon(held));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.SpecialSummon(held).Resolve();
  EXPECT_TRUE(held.IsOnField());
}

TEST(CostlessProcedures, TheAvengerGainsOnceWhenTheOpponentActivatesAMonsterEffect) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  int base = avenger.GetAttack();
  board.Activate(HandEffect(board, opponent)).Trigger(avenger).Resolve();
  EXPECT_EQ(avenger.GetAttack(), base + 1000);
  board.Activate(HandEffect(board, opponent)).NeverOffering(avenger).Resolve();
  EXPECT_EQ(avenger.GetAttack(), base + 1000);
}

TEST(CostlessProcedures, TheAvengerTurnedFaceDownGainsNothing) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  board.Activate(HandEffect(board, opponent))
      .Trigger(avenger)
      .Meanwhile([&] { Duel::ChangePosition(avenger, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, avenger, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(avenger.GetAttack(), avenger.GetTextAttack());
}

TEST(CostlessProcedures, TheAvengerGoesBackIntoTheDeckUnlessItCameFromHandOrDeck) {
  Board board;
  Card fielded = board.Place(me, LOCATION_MZONE, kAvenger);
  Card held = board.Place(me, LOCATION_HAND, kAvenger);
  board.Destroy(opponent, fielded).Resolve();
  EXPECT_TRUE(fielded.IsLocation(LOCATION_DECK));
  Card again = board.Place(me, LOCATION_MZONE, kAvenger);
  board.Destroy(opponent, again)
      .Forced(again)
      .Meanwhile([&] { Duel::SendtoHand(again, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_HAND));
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(held, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
}

TEST(CostlessProcedures, TheCopyTakesTheChosenModelsStatisticsAndFallsWithIt) {
  Board board;
  Card copy = board.Place(me, LOCATION_HAND, kCopy);
  Card first = board.Place(me, LOCATION_MZONE, kModel);
  Card second = board.Place(me, LOCATION_MZONE, kModel);
  step::Give(second, second, EFFECT_UPDATE_ATTACK, 500);
  board.SpecialSummon(copy).Choose(second).Resolve();
  EXPECT_EQ(copy.GetAttack(), second.GetAttack());
  EXPECT_EQ(copy.GetDefense(), second.GetDefense());
  board.Destroy(opponent, first).Resolve();
  EXPECT_TRUE(copy.IsOnField());
  board.Destroy(opponent, second).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
}

TEST(CostlessProcedures, TheCopyComesFaceUpOnlyBesideAModel) {
  Board board;
  Card copy = board.Place(me, LOCATION_GRAVE, kCopy);
  board.Place(opponent, LOCATION_MZONE, kModel);
  board.SummonByEffect(copy, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_MZONE, kModel);
  board.SummonByEffect(copy, {.ignore_revive_limit = true, .position = POS_FACEDOWN_DEFENSE})
      .Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
}

TEST(CostlessProcedures, TheCyberseMakesAMonsterCyberseForTheTurn) {
  Board board;
  Card cyberse = board.Place(me, LOCATION_HAND, kCyberse);
  Card warrior = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE);
  board.Summon(cyberse).Trigger(cyberse).Choose(warrior).Resolve();
  EXPECT_TRUE(warrior.IsRace(RACE_CYBERSE));
  board.EndTurn().Resolve();
  EXPECT_FALSE(warrior.IsRace(RACE_CYBERSE));
}

TEST(CostlessProcedures, TheCyberseLeavesATargetTurnedFaceDown) {
  Board board;
  Card cyberse = board.Place(me, LOCATION_HAND, kCyberse);
  Card warrior = board.Place(me, LOCATION_MZONE);
  board.Summon(cyberse)
      .Trigger(cyberse)
      .Choose(warrior)
      .Meanwhile([&] { Duel::ChangePosition(warrior, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(warrior, POS_FACEUP_ATTACK);
  EXPECT_FALSE(warrior.IsRace(RACE_CYBERSE));
}

TEST(CostlessProcedures, TheCyberseAnswersOnlyItsNormalSummonAndMayDecline) {
  Board board;
  Card summoned = board.Place(me, LOCATION_HAND, kCyberse);
  Card special = board.Place(me, LOCATION_HAND, kCyberse);
  Card warrior = board.Place(me, LOCATION_MZONE);
  board.Summon(summoned).Decline(summoned).Resolve();
  board.SummonByEffect(special).NeverOffering(special).Resolve();
  EXPECT_FALSE(warrior.IsRace(RACE_CYBERSE));
}

}  // namespace
