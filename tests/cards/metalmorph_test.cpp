#include "board.h"

namespace {

constexpr Passcode kShield = 12503902, kRevival = 15216188, kFiend = 27268998, kWarrior = 27704731,
                   kSetter = 29157292;

const Plain kMetalmorphTrap = {.type = TYPE_TRAP, .setcodes = {SET_METALMORPH}};
const Plain kMachine = {.type = TYPE_EFFECT, .race = RACE_MACHINE};

Plain Machine(int level, int attack) {
  return {.type = TYPE_EFFECT, .race = RACE_MACHINE, .level = level, .attack = attack};
}

// The linked Machine gains 500 ATK, and of the effects that target it only the first Spell effect
// is negated; a Trap's is not. When it leaves, the card goes too.
TEST(Metalmorph, TheShieldNegatesTheFirstSpellThatTargetsItsMachine) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, kMachine);
  board.Activate(shield).Offering({machine}).Choose({machine}).Resolve();
  EXPECT_EQ(machine.GetAttack(), 1500);
  EXPECT_EQ(warrior.GetAttack(), 1000);

  Card first =
      board.PlaceQuick(opponent, TYPE_SPELL, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(first).Choose({machine}).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(shield.IsLocation(LOCATION_SZONE));  // another card's leaving does not count
  Card second =
      board.PlaceQuick(opponent, TYPE_SPELL, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(second).Choose({machine}).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE));

  Board trap;
  Card other = trap.Place(me, LOCATION_SZONE, kShield);
  Card linked = trap.Place(me, LOCATION_MZONE, kMachine);
  trap.Activate(other).Resolve();
  Card answer = trap.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  trap.Activate(answer).Resolve();
  EXPECT_TRUE(linked.IsLocation(LOCATION_GRAVE));
}

TEST(Metalmorph, TheShieldSetsUpNothingForATargetThatStoppedBeingAMachine) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  board.Activate(shield)
      .Meanwhile([&] { Duel::ChangePosition(machine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(machine, POS_FACEUP_ATTACK);
  Card spell =
      board.PlaceQuick(opponent, TYPE_SPELL, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(spell).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE));
}

// A big Machine destroyed by the opponent's effect comes back; with another face-up Metalmorph
// Trap, it may then wipe the opponent's monsters and burn for its original ATK.
TEST(Metalmorph, TheRevivalBringsBackAndMayWipeTheOpponentsField) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card machine = board.Place(me, LOCATION_MZONE, Machine(5, 2000));
  board.Place(me, LOCATION_GRAVE, kMetalmorphTrap);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, machine)
      .By(me)
      .Respond(revival)
      .Respond(watcher)
      .By(me)
      .Yes()
      .Yes()
      .Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE) && machine.IsControler(me));
  for (Card c : theirs) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100 - 2000);
}

TEST(Metalmorph, TheRevivalOffersNoWipeWithoutItsConditions) {
  struct Row {
    Plain monster;
    bool other_trap;
  };
  for (Row row :
       {Row{Machine(4, 2000), true}, Row{Plain{.level = 5}, true}, Row{Machine(5, 2000), false}}) {
    Board board;
    Card revival = board.Place(me, LOCATION_SZONE, kRevival);
    Card monster = board.Place(me, LOCATION_MZONE, row.monster);
    if (row.other_trap) board.Place(me, LOCATION_GRAVE, kMetalmorphTrap);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Destroy(opponent, monster).By(me).Respond(revival).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  }
}

// A destroyed monster that has left the Graveyard and come back to it before the chain ends is
// another card, which the revival does not answer.
TEST(Metalmorph, TheRevivalAnswersNoMonsterThatMovedSinceItWasDestroyed) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  board
      .Do(me,
          [&](const Call&) {
            Duel::Remove(machine, POS_FACEUP, REASON_EFFECT);
            Duel::SendtoGrave(machine, REASON_EFFECT | REASON_RETURN);
          })
      .Meanwhile([&] { Duel::Destroy(machine, REASON_EFFECT); })
      .NeverOffering(revival)
      .Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE));
}

// Let go as its monster is destroyed by battle, outside any chain, it answers the next chain's
// destruction with that chain's monster alone, taken without asking.
TEST(Metalmorph, TheRevivalLetGoAfterABattleAnswersTheNextChainsMonsterAlone) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card attacker = board.Place(me, LOCATION_MZONE, Plain{.attack = 500});
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  board.Attack(attacker, defender).Decline(revival).Resolve();
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, machine).By(me).Respond(revival).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
}

// Destroyed by the player's own effect it does not count; by battle it counts whoever attacked;
// of two destroyed in one chain, the player picks one.
TEST(Metalmorph, TheRevivalAnswersBattleAndTheOpponentsEffects) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card own = board.Place(me, LOCATION_MZONE, kMachine);
  board.Destroy(me, own).NeverOffering(revival).Resolve();

  // Its own attack counts too.
  Card attacker = board.Place(me, LOCATION_MZONE, Plain{.attack = 500});
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  board.Attack(attacker, defender).Respond(revival).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));

  Board pair;
  Card trap = pair.Place(me, LOCATION_SZONE, kRevival);
  Card a = pair.Place(me, LOCATION_MZONE, kMachine);
  Card b = pair.Place(me, LOCATION_MZONE, kMachine);
  Card first = pair.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  Card second = pair.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  pair.Activate(first)
      .Choose({a})
      .By(opponent)
      .Respond(second)
      .Choose({b})
      .By(me)
      .Respond(trap)
      .Offering({a, b})
      .Choose({a})
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
}

// A monster taken by the opponent is theirs as it is destroyed: their copy answers its destruction
// by my effect and summons it from my Graveyard to their field, mine answers nothing; destroyed by
// their own effect it is answered by neither.
TEST(Metalmorph, TheRevivalReadsWhoControlledTheMonsterAsItWasDestroyed) {
  for (Player by : {me, opponent}) {
    SCOPED_TRACE(by == me ? "destroyed by its owner" : "destroyed by the taker");
    Board board;
    Card mine = board.Place(me, LOCATION_SZONE, kRevival);
    Card theirs = board.Place(opponent, LOCATION_SZONE, kRevival);
    Card machine = board.Place(me, LOCATION_MZONE, kMachine);
    Undergo(machine, Disturbance::kTaken);
    ASSERT_TRUE(machine.IsControler(opponent));
    if (by == me) {
      board.Destroy(me, machine).NeverOffering(mine).By(opponent).Respond(theirs).Resolve();
      EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE) && machine.IsControler(opponent));
    } else {
      board.Destroy(opponent, machine).NeverOffering(mine).NeverOffering(theirs).Resolve();
      EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(Metalmorph, TheFiendSetsATrapFromTheDeckAndGoesBack) {
  Board board;
  Card fiend = board.Place(me, LOCATION_HAND, kFiend);
  Card copy = board.Place(me, LOCATION_HAND, kFiend);
  Card trap = board.Place(me, LOCATION_DECK, kMetalmorphTrap);
  board.Place(me, LOCATION_DECK, kMetalmorphTrap);
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_METALMORPH}});
  board.Activate(fiend, 0).Choose({trap}).Resolve();
  EXPECT_TRUE(board.WasShown(fiend, opponent));
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  EXPECT_TRUE(fiend.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(copy, 0));
}

// It answers the opponent's monster effects and Spells, twice per turn, but not Traps nor its own
// player's effects.
TEST(Metalmorph, TheFiendDestroysInAnswerToTheOpponentsMonsterAndSpellEffects) {
  Board board({.turn_player = opponent});
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_TRAP)
      .NeverOffering(fiend)
      .Resolve();
  board
      .Do(
          me, [](const Call&) {}, TYPE_SPELL)
      .NeverOffering(fiend)
      .Resolve();
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_SPELL)
      .By(me)
      .Respond(fiend)
      .Choose({theirs[0]})
      .Resolve();
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_MONSTER)
      .By(me)
      .Respond(fiend)
      .Choose({theirs[1]})
      .Resolve();
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs[1].IsLocation(LOCATION_GRAVE));
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_SPELL)
      .NeverOffering(fiend)
      .Resolve();
}

TEST(Metalmorph, TheWarriorFetchesACardThatNamesTheUpgrade) {
  Board board;
  Card warrior = board.Place(me, LOCATION_HAND, kWarrior);
  Card setter = board.Place(me, LOCATION_DECK, kSetter);
  board.Place(me, LOCATION_DECK, kWarrior);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(warrior)
      .Inspect([&] {
        // A card of my Deck to the hand, and this card to the Deck.
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK);
        ExpectDeclared(1, CATEGORY_TODECK, warrior, PLAYER_0);
      })
      .Offering({setter})
      .Choose({setter})
      .Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(setter, opponent));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_DECK));
  // Once per turn by name: another copy in the hand cannot search again this turn.
  board.Place(me, LOCATION_DECK, kSetter);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kWarrior)));
}

// Two links of the opponent and one of mine in a chain: 600 ATK and 1000 damage.
TEST(Metalmorph, TheWarriorGrowsWithEachOpponentsLinkThatResolves) {
  Board board({.turn_player = opponent});
  Card warrior = board.Place(me, LOCATION_MZONE, kWarrior);
  Card first = board.PlaceQuick(opponent);
  Card second = board.PlaceQuick(opponent);
  Card mine = board.PlaceQuick(me);
  board.Activate(first).By(me).Respond(mine).By(opponent).Respond(second).Resolve();
  EXPECT_EQ(warrior.GetAttack(), 2700 + 600);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  // A chain of mine alone does nothing.
  Card again = board.PlaceQuick(me);
  board.Activate(again).Resolve();
  EXPECT_EQ(warrior.GetAttack(), 3300);
  board.Do(opponent, [&](const Call& call) { warrior.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(warrior.GetAttack(), 3300);
}

TEST(Metalmorph, TheSetterSetsOncePerTurnAndMayDraw) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card trap = board.Place(me, LOCATION_DECK, kMetalmorphTrap);
  board.Fill(me, LOCATION_DECK, 5, kMetalmorphTrap);
  board.Place(me, LOCATION_GRAVE, CARD_MAX_METALMORPH);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Summon(setter).Trigger(setter).Choose({trap}).Yes().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);  // the setter left, one drawn
  Card second = board.Place(me, LOCATION_HAND, kSetter);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  Board dry;
  Card other = dry.Place(me, LOCATION_HAND, kSetter);
  Card set = dry.Place(me, LOCATION_DECK, kMetalmorphTrap);
  int cards = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  dry.Summon(other).Trigger(other).Resolve();  // nothing in the Graveyard: no draw asked
  EXPECT_TRUE(set.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), cards - 1);
}

TEST(Metalmorph, TheSetterRisesInLevelAndChangesType) {
  Board board;
  Card setter = board.Place(me, LOCATION_MZONE, kSetter);
  EXPECT_EQ(setter.GetLevel(), 4);
  board.Activate(setter).Announce(RACE_DRAGON).Resolve();
  EXPECT_TRUE(setter.IsRace(RACE_DRAGON));
  EXPECT_FALSE(board.CanActivate(setter));
  board.EndTurn().Resolve();
  EXPECT_EQ(setter.GetLevel(), 8);
  EXPECT_TRUE(setter.IsRace(RACE_DRAGON));
  board.EndTurn().Resolve();
  EXPECT_TRUE(setter.IsRace(RACE_MACHINE));
}

// The Warrior's search is declared for no player: here it is the opponent's.
TEST(Metalmorph, TheWarriorsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card warrior = board.Place(opponent, LOCATION_HAND, kWarrior);
  board.Place(opponent, LOCATION_DECK, kSetter);
  board.Activate(warrior)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
