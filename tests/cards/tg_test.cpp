/*
 * Plays out the effects of a set of TG cards in scripted duels and checks where cards end up and
 * how levels, ATK, DEF and life points change. A test places real cards by passcode, or made-up
 * ones described by a Plain, then starts an action on the Board. The calls chained to that action
 * script the prompts in the order they are expected, including what must not be offered, and
 * Resolve() closes the script before the state is checked. Duel:: functions take no board, so the
 * tests call them only for the board created last. Many tests add cards that meet all but one
 * condition, so that a refusal can be traced to a single rule.
 */
#include "board.h"

namespace {

constexpr Passcode kAlone = 1315120, kFollower = 293542, kReviver = 11234702, kHalving = 11264180,
                   kNegating = 2339825, kSynchro = 24943456, kSearching = 28189908,
                   kDirect = 30348744;

// The two differ only in race: kTGWarrior keeps Plain's default race. Swapping one for the other
// therefore tests a Machine requirement and nothing else.
const Plain kTG = {.type = TYPE_EFFECT, .setcodes = {SET_TG}, .race = RACE_MACHINE};
const Plain kTGWarrior = {.type = TYPE_EFFECT, .setcodes = {SET_TG}};

TEST(TG, TheLoneMonsterComesOutOnlyToAnEmptyFieldFacingAMonster) {
  struct Row {
    bool mine, facedown, theirs, offered;
  };
  // The first row is the only one that allows the summon. The second adds a monster of my own, and
  // the third removes the opponent's, so each condition is seen to fail by itself.
  for (Row row :
       {Row{false, false, true, true}, {true, true, true, false}, {false, false, false, false}}) {
    Board board;
    Card alone = board.Place(me, LOCATION_HAND, kAlone);
    // The monster is face-down on purpose: even one that shows nothing makes the field count as
    // occupied.
    if (row.mine) board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    if (row.theirs) board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanSpecialSummon(alone), row.offered);
  }
}

// Destroyed on the field, each copy searches in this turn's End Phase, for another name.
TEST(TG, DestroyedOnTheFieldItSearchesInTheEndPhase) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kAlone);
  Card second = board.Place(me, LOCATION_MZONE, kAlone);
  Card tributed = board.Place(me, LOCATION_MZONE, kAlone);
  Card in_hand = board.Place(me, LOCATION_HAND, kAlone);
  // This copy shares the searchers' name, so it must be missing from the candidates offered in the
  // End Phase.
  board.Place(me, LOCATION_DECK, kAlone);
  Card found = board.Place(me, LOCATION_DECK, kTG);
  Card also = board.Place(me, LOCATION_DECK, kFollower);
  board.Destroy(me, Group::FromCards({first, second, in_hand})).Resolve();
  Duel::Release(tributed, REASON_COST);
  // Two copies trigger in the same End Phase, so the limit is not one search per name. The first
  // takes found, which leaves also for the second. The tributed copy was not destroyed and in_hand
  // was not on the field, so neither triggers.
  board.EndTurn()
      .Trigger(first)
      .Offering({found, also})
      .Choose({found})
      .Trigger(second)
      .Choose({also})
      .NeverOffering(tributed)
      .NeverOffering(in_hand)
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && also.IsLocation(LOCATION_HAND));
  // Nothing is left to search in a later End Phase.
  board.Place(me, LOCATION_DECK, kTG);
  // A new TG monster was put in the Deck just before, so the silence here comes from the expired
  // trigger and not from a lack of cards to find.
  board.EndTurn().NeverOffering(first).Resolve();
}

TEST(TG, TheFollowerAnswersALowLevelSummonAndSearchesUnderItsOwnText) {
  // Level 4 is the highest that is answered: the same summon at Level 5 leaves the follower in the
  // hand, and the rest of the loop body is skipped.
  for (auto [level, offered] : {std::pair(4, true), {5, false}}) {
    Board board;
    Card follower = board.Place(me, LOCATION_HAND, kFollower);
    Card summoned = board.Place(opponent, LOCATION_HAND, {.level = level});
    if (!offered) {
      board.SummonByEffect(summoned).NeverOffering(follower).Resolve();
      continue;
    }
    board.SummonByEffect(summoned).Trigger(follower).Resolve();
    EXPECT_TRUE(follower.IsLocation(LOCATION_MZONE) && follower.IsControler(me));
    Card found = board.Place(me, LOCATION_DECK, kAlone);
    board.Place(me, LOCATION_DECK, kFollower);
    board.Destroy(opponent, follower).Resolve();
    // Index 1 picks the End Phase search, as opposed to the summon from the hand used above. The
    // second follower in the Deck is left out of the candidates because the search excludes its
    // own name.
    board.EndTurn().Trigger(follower, 1).Offering({found}).Choose({found}).Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  }
}

// Not a delayed trigger: a summon that something else follows is no longer answered.
TEST(TG, TheFollowerMissesASummonThatIsNotTheLastThingToHappen) {
  Board board;
  Card follower = board.Place(me, LOCATION_HAND, kFollower);
  Card summoned = board.Place(opponent, LOCATION_HAND, Plain{});
  Card after = board.Place(opponent, LOCATION_HAND);
  // The effect goes on to deal with the after card once the summon is done, so the summon is
  // already past when triggers are collected. The reviver is put through the same helper below and
  // does trigger.
  board.SummonAmidEffect(summoned, after).NeverOffering(follower).Resolve();
}

TEST(TG, TheReviverBringsBackALowTGMonsterNegated) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card low = board.Place(me, LOCATION_GRAVE, kAlone);
  // The next three cards must not be offered: a TG monster whose Level is too high, another copy
  // of the reviver, and a Level 3 monster that is not TG.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_TG}, .level = 5});
  board.Place(me, LOCATION_GRAVE, kReviver);
  board.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_EFFECT, .level = 3});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The opponent's watcher can respond only because the reviver targets. Its response lifts the
  // opponent from 8000 to 8100, which the life point check below relies on.
  board.Summon(reviver).Trigger(reviver).Offering({low}).Choose({low}).Respond(watcher).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && low.IsDisabled());
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // Once per turn by name, the Special Summon trigger included.
  Card copy = board.Place(me, LOCATION_HAND, kReviver);
  // Another TG monster goes to the Graveyard first, so that the copy's silence is down to the turn
  // limit and not to an empty choice.
  board.Place(me, LOCATION_GRAVE, kFollower);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();

  // Its trigger waits for the end of the effect that summoned it.
  Board amid;
  Card summoned = amid.Place(me, LOCATION_HAND, kReviver);
  Card revived = amid.Place(me, LOCATION_GRAVE, kAlone);
  // The follower misses a summon made this way, while the reviver must still trigger. The two
  // effects need different trigger timing, and making them alike would break one of these tests.
  amid.SummonAmidEffect(summoned, amid.Place(me, LOCATION_HAND, Plain{}))
      .Trigger(summoned)
      .Choose({revived})
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
}

TEST(TG, TheReviverAnswersASummonInTheDamageStep) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card low = board.Place(me, LOCATION_GRAVE, kAlone);
  Card attacker = board.Place(me, LOCATION_MZONE, Plain{});
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{});
  // The trap Normal Summons the reviver from the hand in the middle of a battle. It needs
  // EFFECT_FLAG_DAMAGE_STEP to be activated at that point, and the reviver's own trigger must be
  // allowed there as well.
  Card trap = board.PlaceQuick(
      me, TYPE_TRAP,
      action::Summon(Yours(LOCATION_HAND, [](Card c) { return c.IsCode(kReviver); })),
      EFFECT_FLAG_DAMAGE_STEP);
  // RespondWhen holds the trap back until its condition is true, so the summon cannot happen in an
  // earlier step of the battle.
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(reviver)
      .Choose({low})
      .Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));
}

TEST(TG, TheReviverFromTheGraveyardMovesALevel) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card one =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_TG}, .level = 1});
  // No Option is scripted here: a Level 1 monster cannot go lower, so the only possible change is
  // up, from 1 to 2.
  board.Activate(reviver).Choose({one}).Resolve();
  EXPECT_EQ(one.GetLevel(), 2);
  EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));

  Card copy = board.Place(me, LOCATION_GRAVE, kReviver);
  EXPECT_FALSE(board.CanActivate(copy));
  // Two turn ends bring play back to my turn, where the copy can be used again. They also show
  // that the raise was temporary, since the Level is back at 1.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(one.GetLevel(), 1);
  Card four = board.Place(me, LOCATION_MZONE, kTGWarrior);
  // At Level 4 both directions are possible, so the player is asked. The option chosen here lowers
  // the Level from 4 to 3.
  board.Activate(copy).Choose({four}).Option(aux::Stringid(kReviver, 2)).Resolve();
  EXPECT_EQ(four.GetLevel(), 3);
}

TEST(TG, TheReviversLevelChangeMissesATargetTurnedFaceDown) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card one =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_TG}, .level = 1});
  // Meanwhile runs between activation and resolution, so the target is legal when chosen and
  // face-down when the change would apply.
  board.Activate(reviver)
      .Choose({one})
      .Meanwhile([one] { Duel::ChangePosition(one, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The monster is turned up again so that its Level is read face-up. A change that had been
  // applied would show as 2.
  Duel::ChangePosition(one, POS_FACEUP_ATTACK);
  EXPECT_EQ(one.GetLevel(), 1);
}

TEST(TG, TheHalvingTrapWeakensATGMonsterThenDestroysASpell) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kHalving);
  Card monster =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_EFFECT, .setcodes = {SET_TG}, .attack = 1500, .defense = 1001});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The watcher's response belongs to the opponent, so By(me) hands the script back to me before
  // the Spell is chosen. That second choice comes while the trap resolves, after the TG monster
  // has been weakened.
  board.Activate(trap).Choose({monster}).Respond(watcher).By(me).Choose({spell}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_EQ(monster.GetAttack(), 750);
  // Halves are rounded up: 1001 / 2 is 500.5, which becomes 501. The ATK of 1500 divides evenly
  // into 750.
  EXPECT_EQ(monster.GetDefense(), 501);
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // The loss outlasts the turn, unlike the reviver's Level change.
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), 750);

  Card again = board.Place(me, LOCATION_SZONE, kHalving);
  board.Activate(again)
      .Choose({monster})
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The target was face-down at resolution, so it could not be halved and no destruction followed.
  // The opponent's one remaining card in the zone is still there.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_SZONE), 1);
}

TEST(TG, TheNegatingTrapNeedsAMachineAndThenSetsItselfAgain) {
  for (bool machine : {true, false}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kNegating);
    board.Place(me, LOCATION_MZONE, machine ? kTG : kTGWarrior);
    // The 500 points make the negation visible: the opponent would stand at 8500 if the Spell
    // resolved, and stays at 8000 when it is negated.
    Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
    if (!machine) {
      board.Activate(spell).NeverOffering(trap).Resolve();
      continue;
    }
    // The second copy is placed before the first is used, so that it is ready for the next Spell
    // and only the shared limit holds it back.
    Card second = board.Place(me, LOCATION_SZONE, kNegating);
    board.Activate(spell).Respond(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    // Once per turn for every copy.
    board.Activate(board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500)))
        .NeverOffering(second)
        .Resolve();
    // It was used this turn, so a banished Synchro monster does not bring it back.
    Card synchro = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .level = 6});
    // The used trap is in the Graveyard and the Synchro monster is banished face-up, which would
    // otherwise bring it back. Negating and setting itself therefore draw on the same use per
    // turn.
    board.Banish(me, synchro).NeverOffering(trap).Resolve();
  }
}

TEST(TG, TheNegatingTrapSetsItselfWhenASynchroMonsterIsBanishedFaceup) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kNegating);
  Card hidden = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .level = 6});
  // Banishing face-down needs a custom operation. The trap must stay silent here, and this must
  // not use up its trigger, which is expected for the face-up monster next.
  board.Do(me, [hidden](const Call&) { Duel::Remove(hidden, POS_FACEDOWN, REASON_EFFECT); })
      .NeverOffering(trap)
      .Resolve();
  Card synchro = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .level = 6});
  board.Banish(me, synchro).Trigger(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown() && trap.IsControler(me));
  board.Destroy(opponent, trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));

  // Unaffected by its redirect, it leaves as it would.
  Board unaffected;
  Card kept = unaffected.Place(me, LOCATION_GRAVE, kNegating);
  // The filter receives the effect being tested as te, so the trap is immune to its own redirect
  // and to nothing else. The effect that sets it and the one that destroys it still work.
  unaffected.Affect(kept, EFFECT_IMMUNE_EFFECT,
                    [](Effect, Effect te) { return te.GetCode() == EFFECT_LEAVE_FIELD_REDIRECT; });
  Card other = unaffected.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .level = 6});
  unaffected.Banish(me, other).Trigger(kept).Resolve();
  unaffected.Destroy(opponent, kept).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));

  Board gone;
  Card left = gone.Place(me, LOCATION_GRAVE, kNegating);
  Card banished = gone.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .level = 6});
  // The trap leaves the Graveyard after its trigger is activated, so at resolution it is no longer
  // there to be set and simply stays in the hand.
  gone.Banish(me, banished)
      .Trigger(left)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND));
}

// Its return to the field is declared for its player: here the opponent.
TEST(TG, TheNegatingTrapsSetIsDeclaredForItsPlayer) {
  Board board;
  Card trap = board.Place(opponent, LOCATION_GRAVE, kNegating);
  Card synchro = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .level = 6});
  // Inspect checks what chain link 1 has declared. With the trap on the opponent's side, a
  // declaration that always named me would fail.
  board.Banish(me, synchro)
      .Trigger(trap)
      .Inspect(
          [trap] { ExpectDeclared(1, CATEGORY_LEAVE_GRAVE, Group::FromCards({trap}), opponent); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsControler(opponent));
}

TEST(TG, TheSynchroTakesTGNonTunersPiercesAndDrawsWhenDestroyed) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kAlone);
  Card other = board.Place(me, LOCATION_MZONE, kReviver);
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 4});
  // The plain Level 4 monster is not TG, so it may not be offered as a non-Tuner and must still be
  // on the field afterwards.
  board.SpecialSummon(synchro).Offering({tuner, other}).Choose({tuner}).Choose({other}).Resolve();
  ASSERT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));

  Card wall = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(synchro, wall).Resolve();
  // The wall is in Defense Position, so damage gets through only by piercing: 1600 is the
  // attacker's ATK less the wall's DEF.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600);

  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);

  // Leaving the field is not enough: a copy returned to the Deck draws nothing, so the hand stays
  // at the count reached after the destruction.
  Card returned = board.Place(me, LOCATION_MZONE, kSynchro);
  board
      .Do(opponent,
          [returned](const Call&) { Duel::SendtoDeck(returned, SEQ_DECKTOP, REASON_EFFECT); })
      .NeverOffering(returned)
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// Its draw is forced and its probe asks nothing: with an empty Deck it still starts, and its player
// draws from the empty Deck and loses.
TEST(TG, TheSynchrosDrawStartsEvenWithAnEmptyDeck) {
  Board board({.deck = 0});
  // The card is put straight onto the field, so the way it was summoned has to be stated.
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  board.Destroy(opponent, synchro).Forced(synchro).Resolve();
  EXPECT_EQ(board.Winner(), std::optional(opponent));
}

TEST(TG, TheSearchingSpellTakesTwoNamesThenRecyclesFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearching);
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  Card first = board.Place(me, LOCATION_DECK, kAlone);
  Card second = board.Place(me, LOCATION_DECK, kFollower);
  // The first choice is the discard paid as a cost, the second is the pair taken from the Deck.
  board.Activate(spell).Choose({discarded}).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  // One of its effects a turn, across copies.
  Card copy = board.Place(me, LOCATION_HAND, kSearching);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_DECK, kAlone);
  board.Place(me, LOCATION_DECK, kFollower);
  // The hand and Deck were just restocked with a card to discard and two different names, so only
  // the turn limit can refuse this copy.
  EXPECT_FALSE(board.CanActivate(copy));
  Card grave = board.Place(me, LOCATION_GRAVE, kSearching);
  board.Place(me, LOCATION_GRAVE, kTG);
  EXPECT_FALSE(board.CanActivate(grave));

  // A new board has an unused turn limit. Here the Deck offers two copies of one name, which do
  // not make the two different names the Spell needs.
  Board same;
  Card other = same.Place(me, LOCATION_HAND, kSearching);
  same.Place(me, LOCATION_HAND, Plain{});
  same.Place(me, LOCATION_DECK, kAlone);
  same.Place(me, LOCATION_DECK, kAlone);
  EXPECT_FALSE(same.CanActivate(other));
}

TEST(TG, TheSearchingSpellInTheGraveyardGoesToTheHandOnlyBesideAMachine) {
  for (bool machine : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kSearching);
    board.Place(me, LOCATION_MZONE, machine ? kTG : kTGWarrior);
    Card monster = board.Place(me, LOCATION_GRAVE, kReviver);
    board.Place(opponent, LOCATION_MZONE, kTG);  // the opponent's Machine does not count
    if (machine) {
      board.Activate(spell).Choose({monster}).Option(0).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
    } else {
      board.Activate(spell).Choose({monster}).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
    }
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  }
}

TEST(TG, TheDirectAttackerJoinsOnlyFaceupTGMonsters) {
  struct Row {
    Plain plain;
    Position position;
    bool present, offered;
  };
  // The first row is the allowed case. The others each spoil one thing: the TG monster is
  // face-down, the monster is not TG, or there is none.
  for (Row row : {Row{kTGWarrior, POS_FACEUP_ATTACK, true, true},
                  {kTGWarrior, POS_FACEDOWN_DEFENSE, true, false},
                  {Plain{}, POS_FACEUP_ATTACK, true, false},
                  {kTGWarrior, POS_FACEUP_ATTACK, false, false}}) {
    Board board;
    Card direct = board.Place(me, LOCATION_HAND, kDirect);
    if (row.present) board.Place(me, LOCATION_MZONE, row.plain, {.position = row.position});
    EXPECT_EQ(board.CanActivate(direct), row.offered);
  }
  Board board;
  board.Place(me, LOCATION_MZONE, kTGWarrior);
  Card first = board.Place(me, LOCATION_HAND, kDirect);
  Card second = board.Place(me, LOCATION_HAND, kDirect);
  board.Activate(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // The face-up TG monster is still there, so the second copy is refused by a limit shared between
  // copies.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(TG, TheDirectAttackerDestroysAfterATGMonsterDealsDamage) {
  Board board;
  Card direct = board.Place(me, LOCATION_MZONE, kDirect);
  Card other = board.Place(me, LOCATION_MZONE, kTGWarrior);
  Card blocker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});  // left to destroy
  // Attack without a target is a direct attack, made here although the opponent controls three
  // monsters. The 1300 damage it deals is what sets off the destruction.
  board.Attack(direct).Trigger(direct).Choose({victim}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1300);
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  // This attack by another TG monster also deals damage, and a 3000 ATK monster is still there to
  // destroy, so the limit is the only reason for silence.
  board.Attack(other, blocker).NeverOffering(direct).Resolve();  // once per turn
  EXPECT_TRUE(blocker.IsLocation(LOCATION_GRAVE));
}

// Its draw is declared as 1 card for its player: here the opponent.
TEST(TG, TheSynchrosDrawIsDeclaredAsOneCardForItsPlayer) {
  Board board;
  Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  board.Destroy(me, synchro)
      .Forced(synchro)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        // A failed ASSERT returns from the lambda only. It keeps the lines below from reading an
        // empty optional, while the script itself goes on to Resolve().
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->count, info->player, info->param),
                  std::tuple(1, PLAYER_1, std::int64_t{1}));
      })
      .Resolve();
}

// A Level 6 monster that a lasting effect makes Level 4 on the field is Special Summoned, and its
// own trigger of that summon banishes it as its cost before the follower is offered: it was a
// face-up Level 4 monster as it was summoned, so the follower still comes out.
TEST(TG, TheFollowerAnswersTheLevelThatTheSummonedMonsterHad) {
  Board board;
  Card follower = board.Place(me, LOCATION_HAND, kFollower);
  Card lowerer = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Effect lower = Effect::CreateEffect(lowerer);
  // The effect covers both players' Monster Zones and takes 2 from each Level, so the Level 6
  // monster counts as 4 while it is there. Anywhere else it is Level 6 again.
  lower.SetType(EFFECT_TYPE_FIELD)
      .SetCode(EFFECT_UPDATE_LEVEL)
      .SetRange(LOCATION_MZONE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetValue(-2);
  lowerer.RegisterEffect(lower);
  Card summoned = board.Place(me, LOCATION_GRAVE, {.level = 6});
  board.BanishesItselfOn(summoned, EVENT_SPSUMMON_SUCCESS);
  // The order matters: the summoned monster's own trigger pays by banishing it before the follower
  // is offered. Reading its Level at that moment would give 6 and wrongly refuse the follower.
  board.SummonByEffect(summoned).Trigger(summoned).Trigger(follower).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(follower.IsLocation(LOCATION_MZONE));
}

}  // namespace
