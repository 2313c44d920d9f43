/*
 * Plays short scripted duels around monsters that live on counters, then checks the counters, ATK,
 * positions and locations they leave behind. Each test builds its own Board, places cards by
 * passcode or by plain statistics, chains the expected choices onto a play and carries it to its
 * end with Resolve(). Three monsters share kBattleCounter and outlast battles while counters
 * remain; the spreader puts counters on an opponent's monster, and the Pendulum and the saver pay
 * with Spell Counters. How a monster is summoned decides its starting counters, so Summon,
 * SummonByEffect and a Pendulum Summon are not interchangeable here.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr CounterKind kBattleCounter{0x1f};
constexpr Passcode kEachBattle = 14148099, kCoinCall = 15317640, kTurner = 22790789;
constexpr Passcode kSpreader = 15893860, kSpellPendulum = 22923081, kSaver = 2525268;
const Plain kWater = {.attribute = ATTRIBUTE_WATER};
const Plain kSpellcaster = {.race = RACE_SPELLCASTER};

// Attacks the opponent's stronger monster and comes back to Main Phase 1 of my next turn.
void BattleAndComeBack(Board& board, Card attacker, Card target) {
  board.Attack(attacker, target).Resolve();
  // One EndTurn hands the turn to the opponent and the second hands it back; without both, the
  // attacker would still have its attack of this turn behind it.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
}

// Three counters pay for three battles, leaving 2, 1 and 0, and the fourth battle finds nothing to
// spend. The coin caller is left out because its loss depends on a toss.
TEST(CounterMonsters, EachBattleSpendsACounterAndTheBattleAfterTheLastDestroysIt) {
  for (Passcode code : {kEachBattle, kTurner}) {
    SCOPED_TRACE(code);
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Summon(monster).Resolve();
    EXPECT_EQ(monster.GetCounter(kBattleCounter), 3);
    for (int left : {2, 1, 0}) {
      BattleAndComeBack(board, monster, strong);
      // ASSERT rather than EXPECT: once the monster has left the field, the attacks that follow
      // would have no attacker.
      ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(monster.GetCounter(kBattleCounter), left);
    }
    board.Attack(monster, strong).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    // The target is the stronger monster, so the Graveyard alone could also mean a lost battle;
    // the reason shows that an effect destroyed the monster.
    EXPECT_TRUE(monster.IsReason(REASON_EFFECT));
  }
}

TEST(CounterMonsters, OneSummonedOtherwiseHasNoCounterAndFallsAfterItsFirstBattle) {
  for (Passcode code : {kEachBattle, kCoinCall, kTurner}) {
    SCOPED_TRACE(code);
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    board.SummonByEffect(monster).Resolve();
    EXPECT_EQ(monster.GetCounter(kBattleCounter), 0);
    // A target with 0 ATK cannot destroy its attacker in battle, so the monster's fall must come
    // from having no counter to spend.
    board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = 0})).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  }
}

TEST(CounterMonsters, TheCoinCallerLosesACounterOnlyOnAWrongCall) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kCoinCall);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Summon(monster).Resolve();
  EXPECT_EQ(monster.GetCounter(kBattleCounter), 2);
  // Heads is called each time, so the rigged tosses give one right call and two wrong ones: the
  // counters go 2, 2, 1, 0 from the summon onwards.
  board.Rig({COIN_HEADS, COIN_TAILS, COIN_TAILS});
  for (int left : {2, 1, 0}) {
    board.Attack(monster, strong).Announce(COIN_HEADS).Resolve();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(monster.GetCounter(kBattleCounter), left);
  }
  // The rigged tosses are used up and no call is announced: with no counter left, this battle
  // simply ends in destruction.
  board.Attack(monster, strong).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// Only a monster that fought is spent at the end of the Damage Step: one banished and returned
// after damage calculation is a new card that did not battle, and keeps its place. Taken, it is
// still the monster of the battle and loses a counter; turned face-down and up, it is that monster
// with its counters gone, and is destroyed.
TEST(CounterMonsters, TheDamageStepEndSpendsOnlyTheMonsterThatStillBattled) {
  struct Row {
    Passcode code;
    WhileItWaits after_calculation;
    Location ends_in;
    // A monster summoned with 3 counters and then taken still pays one and keeps 2. A banished one
    // shows 0 because leaving the field strips its counters, not because it paid.
    int counters;
  };
  const Row rows[] = {
      {kEachBattle, kBanishedAndReturned, LOCATION_MZONE, 0},
      {kCoinCall, kBanishedAndReturned, LOCATION_MZONE, 0},
      {kTurner, kBanishedAndReturned, LOCATION_MZONE, 0},
      {kEachBattle, kTaken, LOCATION_MZONE, 2},
      {kTurner, kTurnedFaceDownAndUp, LOCATION_GRAVE, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.code << " " << row.after_calculation.what);
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, row.code);
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Summon(monster).Resolve();
    auto befalls = row.after_calculation.befalls;
    board.MovesItselfOn(
        monster, EVENT_BATTLED,
        [befalls](const Call& call) {
          // A probe only asks whether the effect can be used, so it must answer true and change
          // nothing; acting on it would move the monster outside the moment under test.
          if (!call.IsProbe()) befalls(call.Handler());
          return true;
        },
        /*forced=*/true);
    board.Attack(monster, strong).Resolve();
    EXPECT_TRUE(monster.IsLocation(row.ends_in));
    EXPECT_EQ(monster.GetCounter(kBattleCounter), row.counters);
  }
}

TEST(CounterMonsters, TheTurnerChangesOneFaceupAttackerOfTheOpponentsOncePerTurn) {
  Board board;
  Card turner = board.Place(me, LOCATION_MZONE, kTurner);
  Card mine = board.Place(me, LOCATION_MZONE);
  // A monster already in Defense Position is no target, so with this one alone the turner has
  // nothing to change and cannot be activated.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  EXPECT_FALSE(board.CanActivate(turner));
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Activate(turner).Offering({attacker, other}).Choose(attacker).Resolve();
  EXPECT_TRUE(attacker.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(mine.IsAttackPos());
  // The other attacker is still a legal target, so the refusal comes from the once-per-turn limit
  // and not from an empty choice.
  EXPECT_FALSE(board.CanActivate(turner));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Only one attacker is left, so no choice is scripted. It is already in Defense Position when
  // the effect resolves and must stay there: a plain toggle would turn it back to attack.
  board.Activate(turner)
      .Meanwhile([&] { Duel::ChangePosition(other, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(other.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(CounterMonsters, TheSpreaderPlacesOneCounterForEachWaterMonster) {
  constexpr CounterKind kCounter{0x1015};
  Board board;
  Card spreader = board.Place(me, LOCATION_HAND, kSpreader);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // This FIRE monster must not raise the count: the spreader itself is the one WATER monster,
  // which gives one counter.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board.Summon(spreader).Trigger(spreader).Choose(second).Resolve();
  EXPECT_EQ(second.GetCounter(kCounter), 1);
  EXPECT_EQ(first.GetCounter(kCounter), 0);

  Board three;
  Card again = three.Place(me, LOCATION_HAND, kSpreader);
  // Two WATER monsters and the spreader make three counters, and at three the play also offers to
  // destroy one of the opponent's cards. My own trap is not among the choices.
  three.Fill(me, LOCATION_MZONE, 2, kWater);
  Card theirs = three.Place(opponent, LOCATION_MZONE);
  Card their_trap = three.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  three.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  three.Summon(again)
      .Trigger(again)
      .Yes()
      .Offering({theirs, their_trap})
      .Choose(their_trap)
      .Resolve();
  EXPECT_EQ(theirs.GetCounter(kCounter), 3);
  EXPECT_TRUE(their_trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsOnField());
}

TEST(CounterMonsters, TheSpreaderAnswersEachSummonButNeedsAWaterMonsterAndATarget) {
  Board board;
  Card flipped = board.Place(me, LOCATION_MZONE, kSpreader, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Reposition(flipped).Trigger(flipped).Resolve();
  EXPECT_EQ(theirs.GetCounter(CounterKind{0x1015}), 1);
  Card summoned = board.Place(me, LOCATION_HAND, kSpreader);
  // A second copy is offered its effect in the same turn, and declining it leaves the count at 1,
  // so the effect is optional.
  board.SummonByEffect(summoned).Decline(summoned).Resolve();
  EXPECT_EQ(theirs.GetCounter(CounterKind{0x1015}), 1);

  Board none;
  Card alone = none.Place(me, LOCATION_HAND, kSpreader);
  none.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  none.Summon(alone).NeverOffering(alone).Resolve();
}

// Special Summoned in the Damage Step, it places its counters there.
TEST(CounterMonsters, TheSpreaderAnswersASpecialSummonInTheDamageStep) {
  Board board;
  Card spreader = board.Place(me, LOCATION_HAND, kSpreader);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.PlaceQuick(
      me, TYPE_TRAP,
      {.operation = [spreader](const Call& call) { Duel::SpecialSummon(spreader, call.tp); }},
      EFFECT_FLAG_DAMAGE_STEP);
  bool in_damage_step = false;
  // The attacker has 0 ATK so that the opponent's monster survives the battle and its counter can
  // be read afterwards. The flag is taken inside the play, because the Damage Step is over once it
  // has resolved.
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 0}), theirs)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(spreader)
      .Inspect([&] { in_damage_step = Duel::IsDamageStep(); })
      .Resolve();
  EXPECT_TRUE(in_damage_step);
  EXPECT_EQ(theirs.GetCounter(CounterKind{0x1015}), 1);
}

TEST(CounterMonsters, ThePendulumGainsFromItsSpellCountersAndSpendsOneToDestroy) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kSpellPendulum);
  board.Summon(monster).Resolve();
  EXPECT_EQ(monster.GetCounter(COUNTER_SPELL), 2);
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + 800);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_MZONE);
  // Spells and Traps of both players are offered, the opponent's monster is not. The cost takes
  // the counters from 2 to 1, and the gain, at 400 for each, from 800 to 400.
  board.Activate(monster).Offering({trap, spell}).Choose(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + 400);
  EXPECT_FALSE(board.CanActivate(monster));
  // The second copy has a counter to pay and a Spell to aim at, yet it is refused as well: the
  // limit counts by card name, not by copy.
  Card second = board.Place(me, LOCATION_MZONE, kSpellPendulum);
  second.AddCounter(COUNTER_SPELL, 1);
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The only target returns to the hand while the link waits, and the counter stays spent.
  board.Activate(monster).Meanwhile([&] { Duel::SendtoHand(spell, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(monster.GetCounter(COUNTER_SPELL), 0);
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(CounterMonsters, ThePendulumTakesThreeCountersOnlyFromAPendulumSummon) {
  for (bool pendulum : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, kSpellPendulum);
    if (pendulum) {
      // A Pendulum Summon needs a card in both Pendulum Zones, so a plain scale of 1 is paired
      // with a second copy of the monster.
      board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 1});
      Card scale = board.Place(me, LOCATION_PZONE, kSpellPendulum);
      board.SpecialSummon(scale).Choose(monster).Resolve();
    } else {
      board.SummonByEffect(monster).Resolve();
    }
    EXPECT_EQ(monster.GetCounter(COUNTER_SPELL), pendulum ? 3 : 0);
    EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + (pendulum ? 1200 : 0));
  }
}

TEST(CounterMonsters, TheSaverPaysOneSpellCounterForEachSpellcasterOfEitherPlayer) {
  Board board;
  Card saver = board.Place(me, LOCATION_HAND, kSaver);
  board.Summon(saver).Resolve();
  EXPECT_EQ(saver.GetCounter(COUNTER_SPELL), 1);
  Card mine = board.Place(me, LOCATION_MZONE, kSpellcaster);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kSpellcaster);
  Group both = Group::FromCards({mine, theirs});
  board.Destroy(opponent, both).Resolve();  // one counter for two: not offered
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));

  Card holder = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The permit has to come before the counter: a plain Spell has no leave to hold Spell Counters
  // by itself.
  holder.EnableCounterPermit(COUNTER_SPELL);
  holder.AddCounter(COUNTER_SPELL, 1);
  Card caster = board.Place(me, LOCATION_MZONE, kSpellcaster);
  Card rival = board.Place(opponent, LOCATION_MZONE, kSpellcaster);
  Card warrior = board.Place(opponent, LOCATION_MZONE);
  // Two Spellcasters cost two counters, one from the saver and one from the holder. The third
  // monster is no Spellcaster, so it adds nothing to the price and is destroyed.
  board.Destroy(opponent, Group::FromCards({caster, rival, warrior})).By(me).Yes().Resolve();
  EXPECT_TRUE(caster.IsOnField() && rival.IsOnField());
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(saver.GetCounter(COUNTER_SPELL) + holder.GetCounter(COUNTER_SPELL), 0);

  // With a fresh counter the price for one Spellcaster could be paid, so only the spent use of
  // this turn lets it fall.
  saver.AddCounter(COUNTER_SPELL, 1);
  board.Destroy(opponent, caster).Resolve();  // once per turn
  EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE));
}

TEST(CounterMonsters, TheSaverHoldsOneSpellCounterAndMayKeepIt) {
  Board board;
  Card saver = board.Place(me, LOCATION_MZONE, kSaver);
  saver.AddCounter(COUNTER_SPELL, 2);
  EXPECT_EQ(saver.GetCounter(COUNTER_SPELL), 1);
  Card caster = board.Place(me, LOCATION_MZONE, kSpellcaster);
  board.Destroy(opponent, caster).By(me).No().Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(saver.GetCounter(COUNTER_SPELL), 1);
  // A counter is still there, but no question is scripted: a face-down Spellcaster is destroyed
  // without an offer to save it.
  Card facedown = board.Place(me, LOCATION_MZONE, kSpellcaster, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, facedown).Resolve();
  EXPECT_TRUE(facedown.IsLocation(LOCATION_GRAVE));
}

}  // namespace
