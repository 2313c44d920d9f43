#include "fusion_board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kName = 990000001;
const Plain kGiant = {.attack = 5000};

TEST(BattleFusions, Materials) {
  const LaidMaterial light = {{.attribute = ATTRIBUTE_LIGHT}, LOCATION_MZONE};
  ExpectMaterials({
      {13023431, {{{.level = 5}}, {}}, true},
      {13023431, {{}, {}}, false},
      {13023431, {{{.race = RACE_ROCK, .level = 5}}, {}}, false},
      {24232799, {{{.code = 12275533}}, {{.race = RACE_MACHINE}}}, true},
      {24232799, {{{.code = 99733359}}, {{.race = RACE_DINOSAUR}}}, true},
      {24232799, {{{.code = 12275533}}, {{.code = 99733359}}}, false},
      {12890860, {light, {}, {}}, true},
      {12890860, {light, {}, {{}, LOCATION_MZONE}}, false},
      {12890860, {light, {}, {{}, LOCATION_GRAVE}}, false},
      {1412158, {{{.code = 92421852}}, {{.code = 38916461}}}, true},
      {1412158, {{{.code = 92421852}}, {}}, false},
      {13756293, {{{.code = 17985575}}, {{.code = 62113340}}}, true},
      {13756293, {{}, {{.code = 62113340}}}, false},
      {11765832, {{}, {}}, true},
      {11765832, {{{.code = kName}}, {{.code = kName}}}, false},
      {11765832, {{}, {{.race = RACE_ROCK}}}, false},
      {11765832, {{}, light}, false},
      {26050548, {{{}, LOCATION_MZONE}, {{}, LOCATION_MZONE}}, false},
  });
}

TEST(BattleFusions, TheWarriorIsImmuneOnlyToTheOpponentInTheMainPhase) {
  Board board;
  Group warriors =
      board.Place(me, LOCATION_MZONE, 13023431) + board.Place(opponent, LOCATION_MZONE, 13023431);
  board.Destroy(opponent, warriors).Resolve();
  EXPECT_TRUE(warriors[0].IsOnField());
  EXPECT_FALSE(warriors[1].IsOnField());
  board.ToBattlePhase().Resolve();
  board.Destroy(opponent, warriors[0]).Resolve();
  EXPECT_FALSE(warriors[0].IsOnField());
}

TEST(BattleFusions, AttacksMustGoToTheStrongest) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, 13023431);
  Group strongest = board.Fill(opponent, LOCATION_MZONE, 2, kGiant);
  Card attacker = board.Place(me, LOCATION_MZONE);
  board.ToBattlePhase().Resolve();
  EXPECT_TRUE(attacker.IsHasEffect(EFFECT_MUST_ATTACK));
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.Equal(strongest));
}

TEST(BattleFusions, AnotherEarthWarriorsVictoryRevivesOne) {
  for (int attack : {1500, 1000}) {  // with 1000 it falls too
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 13023431);
    Card rock = board.Place(me, LOCATION_MZONE, {.race = RACE_ROCK, .attack = 1500});
    Card warrior = board.Place(me, LOCATION_MZONE, {.attack = attack});
    Card banished = board.Place(me, LOCATION_REMOVED);
    Card once_a_turn = board.Place(me, LOCATION_MZONE, {.attack = 1500});
    board.Place(me, LOCATION_GRAVE);
    Group foes = board.Fill(opponent, LOCATION_MZONE, 4);
    board.Attack(fusion, foes[0]).NeverOffering(fusion).Resolve();
    board.Attack(rock, foes[1]).NeverOffering(fusion).Resolve();
    board.Attack(warrior, foes[2]).Trigger(fusion).Choose(banished).Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE));
    board.Attack(once_a_turn, foes[3]).NeverOffering(fusion).Resolve();
  }
}

TEST(BattleFusions, TheRevivalNeedsRoomOnlyOnItsOwnField) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 13023431);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card banished = board.Place(me, LOCATION_REMOVED);
  Group foes = board.Fill(opponent, LOCATION_MZONE, 5);
  board.Attack(warrior, foes[0])
      .Trigger(fusion)
      .Meanwhile([&] { board.Place(opponent, LOCATION_MZONE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_MZONE), 0);
  EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE) && banished.IsControler(me));
}

TEST(BattleFusions, ASummonFromTheHandCostsEachSideACard) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 24232799);
  Card mine = board.Place(me, LOCATION_HAND);
  board.SummonByEffect(mine).NeverOffering(fusion).Resolve();
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.SummonByEffect(theirs).NeverOffering(fusion).Resolve();
  int targeted = 0;
  Watcher(theirs, EVENT_BECOME_TARGET)
      .SetOperation([&targeted](const Call&) { ++targeted; })
      .Register();
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND))
      .Trigger(fusion)
      .Choose({mine, theirs})
      .Resolve();
  EXPECT_TRUE(mine.IsReason(REASON_DESTROY) && theirs.IsReason(REASON_DESTROY));
  EXPECT_EQ(targeted, 1);
  board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(fusion).Resolve();
}

TEST(BattleFusions, ARevivedMonsterProtectsItInBattle) {
  for (bool revived : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 24232799);
    Card giant = board.Place(opponent, revived ? LOCATION_GRAVE : LOCATION_MZONE, kGiant);
    if (revived) board.SummonByEffect(giant).Resolve();
    board.Attack(fusion, giant).Resolve();
    EXPECT_EQ(fusion.IsOnField(), revived);
  }
}

TEST(BattleFusions, ANamesakePaysForBanishingButEndsTheProtection) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 12890860, {.summoned = SUMMON_TYPE_FUSION});
  Card ally = board.Place(me, LOCATION_MZONE);
  Card giant = board.Place(opponent, LOCATION_MZONE, kGiant);
  Card other = board.Place(opponent, LOCATION_MZONE);
  Card buried = board.Place(opponent, LOCATION_GRAVE, Plain{.code = kName});
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(fusion));
  Card namesake = board.Place(me, LOCATION_DECK, Plain{.code = kName});
  board.Destroy(opponent, ally).Resolve();
  EXPECT_TRUE(ally.IsOnField());
  board.Activate(fusion).Choose(namesake).Offering({giant, other, buried}).Choose(other).Resolve();
  EXPECT_TRUE(namesake.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, ally).Resolve();
  EXPECT_FALSE(ally.IsOnField());
  board.Place(me, LOCATION_HAND, Plain{.code = kName});
  EXPECT_TRUE(board.CanActivate(fusion));
  board.Attack(fusion, giant).Resolve();
  EXPECT_TRUE(fusion.IsOnField());
}

TEST(BattleFusions, TheMachineGainsOnlyAgainstAMonster) {
  for (bool direct : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 1412158);
    board.Attack(fusion, direct ? Card() : board.Place(opponent, LOCATION_MZONE, {.attack = 300}))
        .Resolve();
    EXPECT_EQ(8000 - Duel::GetLP(opponent), fusion.GetBaseAttack() + (direct ? 0 : 700));
  }
}

// Banished and put back at the start of damage calculation, the machine or the monster it battles
// is a new card out of the battle: for the rest of that window the machine has its own ATK.
TEST(BattleFusions, TheMachineGainsNothingOnceEitherCameBackANewCard) {
  for (bool machine_moves : {true, false}) {
    SCOPED_TRACE(machine_moves ? "the machine moved" : "the monster it battles moved");
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 1412158);
    Card holder = board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 300});
    EXPECT_EQ(
        ReadOnceMovedAtDamageCalculation(board, fusion, foe, holder, machine_moves ? fusion : foe,
                                         [&] { return fusion.GetAttack(); }),
        fusion.GetBaseAttack());
  }
}

// The monster it destroyed by battle, sent to the Graveyard in the Damage Step, is still the
// monster it battled: what reads the machine's ATK after that reads the gain.
TEST(BattleFusions, TheMachineKeepsItsGainOverTheMonsterItDestroyed) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 1412158);
  Card spare = board.Place(me, LOCATION_MZONE);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 300});
  int seen = 0;
  ForcedTrigger(spare, LOCATION_MZONE, EVENT_BATTLE_DESTROYING)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([&](const Call&) {
        if (Duel::IsPhase(PHASE_DAMAGE)) seen = fusion.GetAttack();
      })
      .Register();
  board.Attack(fusion, foe).Resolve();
  ASSERT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(seen, fusion.GetBaseAttack() + 1000);
}

TEST(BattleFusions, OnlyItsOwnerExchangesTheMachineAndNotAtOnce) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, 1412158);
  Card borrowed = board.Place(me, LOCATION_MZONE, 1412158, {.owner = opponent});
  Card counterpart = board.Place(me, LOCATION_EXTRA, 75923050);
  Card other_counterpart = board.Place(me, LOCATION_EXTRA, 75923050);
  board.Fill(me, LOCATION_MZONE, 3);
  board.SummonByEffect(fusion).Resolve();
  EXPECT_FALSE(board.CanActivate(fusion));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(borrowed));
  board.Activate(fusion).Choose(counterpart).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA) && counterpart.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other_counterpart.IsLocation(LOCATION_EXTRA));
}

TEST(BattleFusions, NoExchangeOnceTheMachineIsFaceDown) {
  Board board({.turn = 4});
  Card fusion = board.Place(me, LOCATION_MZONE, 1412158);
  Card counterpart = board.Place(me, LOCATION_EXTRA, 75923050);
  board.Activate(fusion)
      .Meanwhile([&] { Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(fusion.IsOnField() && counterpart.IsLocation(LOCATION_EXTRA));
}

// Banished and returned while its link waits, it is a new card and nothing is exchanged; taken by
// the opponent, it is still the card the link holds and goes back to its owner's Extra Deck.
TEST(BattleFusions, TheMachineIsExchangedOnlyWhileTheLinkStillHoldsIt) {
  struct Case {
    WhileItWaits befalls;
    bool exchanged;
  };
  for (Case row : {Case{kBanishedAndReturned, false}, {kTaken, true}}) {
    SCOPED_TRACE(row.befalls.what);
    Board board({.turn = 4});
    Card fusion = board.Place(me, LOCATION_MZONE, 1412158);
    Card counterpart = board.Place(me, LOCATION_EXTRA, 75923050);
    Play play = board.Activate(fusion).Meanwhile([&] { row.befalls.befalls(fusion); });
    (row.exchanged ? play.Choose(counterpart) : play).Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_EXTRA), row.exchanged);
    EXPECT_EQ(counterpart.IsLocation(LOCATION_MZONE) && counterpart.IsControler(me), row.exchanged);
  }
}

TEST(BattleFusions, DragonsAreSummonedAndHiddenFromTheOpponent) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 13756293);
  Card warrior = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON});
  Group dragons = board.Fill(me, LOCATION_HAND, 2, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_HAND);
  board.Activate(fusion).Offering({dragons[0], dragons[1]}).Choose(dragons[0]).Resolve();
  EXPECT_TRUE(dragons[0].IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(fusion));
  board
      .Do(opponent,
          [&](const Call&) {
            EXPECT_TRUE(Duel::GetTargetGroup(Both(LOCATION_MZONE)).Equal(warrior));
          })
      .Resolve();
  board.Do(me, [](const Call&) { EXPECT_EQ(Duel::GetTargetCount(Both(LOCATION_MZONE)), 4); })
      .Resolve();
}

TEST(BattleFusions, DoubleDamageAndOneDrawFromAnywhere) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 11765832);
  Card unsummoned = board.Place(me, LOCATION_EXTRA, 11765832);
  board.Attack(fusion).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2 * fusion.GetAttack());
  board.Affect(opponent, EFFECT_CANNOT_DRAW);
  board.SendToGrave(me, unsummoned).Trigger(unsummoned).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  board.Destroy(opponent, fusion).NeverOffering(fusion).Resolve();
}

TEST(BattleFusions, TheKindsOfItsMaterialsLoseTheirAttackUntilItLeaves) {
  Board board;
  Group materials;
  for (CardType kind : {TYPE_FUSION, TYPE_SYNCHRO, TYPE_SYNCHRO}) {
    materials.AddCard(board.Place(me, LOCATION_EXTRA, {.type = kind | TYPE_EFFECT}));
  }
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(materials, me); }).Resolve();
  Card fusion = board.Place(me, LOCATION_EXTRA, 26050548);
  Card their_fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  Card their_synchro = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
  Card their_xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  board.Activate(PlaceWideFusionSpell(board)).Choose(materials).Resolve();
  EXPECT_TRUE(their_fusion.IsAttack(0) && their_synchro.IsAttack(0) && their_xyz.IsAttack(1000));
  board.Destroy(opponent, fusion).Resolve();
  board.SummonByEffect(fusion).Resolve();
  EXPECT_TRUE(their_fusion.IsAttack(1000));
}

TEST(BattleFusions, OneCardForEveryThousandOfBattleDamage) {
  for (auto [damage, drawn] : {std::pair{999, 0}, {1000, 1}, {2500, 2}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 26050548);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = fusion.GetAttack() - damage});
    Play attack = board.Attack(fusion, foe);
    (drawn ? attack.Trigger(fusion) : attack.NeverOffering(fusion)).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), drawn);
  }
}

// What is summoned at resolution is declared for no player, whoever uses the card: here its user
// is the opponent.
TEST(BattleFusions, TheSummonsAreDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Machine's exchange");
    Board board({.turn_player = opponent});
    Card fusion = board.Place(opponent, LOCATION_MZONE, 1412158);
    board.Place(opponent, LOCATION_EXTRA, 75923050);
    board.Activate(fusion)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the EARTH Warrior revival");
    Board board({.turn_player = opponent});
    Card fusion = board.Place(opponent, LOCATION_MZONE, 13023431);
    Card warrior = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    board.Place(opponent, LOCATION_REMOVED);
    board.Attack(warrior, board.Place(me, LOCATION_MZONE))
        .Trigger(fusion)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_GRAVE | LOCATION_REMOVED);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Dragon from the hand");
    Board board({.turn_player = opponent});
    Card fusion = board.Place(opponent, LOCATION_MZONE, 13756293);
    board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
    board.Place(opponent, LOCATION_HAND, {.race = RACE_DRAGON});
    board.Activate(fusion)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
}

}  // namespace
