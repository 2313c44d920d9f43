#include "board.h"

namespace {

constexpr Passcode kShield = 1942635, kXyz = 2665273, kSaver = 2881864, kSearcher = 13903402;

const Plain kGeneraider = {.type = TYPE_EFFECT, .setcodes = {SET_GENERAIDER}};

// It adds a Generaider card or a Plant monster, but no card of its own name, once per turn.
TEST(Generaider, TheSearcherFindsAFamilyCardOrAPlantOncePerTurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card family = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GENERAIDER}});
  Card plant = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT});
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST});
  Group tributes = board.Fill(me, LOCATION_MZONE, 2);
  board.Summon(searcher)
      .Choose(tributes)
      .Trigger(searcher)
      .Offering({family, plant})
      .Choose({plant})
      .Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(plant, opponent));

  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND)) << "only one face-up of the name";
  board.Destroy(opponent, searcher).Resolve();
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(family.IsLocation(LOCATION_DECK));
}

// While its player controls a Token, the opponent's monsters cannot attack face-up Generaider
// Effect Monsters.
TEST(Generaider, TheShieldCoversFaceupFamilyEffectMonstersWhileThereIsAToken) {
  struct Case {
    const char* what;
    Plain monster;
    bool token;
    bool attackable;
  };
  for (const Case& test : {Case{"covered", kGeneraider, true, false},
                           {"without a Token", kGeneraider, false, true},
                           {"not an Effect Monster", {.setcodes = {SET_GENERAIDER}}, true, true},
                           {"of another kind", {.type = TYPE_EFFECT}, true, true}}) {
    SCOPED_TRACE(test.what);
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
    if (test.token) board.Place(me, LOCATION_MZONE, {.type = TYPE_TOKEN, .level = 1});
    Card mine = board.Place(me, LOCATION_MZONE, test.monster);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    ASSERT_TRUE(board.CanAttack(attacker));
    EXPECT_EQ(attacker.GetAttackableTarget().monsters.IsContains(mine), test.attackable);
  }
}

// A Generaider Effect Monster of either player destroyed by battle makes the opponent draw, once
// per turn.
TEST(Generaider, TheShieldMakesTheOpponentDrawOncePerTurn) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
  Group attackers = board.Fill(me, LOCATION_MZONE, 2, {.attack = 3000});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, kGeneraider);
  int hand = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.Attack(attackers[0], theirs[0]).Forced(shield).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand + 1);
  board.Attack(attackers[1], theirs[1]).Resolve();
  EXPECT_TRUE(theirs[1].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand + 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// With four materials it has 4000 ATK and DEF. Its effect detaches one, each player draws, then
// each attaches a card of their own: five materials.
TEST(Generaider, TheXyzCountsItsMaterialsAndBothPlayersFeedIt) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  for (int i = 0; i < 4; ++i) board.Attach(xyz);
  EXPECT_EQ(xyz.GetAttack(), 4000);
  EXPECT_EQ(xyz.GetDefense(), 4000);
  Card mine = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.Activate(xyz).ChooseAny().Choose({mine}).By(opponent).Choose({theirs}).Resolve();
  EXPECT_EQ(xyz.GetOverlayCount(), 5);
  EXPECT_EQ(xyz.GetAttack(), 5000);
  EXPECT_EQ(mine.GetOverlayTarget(), xyz);
  EXPECT_EQ(theirs.GetOverlayTarget(), xyz);
  EXPECT_FALSE(board.CanActivate(xyz));
}

// Turned face-down before it resolves, it still has both players draw, but takes no material.
TEST(Generaider, TheFacedownXyzTakesNoMaterial) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  for (int i = 0; i < 2; ++i) board.Attach(xyz);
  board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_HAND);
  int mine = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  int theirs = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.Activate(xyz)
      .ChooseAny()
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  ASSERT_TRUE(xyz.IsFacedown());
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), mine + 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), theirs + 1);
}

// Each player must be able to draw.
TEST(Generaider, TheXyzNeedsBothPlayersToDraw) {
  for (Player empty : {me, opponent}) {
    Board board({.deck = 0});
    board.Fill(empty.Opponent(), LOCATION_DECK, 2);
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    EXPECT_FALSE(board.CanActivate(xyz)) << testing::PrintToString(empty);
  }
}

// One substitute saves every card of one destruction, once per turn; declined, the destruction
// goes on.
TEST(Generaider, TheSaverDestroysOneMonsterInPlaceOfOthers) {
  Board board;
  Card saver = board.Place(me, LOCATION_MZONE, kSaver);
  Card substitute = board.Place(me, LOCATION_MZONE, {.race = RACE_BEASTWARRIOR});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, Group::FromCards({spell, monster}))
      .By(me)
      .Yes()
      .Choose({substitute})
      .Resolve();
  EXPECT_TRUE(spell.IsOnField() && monster.IsOnField());
  EXPECT_TRUE(substitute.IsLocation(LOCATION_GRAVE) && substitute.IsReason(REASON_REPLACE));
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(saver.IsOnField());

  board.EndTurn().Resolve();
  board.Destroy(opponent, spell).By(me).No().Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

// The search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Generaider, TheSearchersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  board.Place(opponent, LOCATION_DECK, {.race = RACE_PLANT});
  board.SummonByEffect(searcher)
      .Trigger(searcher)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
