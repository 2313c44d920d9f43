#include "board.h"
#include "summon_kinds.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kReturner = 1966438, kNegator = 21419436, kReviver = 24269961,
                   kBreaker = 26236560, kTrap = 27412542, kAvenger = 29479265;

const Plain kUnchained = {.setcodes = {SET_UNCHAINED}, .race = RACE_FIEND};
const Plain kFiend = {.race = RACE_FIEND};
const Plain kEffectMonster = {.type = TYPE_EFFECT};

// Only a card of mine destroyed on the field calls it from the hand, also in the middle of an
// effect; once summoned it may discard any card to destroy a card on either field.
TEST(Unchained, TheReturnerAnswersDestructionOnYourField) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card discarded = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  board.Destroy(opponent, board.Place(opponent, LOCATION_MZONE)).NeverOffering(returner).Resolve();
  board.Destroy(me, board.Place(me, LOCATION_HAND)).NeverOffering(returner).Resolve();

  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, mine, after)
      .Trigger(returner)
      .Trigger(returner)
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Summoned once this turn, it cannot come back in this End Phase.
  board.Destroy(opponent, returner).Resolve();
  board.EndTurn().NeverOffering(returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_GRAVE));
}

// Destroyed on the field it returns in the End Phase, and then leaves for the bottom of the Deck; a
// discarded copy does not return.
TEST(Unchained, TheReturnerComesBackOnlyAfterDestructionOnTheField) {
  Board board;
  Card discarded = board.Place(me, LOCATION_HAND, kReturner);
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  board.Destroy(opponent, returner).Resolve();
  board.EndTurn().Trigger(returner).NeverOffering(discarded).Resolve();
  ASSERT_TRUE(returner.IsLocation(LOCATION_MZONE));
  board.Destroy(me, returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_DECK));
  EXPECT_EQ(returner.GetSequence(), 0);  // the bottom
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));

  Board gone;
  Card other = gone.Place(me, LOCATION_MZONE, kReturner);
  gone.Destroy(opponent, other).Resolve();
  gone.EndTurn()
      .Trigger(other)
      .Meanwhile([&] { Duel::Remove(other, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
}

// The returner's summons of itself, from the hand and from the Graveyard, declare it for no player,
// here when it is the opponent's.
TEST(Unchained, TheReturnersSummonsOfItselfDeclareItForNoPlayer) {
  {
    SCOPED_TRACE("from the hand");
    Board board({.turn_player = opponent});
    Card returner = board.Place(opponent, LOCATION_HAND, kReturner);
    Card lost = board.Place(opponent, LOCATION_MZONE);
    board.Destroy(me, lost)
        .Trigger(returner)
        .Inspect([=] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, returner, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE) && returner.IsControler(opponent));
  }
  {
    SCOPED_TRACE("from the Graveyard");
    Board board({.turn_player = opponent});
    Card returner = board.Place(opponent, LOCATION_MZONE, kReturner);
    board.Destroy(me, returner).Resolve();
    board.EndTurn()
        .Trigger(returner)
        .Inspect([=] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, returner, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE) && returner.IsControler(opponent));
  }
}

// The negator targets the opponent's only new monster without asking, destroys one of my Fiends
// and negates it; without a face-up Fiend of mine, or for a face-down summon, nothing is offered.
TEST(Unchained, TheNegatorNegatesASummonedMonsterForAFiend) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Card summoned = board.Place(opponent, LOCATION_HAND, kEffectMonster);
  board.SummonByEffect(summoned).Trigger(negator).Choose({fiend}).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(summoned.IsDisabled());
  // Once per turn: a second summon finds it spent, though a Fiend is there to pay again.
  board.Place(me, LOCATION_MZONE, kFiend);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kEffectMonster))
      .NeverOffering(negator)
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(summoned.IsDisabled());

  Board facedown;
  Card other = facedown.Place(me, LOCATION_MZONE, kNegator);
  facedown.Place(me, LOCATION_MZONE, kFiend);
  Card hidden = facedown.Place(opponent, LOCATION_HAND, kEffectMonster);
  facedown.SummonByEffect(hidden, {.position = POS_FACEDOWN_DEFENSE})
      .NeverOffering(other)
      .Resolve();
  Card mine = facedown.Place(me, LOCATION_HAND, kEffectMonster);
  facedown.SummonByEffect(mine).NeverOffering(other).Resolve();
}

// It is Link Summoned from 2 or 3 monsters with a Fiend among them.
TEST(Unchained, TheNegatorNeedsAFiendAmongItsMaterials) {
  for (auto [race, summoned] : {std::pair{RACE_FIEND, true}, {RACE_MACHINE, false}}) {
    Board board;
    Card negator = board.Place(me, LOCATION_EXTRA, kNegator);
    board.Place(me, LOCATION_MZONE, {.race = race});
    board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_WARRIOR});
    EXPECT_EQ(board.CanSpecialSummon(negator), summoned) << race;
  }
}

// Its player picks among monsters summoned together, and it targets; it answers a summon amid an
// effect too.
TEST(Unchained, TheNegatorsPlayerPicksAmongMonstersSummonedTogether) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Card first = board.Place(opponent, LOCATION_HAND, kEffectMonster);
  Card second = board.Place(opponent, LOCATION_HAND, kEffectMonster);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board
      .Do(opponent,
          [&](const Call& call) {
            Duel::SpecialSummon(Group::FromCards({first, second}), call.tp);
          })
      .Trigger(negator)
      .Choose({second})
      .Respond(watcher)
      .By(me)
      .Choose({fiend})
      .Resolve();
  EXPECT_TRUE(second.IsDisabled() && !first.IsDisabled());
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";

  Board amid;
  Card other = amid.Place(me, LOCATION_MZONE, kNegator);
  Card paid = amid.Place(me, LOCATION_MZONE, kFiend);
  Card summoned = amid.Place(opponent, LOCATION_HAND, kEffectMonster);
  Card after = amid.Place(opponent, LOCATION_HAND);
  amid.SummonAmidEffect(summoned, after).Trigger(other).Choose({paid}).Resolve();
  EXPECT_TRUE(summoned.IsDisabled());
}

// A monster summoned outside a chain stays a candidate through a chain begun in the window after
// its summon, beside that chain's; let go once that window has closed, it is of no later chain.
TEST(Unchained, TheNegatorJoinsASummonOutsideAChainOnlyToTheChainOfItsWindow) {
  for (bool in_its_window : {true, false}) {
    SCOPED_TRACE(in_its_window ? "summoned in its window" : "summoned in a later chain");
    Board board({.turn_player = opponent});
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
    LaidSummon first = LaySummon(board, SummonKind::kOwnProcedure, {}, opponent);
    Card second = board.Place(opponent, LOCATION_HAND, kEffectMonster);
    Card caller = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [second](const Call& call) {
                                     Duel::SpecialSummon(second, call.tp);
                                   }});
    if (in_its_window) {
      first.play.Decline(negator)
          .Respond(caller)
          .Trigger(negator)
          .Offering({first.monster, second})
          .Choose(first.monster)
          .Choose({fiend})
          .Resolve();
      EXPECT_TRUE(first.monster.IsDisabled() && !second.IsDisabled());
    } else {
      first.play.Decline(negator).Resolve();
      board.Activate(caller).Trigger(negator).Choose({fiend}).Resolve();
      EXPECT_TRUE(second.IsDisabled() && !first.monster.IsDisabled());
    }
  }
}

// Banished and brought back before the chain ends, the summoned monster is another card, which the
// negator passes over.
TEST(Unchained, TheNegatorPassesOverASummonedMonsterThatLeftAndCameBack) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Place(me, LOCATION_MZONE, kFiend);
  Card summoned = board.Place(opponent, LOCATION_HAND, kEffectMonster);
  Card away =
      board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [summoned](const Call&) {
                         Duel::Remove(summoned, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
                         Duel::ReturnToField(summoned);
                       }});
  Card caller = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [summoned](const Call& call) {
                                   Duel::SpecialSummon(summoned, call.tp);
                                 }});
  board.Activate(away).Respond(caller).NeverOffering(negator).Resolve();
  ASSERT_TRUE(summoned.IsOnField());
}

// A target turned face-down before it resolves is not negated, though the Fiend is still paid.
TEST(Unchained, TheNegatorLeavesATargetTurnedFaceDown) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Card summoned = board.Place(opponent, LOCATION_HAND, kEffectMonster);
  board.SummonByEffect(summoned)
      .Trigger(negator)
      .Meanwhile([&] { Duel::ChangePosition(summoned, POS_FACEDOWN_DEFENSE); })
      .Choose({fiend})
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  Duel::ChangePosition(summoned, POS_FACEUP_ATTACK);
  EXPECT_FALSE(summoned.IsDisabled());
}

TEST(Unchained, TheNegatorNeedsAFaceupFiend) {
  Board board;
  // Made a Warrior here, so that it cannot pay for itself.
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Affect(negator, EFFECT_CHANGE_RACE, RACE_WARRIOR);
  board.Place(me, LOCATION_MZONE, kFiend, {.position = POS_FACEDOWN_DEFENSE});
  Card summoned = board.Place(opponent, LOCATION_HAND, kEffectMonster);
  board.SummonByEffect(summoned).NeverOffering(negator).Resolve();
}

// From the Graveyard, while a Link-4 Unchained stands, it destroys a monster whose effect is
// activated on the field; not one activated from the hand.
TEST(Unchained, TheNegatorDestroysAnActivatingMonsterFromTheGraveyard) {
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Activate(quick).NeverOffering(negator).Resolve();
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Card copy = board.Place(me, LOCATION_GRAVE, kNegator);
  board.Activate(quick).Respond(negator).Decline(avenger).Resolve();
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(negator.IsLocation(LOCATION_REMOVED));
  // Once per turn by name.
  Card other = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Activate(other).NeverOffering(copy).Resolve();
}

// It is Link Summoned from 2 Fiends.
TEST(Unchained, TheReviverNeedsTwoFiends) {
  for (auto [race, summoned] : {std::pair{RACE_FIEND, true}, {RACE_MACHINE, false}}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_EXTRA, kReviver);
    board.Place(me, LOCATION_MZONE, kFiend);
    board.Place(me, LOCATION_MZONE, {.race = race});
    EXPECT_EQ(board.CanSpecialSummon(reviver), summoned) << race;
  }
}

TEST(Unchained, TheReviverSearchesAndThenRevivesAFiend) {
  Board board;
  Card reviver = board.Place(me, LOCATION_EXTRA, kReviver);
  Card from_grave = board.Place(me, LOCATION_GRAVE, kUnchained);
  board.Place(me, LOCATION_DECK, kUnchained);
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_UNCHAINED}});
  board.SummonByEffect(reviver, {.ignore_conditions = true})
      .Trigger(reviver)
      .Choose({from_grave})
      .Resolve();
  EXPECT_TRUE(from_grave.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_EXTRA, kReviver);
  board.SummonByEffect(second, {.ignore_conditions = true}).NeverOffering(second).Resolve();

  // In the Graveyard it answers my card's destruction with any Fiend, then may destroy a card.
  Board grave;
  Card banished = grave.Place(me, LOCATION_GRAVE, kReviver);
  Card fiend = grave.Place(me, LOCATION_HAND, kFiend);
  grave.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  Card spare = grave.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card lost = grave.Place(me, LOCATION_MZONE);
  Card after = grave.Place(opponent, LOCATION_HAND);
  grave.DestroyAmidEffect(opponent, lost, after)
      .Trigger(banished)
      .Choose({fiend})
      .Yes()
      .Choose({spare})
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
  // Once per turn, for every copy.
  Card copy = grave.Place(me, LOCATION_GRAVE, kReviver);
  grave.Place(me, LOCATION_HAND, kFiend);
  grave.Destroy(opponent, grave.Place(me, LOCATION_MZONE)).NeverOffering(copy).Resolve();
}

TEST(Unchained, TheReviverDoesNotAnswerItsOwnDestruction) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  board.Place(me, LOCATION_HAND, kFiend);
  board.Destroy(opponent, reviver + board.Place(me, LOCATION_MZONE))
      .NeverOffering(reviver)
      .Resolve();
}

// It destroys my card to summon itself, and the Fiend lock stays even when it is not summoned.
TEST(Unchained, TheBreakerDestroysToSummonItselfAndLocksNonFiends) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Activate(breaker).Choose({mine}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kFiend)));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBreaker)));

  Board gone;
  Card other = gone.Place(me, LOCATION_HAND, kBreaker);
  Card target = gone.Place(me, LOCATION_MZONE);
  gone.Activate(other).Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, gone.Place(me, LOCATION_HAND, Plain{})));
}

// Destroyed, it calls an Unchained card of another name, but not after an effect of its own name.
TEST(Unchained, TheBreakerCallsAnotherUnchainedUnlessItsNameDestroyedIt) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  Card called = board.Place(me, LOCATION_DECK, kUnchained);
  board.Place(me, LOCATION_DECK, kBreaker);
  board.Destroy(opponent, breaker).Trigger(breaker).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_MZONE, kBreaker);
  board.Place(me, LOCATION_DECK, kUnchained);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  Board own;
  Card destroyer = own.Place(me, LOCATION_HAND, kBreaker);
  Card victim = own.Place(me, LOCATION_MZONE, kBreaker);
  own.Place(me, LOCATION_DECK, kUnchained);
  own.Activate(destroyer).Choose({victim}).NeverOffering(victim).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));

  // It waits for the end of the destroying effect.
  Board amid;
  Card late = amid.Place(me, LOCATION_MZONE, kBreaker);
  Card next = amid.Place(me, LOCATION_DECK, kUnchained);
  amid.DestroyAmidEffect(opponent, late, amid.Place(opponent, LOCATION_HAND))
      .Trigger(late)
      .Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
}

// The Trap searches once per turn; Set and destroyed by an effect it calls an Unchained card, but
// not face-up.
TEST(Unchained, TheTrapSearchesAndAnswersBeingDestroyedSet) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card searched = board.Place(me, LOCATION_DECK, kUnchained);
  board.Activate(trap)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(searched, opponent));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));

  // After an activation of its name no Set copy can be activated, so only the trigger is offered.
  Board set;
  set.Place(me, LOCATION_DECK, kUnchained);
  set.Activate(set.Place(me, LOCATION_SZONE, kTrap)).Resolve();
  Card faceup = set.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card called = set.Place(me, LOCATION_DECK, kUnchained);
  set.Destroy(opponent, faceup).NeverOffering(faceup).Resolve();
  Card hidden = set.Place(me, LOCATION_SZONE, kTrap);
  Card after = set.Place(opponent, LOCATION_HAND);
  set.DestroyAmidEffect(opponent, hidden, after).Trigger(hidden).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  Card again = set.Place(me, LOCATION_SZONE, kTrap);
  set.Place(me, LOCATION_DECK, kUnchained);
  set.Destroy(opponent, again).NeverOffering(again).Resolve();
}

// Each of its three triggers is used once per turn: after a battle's destruction, after an
// effect's, and in the End Phase. A destruction by an effect of its own name does not call it.
TEST(Unchained, TheAvengerDestroysOnceForEachOfItsTriggers) {
  Board board;
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Group theirs = board.Fill(opponent, LOCATION_SZONE, 4, {.type = TYPE_SPELL});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(avenger, defender)
      .Trigger(avenger, 1)
      .Choose({theirs[0]})
      .NoLongerOffering(avenger)
      .Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_GRAVE));
  Card striker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Attack(striker, board.Place(opponent, LOCATION_MZONE, {.attack = 0}))
      .NeverOffering(avenger)
      .Resolve();
  board.ToMainPhase2().Resolve();
  board.Destroy(opponent, board.Place(opponent, LOCATION_MZONE))
      .Trigger(avenger, 0)
      .Choose({theirs[1]})
      .Resolve();
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).NeverOffering(avenger).Resolve();
  board.EndTurn().Trigger(avenger, 2).Choose({theirs[2]}).Resolve();
  EXPECT_TRUE(theirs[1].IsLocation(LOCATION_GRAVE) && theirs[2].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs[3].IsLocation(LOCATION_SZONE));
}

// What the reviver, the breaker and the Trap take at resolution is declared for no player: here
// their user is the opponent.
TEST(Unchained, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the reviver's search");
    Board board({.turn_player = opponent});
    Card reviver = board.Place(opponent, LOCATION_EXTRA, kReviver);
    Card searched = board.Place(opponent, LOCATION_DECK, kUnchained);
    board.SummonByEffect(reviver, {.ignore_conditions = true})
        .Trigger(reviver)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
        })
        .Choose({searched})
        .Resolve();
  }
  {
    SCOPED_TRACE("the reviver's summon and destruction");
    Board board({.turn_player = opponent});
    Card reviver = board.Place(opponent, LOCATION_GRAVE, kReviver);
    Card fiend = board.Place(opponent, LOCATION_HAND, kFiend);
    Card lost = board.Place(opponent, LOCATION_MZONE);
    Card after = board.Place(me, LOCATION_HAND);
    board.DestroyAmidEffect(me, lost, after)
        .Trigger(reviver)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_GRAVE);
          ExpectPossiblyDeclaredFrom(0, CATEGORY_DESTROY, 1, PLAYER_0, LOCATION_ONFIELD);
        })
        .Choose({fiend})
        .No()
        .Resolve();
  }
  {
    SCOPED_TRACE("the breaker's call");
    Board board({.turn_player = opponent});
    Card breaker = board.Place(opponent, LOCATION_MZONE, kBreaker);
    Card called = board.Place(opponent, LOCATION_DECK, kUnchained);
    board.Destroy(me, breaker)
        .Trigger(breaker)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK);
        })
        .Choose({called})
        .Resolve();
  }
  {
    SCOPED_TRACE("the Trap's call");
    Board board({.turn_player = opponent});
    Card hidden = board.Place(opponent, LOCATION_SZONE, kTrap);
    Card called = board.Place(opponent, LOCATION_DECK, kUnchained);
    Card after = board.Place(me, LOCATION_HAND);
    board.DestroyAmidEffect(me, hidden, after)
        .Trigger(hidden)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({called})
        .Resolve();
  }
}

}  // namespace

// Taken, or banished and returned a new card, while their links wait: neither link reads the
// card itself, so the Negator still pays with a Fiend of its player's and negates its target, and
// the Avenger still destroys its target.
TEST(Unchained, TheNegatorAndTheAvengerActWhateverBefellThemWhileTheyWaited) {
  for (const WhileItWaits& meanwhile : {kTaken, kBanishedAndReturned}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
    Card summoned = board.Place(opponent, LOCATION_HAND, kEffectMonster);
    board.SummonByEffect(summoned)
        .Trigger(negator)
        .Meanwhile([&] {
          meanwhile.befalls(negator);
          EXPECT_EQ(negator.IsControler(opponent), meanwhile.befalls == TakeIt);
        })
        .Choose({fiend})
        .Resolve();
    EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(summoned.IsDisabled());

    Board other;
    Card avenger = other.Place(me, LOCATION_MZONE, kAvenger);
    Card spell = other.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
    other.Destroy(opponent, other.Place(opponent, LOCATION_MZONE))
        .Trigger(avenger, 0)
        .Choose({spell})
        .Meanwhile([&] {
          meanwhile.befalls(avenger);
          EXPECT_EQ(avenger.IsControler(opponent), meanwhile.befalls == TakeIt);
        })
        .Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  }
}

// An earlier link's cost banishes the opponent's summoned monster and Special Summons it back for
// them before the Negator's link is made: the monster is a new card, summoned again by the
// opponent, and it is that card the Negator takes and negates.
TEST(Unchained, TheNegatorTakesASummonedMonsterSummonedBackBeforeItsLink) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Card summoned = board.Place(opponent, LOCATION_HAND, kEffectMonster);
  Card mover = board.Place(me, LOCATION_MZONE);
  BanishesAndSummonsBackOn(mover, EVENT_SPSUMMON_SUCCESS, summoned);
  board.SummonByEffect(summoned).Trigger(negator).Choose({fiend}).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE) && summoned.IsControler(opponent));
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(summoned.IsDisabled());
}
