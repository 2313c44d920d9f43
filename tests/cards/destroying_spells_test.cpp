#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN};
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
const Plain kContinuousSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

bool Destroyed(Card c) { return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_DESTROY); }

// The declared destruction names the activating player.
void ThePlayerIsDeclared() {
  std::optional<OperationInfo> declared = Duel::GetOperationInfo(1, CATEGORY_DESTROY);
  EXPECT_TRUE(declared && declared->player == me);
}

TEST(DestroyingSpells, ASetCardIsLookedAtAndDestroyedOnlyIfItIsASpell) {
  for (CardType type : {TYPE_SPELL, TYPE_TRAP}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 19159413);
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    Card faceup = board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
    Card set = board.Place(opponent, LOCATION_SZONE, {.type = type}, kSet);
    board.Activate(spell)
        .Offering({faceup, set})
        .Choose(set)
        .Inspect([] { EXPECT_FALSE(Duel::GetOperationInfo(1, CATEGORY_DESTROY)); })
        .Resolve();
    EXPECT_TRUE(board.WasShown(set, me) && !board.WasShown(set, opponent));
    EXPECT_EQ(Destroyed(set), type == TYPE_SPELL);
  }
}

TEST(DestroyingSpells, TheStormSparesOnlyItself) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 19613556);
  EXPECT_FALSE(board.CanActivate(spell));
  Card mine = board.Place(me, LOCATION_SZONE, kContinuousSpell);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(Destroyed(mine) && Destroyed(theirs));
  EXPECT_FALSE(Destroyed(spell));
}

TEST(DestroyingSpells, FaceupMonstersOfOneRaceAreDestroyed) {
  for (auto [code, race] :
       {std::pair{20101223, RACE_ROCK}, {21323861, RACE_MACHINE}, {26725158, RACE_FIEND}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, code);
    board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE, {.race = race}, kSetMonster);
    EXPECT_FALSE(board.CanActivate(spell)) << code;
    Card mine = board.Place(me, LOCATION_MZONE, {.race = race});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = race}, kDefending);
    board.Activate(spell).Resolve();
    EXPECT_TRUE(Destroyed(mine) && Destroyed(theirs)) << code;
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2) << code;
  }
}

TEST(DestroyingSpells, OneTrapTakesTheEquipsAndTheOtherTheirBearers) {
  for (auto [code, takes_bearer] : {std::pair{20727787, false}, {28121403, true}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Group monsters = board.Fill(opponent, LOCATION_MZONE, 2);
    Card other = board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
    EXPECT_FALSE(board.CanActivate(trap));
    Card equip = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
    board.Equip(equip, monsters[0]);
    board.Activate(trap).Resolve();
    EXPECT_EQ(Destroyed(monsters[0]), takes_bearer);
    EXPECT_EQ(equip.IsReason(REASON_EFFECT), !takes_bearer);
    EXPECT_TRUE(monsters[1].IsOnField() && other.IsOnField());
  }
}

TEST(DestroyingSpells, TheMagicianIsNeededOnlyForTheActivation) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 2314238);
  Card mine = board.Place(me, LOCATION_SZONE, kContinuousSpell);
  Card theirs = board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
  board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN, kSetMonster);
  EXPECT_FALSE(board.CanActivate(spell));
  Card magician = board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(magician, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(Destroyed(theirs));
  EXPECT_TRUE(mine.IsOnField());
}

TEST(DestroyingSpells, TheStrongestAttackerFallsAndTiesAreChosen) {
  for (bool tied : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 26412047);
    board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, kDefending);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = tied ? 2000 : 1900});
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Play play = board.Activate(spell);
    (tied ? play.Offering({mine, theirs}).By(me).Choose(theirs) : play).Resolve();
    EXPECT_EQ(Destroyed(theirs), tied);
    EXPECT_EQ(Destroyed(mine), !tied);
  }
}

TEST(DestroyingSpells, OnlyAttackingLevelThreeMonstersFall) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 28604635);
  Card attacking = board.Place(opponent, LOCATION_MZONE, {.level = 3});
  board.Place(opponent, LOCATION_MZONE, {.level = 3}, kDefending);
  board.Place(opponent, LOCATION_MZONE, {.level = 4});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(Destroyed(attacking));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(DestroyingSpells, AHighRankClearsTheOpponentsFacedownCards) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 30600344);
  Card mine = board.Place(me, LOCATION_MZONE, {}, kSetMonster);
  Card faceup = board.Place(opponent, LOCATION_MZONE);
  Card monster = board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 5});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 6});
  board.Activate(spell).Inspect(ThePlayerIsDeclared).Resolve();
  EXPECT_TRUE(Destroyed(monster) && Destroyed(trap));
  EXPECT_TRUE(mine.IsOnField() && faceup.IsOnField());
}

TEST(DestroyingSpells, AFullRowIsDestroyedWithoutTheFieldZone) {
  for (auto [mode, zones] : {std::pair{DUEL_MODE_MR5, 5}, {DUEL_MODE_SPEED, 3}}) {
    Board board({.mode = mode});
    Card trap = board.Place(me, LOCATION_SZONE, 25173686, {.sequence = 2});
    Card field = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    Group row = board.Fill(opponent, LOCATION_SZONE, zones == 5 ? 4 : 3, kContinuousSpell);
    EXPECT_FALSE(board.CanActivate(trap));
    row.AddCard(board.Place(opponent, LOCATION_SZONE, kContinuousSpell));
    board.Activate(trap).Resolve();
    EXPECT_EQ(row.FilterCount(Destroyed), zones);
    EXPECT_EQ(Destroyed(row[0]), zones == 5);  // an outer zone
    EXPECT_TRUE(field.IsOnField());
  }
}

TEST(DestroyingSpells, TheVictimSharesTheTargetsAttributeButNotItsName) {
  for (bool turned_down : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 2994495);
    Group twins = board.Fill(opponent, LOCATION_MZONE, 2, {.code = 77});
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
    EXPECT_FALSE(board.CanActivate(trap));
    Card mine = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE);  // another victim, so that the player picks
    Play play = board.Activate(trap).Choose(twins[0]).Inspect(ThePlayerIsDeclared).Meanwhile([&] {
      if (turned_down) Duel::ChangePosition(twins[0], POS_FACEDOWN_DEFENSE);
    });
    (turned_down ? play : play.By(me).Choose(mine)).Resolve();
    EXPECT_EQ(Destroyed(mine), !turned_down);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 3);
  }
}

// Plays on to my next Main Phase 1.
int CardsDrawnNextTurn(Board& board) {
  int held = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  return Duel::GetFieldGroupCount(me, LOCATION_HAND) - held;
}

TEST(DestroyingSpells, OneDrawIsSkippedEvenIfTheTargetIsGone) {
  for (bool gone : {true, false}) {  // to the hand, or face-down
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 19230407);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    board.Activate(spell)
        .Meanwhile([&] {
          if (gone) Duel::SendtoHand(monster, REASON_EFFECT);
          if (!gone) Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(monster.GetLocation(), gone ? LOCATION_HAND : LOCATION_MZONE);
    EXPECT_EQ(CardsDrawnNextTurn(board), 0);
    EXPECT_EQ(CardsDrawnNextTurn(board), 1);
  }
}

TEST(DestroyingSpells, TheDrawPhaseUnderWayIsNotTheOneSkipped) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, 19230407);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, spell).Resolve();
  EXPECT_TRUE(Destroyed(monster));
  EXPECT_EQ(CardsDrawnNextTurn(board), 0);
  EXPECT_EQ(CardsDrawnNextTurn(board), 1);
}

}  // namespace
