/*
 * Plays short duels on a test board and checks what lasting cards do over the turns that follow:
 * costs due in each Standby Phase, countdowns, changes of position, limits on the field and rules
 * for a player. A test lays cards down with Place or Fill, then builds a play with Activate,
 * Attack or EndTurn, chains the scripted answers and responses onto it, and runs it with Resolve.
 * The board and the Duel functions act on the same duel, so a direct Duel call between two plays
 * changes what the next play meets. Without a turn_player the duel starts in my turn.
 */
#include "board.h"

namespace {

// Lays a card face-up without activating it. Its lasting effects apply at once, but whatever its
// activation would have started, such as a countdown, does not exist.
constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Lying kFacedownDefense = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kSet = {.position = POS_FACEDOWN};

// Handed to RespondWhen as a condition, so that the response waits for the Standby Phase that an
// EndTurn play passes through.
bool InStandby() { return Duel::IsPhase(PHASE_STANDBY); }

// From my Main Phase 1 to my next one, through the opponent's turn.
void ToMyNextTurn(Board& board) {
  // Needs to be called in my turn: the first play ends it and the second ends the opponent's.
  // Called in the opponent's turn, it would stop in theirs.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
}

// Summons as part of an effect carried out by the given player, and judges by where the card is
// afterwards, so a refused summon gives false. A card that already lay in a Monster Zone would
// give true as well. The position may combine several, which leaves a face-down way open when a
// face-up one is forbidden.
bool TrySummon(Board& board, Player player, Card card, Position position = POS_FACEUP) {
  board
      .Do(player,
          [=](const Call& call) { Duel::SpecialSummon(card, call.tp, {.position = position}); })
      .Resolve();
  return card.IsLocation(LOCATION_MZONE);
}

// ---- Upkeep

TEST(UpkeepAndEnforcers, AnAttackerOfTheOpponentsKeepsHalfItsAttack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, 22359980);
  // An odd ATK shows the rounding: half of 2001 is 1000.5, which becomes 1001.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2001});
  // Never attacks, so its full 1800 shows that the halving follows the declared attack and not
  // mere presence on the field.
  Card idle = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Activate(trap).Resolve();
  board.Attack(attacker).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 1001);
  EXPECT_EQ(idle.GetAttack(), 1800);
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1001);
  // Ending the opponent's turn leads into my Standby Phase, where Yes pays 2000: 8000 - 1001 -
  // 2000 leaves 4999.
  board.EndTurn().By(me).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1001 - 2000);
  EXPECT_TRUE(trap.IsOnField());
  // The halving does not end with the turn of the attack.
  EXPECT_EQ(attacker.GetAttack(), 1001);
  // Turned face-down, it loses the flag and is covered no more.
  Duel::ChangePosition(attacker, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(attacker, POS_FACEUP_ATTACK);
  EXPECT_EQ(attacker.GetAttack(), 2001);
}

// A monster that one copy took in, and that another took in again in a later life, is halved by
// the second alone, even once the first may act again, and no longer once the second has gone.
TEST(UpkeepAndEnforcers, ACopyHalvesOnlyTheLifeOfTheAttackerThatItTookIn) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, 22359980, kFaceup);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Allows a second attack in the same turn, which the attack after the change of position needs.
  board.Affect(attacker, EFFECT_EXTRA_ATTACK).SetValue(1);
  // The halved attacker meets 1000 DEF with 1000 ATK, so neither monster is destroyed and both are
  // there for the second attack.
  Card wall = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 1000},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(attacker, wall).Resolve();
  ASSERT_EQ(attacker.GetAttack(), 1000);
  // Turning the attacker face-down and up again drops what the first copy had noted about it.
  Duel::ChangePosition(attacker, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(attacker, POS_FACEUP_ATTACK);
  // The first copy is negated before the second attack, so that only the second copy can take the
  // attacker in this time.
  Effect negation = board.Affect(first, EFFECT_DISABLE);
  Card second = board.Place(me, LOCATION_SZONE, 22359980, kFaceup);
  board.Attack(attacker, wall).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 1000);
  // The first copy works again from here. If it still held the attacker from before, that would
  // show as a further halving below 1000.
  negation.Reset();
  EXPECT_EQ(attacker.GetAttack(), 1000);
  // With the second copy gone the full 2000 returns, although the first is still face-up and
  // active: it has no claim on this life of the attacker.
  board.Destroy(me, second).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 2000);
}

TEST(UpkeepAndEnforcers, AnAttackBeforeTheTrapWasFaceupIsNotCovered) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, 22359980);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The attack runs to its end while the Trap is still Set. The move to Main Phase 2 then keeps
  // the activation in the same turn, so only the order of attack and activation can matter.
  board.Attack(attacker).Resolve();
  board.ToMainPhase2().Resolve();
  board.Activate(trap).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 2000);
}

TEST(UpkeepAndEnforcers, AnAttackDuringWhichTheTrapIsActivatedIsCovered) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, 22359980);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The Trap is activated in answer to the attack itself, so the attacker of the battle under way
  // is taken in as the Trap resolves.
  board.Attack(attacker).By(me).Respond(trap).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 1000);
  // My own attackers are not covered.
  board.EndTurn().By(me).Yes().Resolve();
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Attack(mine, attacker).Resolve();
  EXPECT_EQ(mine.GetAttack(), 2000);
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
}

// The attacker banished and put back while the Trap's activation waits is a new card that declared
// no attack, though the battle's records still name it: it keeps its whole ATK. Turned face-down
// and back it is still the attacker, and is halved.
TEST(UpkeepAndEnforcers, AnAttackerThatLeftTheBattleBeforeTheActivationResolvedIsNotCovered) {
  for (auto [way, attack] :
       {std::pair(Disturbance::kPutBack, 2000), {Disturbance::kTurnedAndBack, 1000}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, 22359980);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The Trap is activated once the duel has an attacker. Meanwhile then disturbs that attacker
    // while the activation waits, before it resolves.
    board.Attack(attacker)
        .By(me)
        .RespondWhen([] { return bool(Duel::GetAttacker()); }, trap)
        .Meanwhile([&] { Undergo(attacker, way); })
        .Resolve();
    EXPECT_EQ(attacker.GetAttack(), attack);
  }
}

TEST(UpkeepAndEnforcers, AnUnpaidUpkeepDestroysTheCard) {
  // The outcome is given apart from the answer, because a willing player with nothing to pay with
  // still loses the card.
  struct Case {
    Passcode code;
    bool with_monster;
    bool pay;
    bool kept;
  };
  // In the last case pay is true but there is no monster to give up, so the card goes without a
  // question.
  for (const Case& test : {Case{22359980, true, true, true}, Case{22359980, true, false, false},
                           Case{296499, true, true, true}, Case{296499, true, false, false},
                           Case{296499, false, true, false}}) {
    SCOPED_TRACE(testing::Message() << test.code << " " << test.pay);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_SZONE, test.code, kFaceup);
    // An empty Card stands for the missing monster, and the check on the monster at the end is
    // skipped for it.
    Card monster = test.with_monster ? board.Place(me, LOCATION_MZONE) : Card();
    // This has to be tested before the answer: with nothing to Tribute no question comes, so no
    // Yes or No may be scripted.
    if (!test.with_monster) {
      board.EndTurn().Resolve();
    } else if (!test.pay) {
      board.EndTurn().By(me).No().Resolve();
    } else if (test.code == 296499) {
      // This upkeep is paid with a monster, so Yes is followed by the choice of which one.
      board.EndTurn().By(me).Yes().Choose({monster}).Resolve();
    } else {
      board.EndTurn().By(me).Yes().Resolve();
    }
    EXPECT_EQ(card.IsOnField(), test.kept);
    // A card lost to its unpaid upkeep carries the reason REASON_COST, unlike the countdown cards
    // below, which go by REASON_RULE.
    EXPECT_EQ(card.IsReason(REASON_COST), !test.kept);
    bool paid = test.kept && test.pay;
    // Only 22359980 takes Life Points, 8000 - 2000 = 6000. The other card leaves them at 8000
    // whether or not it is paid for.
    EXPECT_EQ(Duel::GetLP(me), paid && test.code == 22359980 ? 6000 : 8000);
    if (test.code == 296499 && test.with_monster) {
      // The monster is in the Graveyard exactly when the upkeep was paid: a refusal costs the card
      // and spares the monster.
      EXPECT_EQ(monster.IsLocation(LOCATION_GRAVE), paid);
    }
  }
}

TEST(UpkeepAndEnforcers, TooFewLifePointsDestroyWithoutAQuestion) {
  // The two sides of the limit. With 1999 nothing can be paid and nothing is asked; with exactly
  // 2000 the question still comes, though paying would leave 0, and here it is refused.
  for (int lp : {1999, 2000}) {
    SCOPED_TRACE(lp);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, 22359980, kFaceup);
    Duel::SetLP(me, lp);
    // The play is kept in a variable so that the refusal is added only for the case in which the
    // question comes.
    Play play = board.EndTurn();
    (lp < 2000 ? play : play.By(me).No()).Resolve();
    EXPECT_FALSE(trap.IsOnField());
    // Neither way are Life Points taken: a cost that cannot be paid in full is not paid in part.
    EXPECT_EQ(Duel::GetLP(me), lp);
  }
}

TEST(UpkeepAndEnforcers, OnlyMonstersOfExactlyTheDeclaredTypeCannotAttack) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 296499);
  // The type is declared as part of the activation, and the prompt for it goes to the activating
  // player alone.
  board.Activate(spell).Announce(RACE_INSECT).Resolve();
  EXPECT_TRUE(board.WasHinted(HINT_SELECTMSG, HINTMSG_RACE, me));
  EXPECT_FALSE(board.WasHinted(HINT_SELECTMSG, HINTMSG_RACE, opponent));
  Card insect = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT});
  // Holds the declared type along with another. It is not exactly an Insect, so it may attack.
  Card mixed = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT | RACE_BEAST});
  EXPECT_FALSE(board.CanAttack(insect));
  EXPECT_TRUE(board.CanAttack(mixed));
  // Hands the turn over so that an opponent's monster could attack at all. The ban covers both
  // sides of the field.
  board.EndTurn().Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_INSECT});
  EXPECT_FALSE(board.CanAttack(theirs));
}

// ---- Countdowns

TEST(UpkeepAndEnforcers, NoCardLeavesEitherDeckForTheHandOrTheField) {
  for (Player player : BOTH_PLAYERS) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 1149109);
    board.Activate(trap).Resolve();
    Card searched = board.Place(player, LOCATION_DECK);
    Card summoned = board.Place(player, LOCATION_DECK);
    // The counterpart to the two Deck cards: a summon from the hand still works, so the refusal
    // below comes from the Deck and not from a ban on summoning.
    Card drawn = board.Place(player, LOCATION_HAND);
    board.SendToHand(player, searched).Resolve();
    EXPECT_TRUE(searched.IsLocation(LOCATION_DECK));
    EXPECT_FALSE(TrySummon(board, player, summoned));
    EXPECT_TRUE(TrySummon(board, player, drawn));
  }
}

TEST(UpkeepAndEnforcers, ACountdownEndsInTheSecondOwnStandbyPhase) {
  for (Passcode code : {1149109, 12923641}) {
    SCOPED_TRACE(code);
    // Activated in the opponent's turn, the card meets my Standby Phase after the first and the
    // third EndTurn. The second leads into the opponent's turn and leaves the counter alone.
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, code);
    board.Activate(trap).Resolve();
    EXPECT_EQ(trap.GetTurnCounter(), 0);
    board.EndTurn().Resolve();
    EXPECT_EQ(trap.GetTurnCounter(), 1);
    board.EndTurn().Resolve();
    EXPECT_TRUE(trap.IsOnField());
    // The second count destroys the card in the same Standby Phase, so it does not see my Main
    // Phase of that turn.
    board.EndTurn().Resolve();
    EXPECT_FALSE(trap.IsOnField());
    EXPECT_TRUE(trap.IsReason(REASON_RULE));
  }
}

// Only the Standby Phases of mine after the activation count: one in which it is activated does
// not.
TEST(UpkeepAndEnforcers, ACountdownLeavesOutTheStandbyPhaseOfItsActivation) {
  struct Case {
    int activated_in;  // the turn: odd ones are mine
    bool in_standby;
    int destroyed_in;
  };
  for (Passcode code : {1149109, 12923641}) {
    // Activated in turn 5, during the Standby Phase or after it, the card counts turns 7 and 9.
    // Activated in the Standby Phase of turn 4, the opponent's, it counts my turns 5 and 7.
    for (auto [activated_in, in_standby, destroyed_in] :
         {Case{5, true, 9}, {5, false, 9}, {4, true, 7}}) {
      SCOPED_TRACE(testing::Message() << code << " " << activated_in << " " << in_standby);
      Board board;
      Card trap = board.Place(me, LOCATION_SZONE, code);
      while (Duel::GetTurnCount() < activated_in - 1) board.EndTurn().Resolve();
      // The board stands in the turn before the activation. For a Standby Phase the Trap has to
      // answer within the EndTurn play, since once that play has resolved the phase is over.
      if (in_standby) {
        board.EndTurn().RespondWhen(InStandby, trap).Resolve();
      } else {
        board.EndTurn().Resolve();
        board.Activate(trap).Resolve();
      }
      // Stops here if the activation did not take place, as the checks below would then say
      // nothing about the countdown.
      ASSERT_TRUE(trap.IsOnField() && trap.IsFaceup());
      // Looks at the card in each turn on the way, so an end that comes too early fails as well as
      // one that comes too late.
      while (Duel::GetTurnCount() < destroyed_in) {
        EXPECT_TRUE(trap.IsOnField()) << Duel::GetTurnCount();
        board.EndTurn().Resolve();
      }
      EXPECT_FALSE(trap.IsOnField());
      EXPECT_TRUE(trap.IsReason(REASON_RULE));
    }
  }
}

TEST(UpkeepAndEnforcers, APlacedCardHasNoCountdown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 1149109, kFaceup);
  // Two of my Standby Phases pass, which would end a countdown begun by an activation.
  ToMyNextTurn(board);
  ToMyNextTurn(board);
  EXPECT_TRUE(trap.IsOnField());
}

TEST(UpkeepAndEnforcers, TheOpponentsMonstersAreSetAndStaySo) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 12923641);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  // Inspect looks at what the activation declared while it still waits to resolve, so theirs is
  // still face-up at that moment.
  board.Activate(trap)
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_POSITION);
        // Leaves the lambda when nothing was declared, before the empty optional is read.
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(theirs));
        EXPECT_EQ(info->count, 1);
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->param, POS_FACEDOWN_DEFENSE);
      })
      .Resolve();
  EXPECT_TRUE(theirs.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(mine.IsPosition(POS_FACEUP_ATTACK));
  // My own monster, which was not Set, is also free to change its position.
  EXPECT_TRUE(board.CanReposition(mine));
  board.EndTurn().Resolve();
  Card later = board.Place(opponent, LOCATION_HAND);
  board.Summon(later).Resolve();
  EXPECT_FALSE(board.CanReposition(theirs));
  EXPECT_FALSE(board.CanReposition(later));
}

TEST(UpkeepAndEnforcers, NothingIsSetWhenTheTrapIsGoneFirst) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 12923641);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The Trap is destroyed after its activation and before it resolves. It has to be on the field
  // still for its effect to set anything.
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(theirs.IsPosition(POS_FACEUP_ATTACK));
}

TEST(UpkeepAndEnforcers, TheBanishedCardComesBackInTheSecondStandbyPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 11961740);
  Card wanted = board.Place(me, LOCATION_DECK);
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_REMOVE, 1, me, LOCATION_DECK); })
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED) && wanted.IsFacedown());
  EXPECT_TRUE(spell.IsOnField());
  // The activation was in my turn, so its Standby Phase is already over and the next one of mine
  // is the first to count.
  ToMyNextTurn(board);
  EXPECT_EQ(spell.GetTurnCounter(), 1);
  EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
  ToMyNextTurn(board);
  // The second count does both at once: the Spell leaves the field and the banished card goes to
  // the hand.
  EXPECT_FALSE(spell.IsOnField());
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(UpkeepAndEnforcers, TheBanishedCardReturnsOnlyIfBothStayed) {
  for (bool card_leaves : {true, false}) {
    SCOPED_TRACE(card_leaves);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 11961740);
    Card wanted = board.Place(me, LOCATION_DECK);
    board.Activate(spell).Choose({wanted}).Resolve();
    if (card_leaves) {
      // The Spell goes to the hand, and its countdown ends with its stay on the field.
      Duel::SendtoHand(spell, REASON_EFFECT);
    } else {
      // The card ends face-down and banished just as before, but it has been in the Deck in
      // between, so the Spell no longer knows it as the card it banished.
      Duel::SendtoDeck(wanted, SEQ_DECKSHUFFLE, REASON_EFFECT);
      Duel::Remove(wanted, POS_FACEDOWN, REASON_EFFECT);
    }
    ToMyNextTurn(board);
    ToMyNextTurn(board);
    EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
  }
}

// Back in the Deck and banished again by a second copy, the card is that copy's to return alone.
TEST(UpkeepAndEnforcers, TheBanishedCardBanishedAgainByAnotherCopyReturnsOnlyWithIt) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 11961740);
  Card second = board.Place(me, LOCATION_HAND, 11961740);
  Card wanted = board.Place(me, LOCATION_DECK);
  board.Activate(first).Choose({wanted}).Resolve();
  ToMyNextTurn(board);
  // Puts the card back so that the second copy can banish the very same one.
  Duel::SendtoDeck(wanted, SEQ_DECKSHUFFLE, REASON_EFFECT);
  board.Activate(second).Choose({wanted}).Resolve();
  // This is the second count of the first copy and the first count of the second. The first copy
  // leaves, but the card now belongs to the later banishment and stays.
  ToMyNextTurn(board);
  EXPECT_FALSE(first.IsOnField());
  EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
  // The second copy reaches its own second count one turn of mine later and brings the card back.
  ToMyNextTurn(board);
  EXPECT_FALSE(second.IsOnField());
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

// The countdown ends as the Spell is turned face-down: turned before it resolves, it banishes all
// the same but starts none; turned once it has resolved, its countdown is over. Flipped face-up
// again, it stays, and so does the banished card.
TEST(UpkeepAndEnforcers, TurnedFaceDownTheSpellCountsDownNoMore) {
  for (bool before_it_resolves : {true, false}) {
    SCOPED_TRACE(before_it_resolves);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 11961740);
    Card wanted = board.Place(me, LOCATION_DECK);
    // The play is held back unresolved, so that the turning face-down can be slipped in for one of
    // the two cases.
    Play play = board.Activate(spell);
    if (before_it_resolves) {
      (void)play.Meanwhile([&] { Duel::ChangePosition(spell, POS_FACEDOWN); });
    }
    play.Choose({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
    if (!before_it_resolves) board.ChangePosition(opponent, spell, POS_FACEDOWN).Resolve();
    board.ChangePosition(me, spell, POS_FACEUP).Resolve();
    ToMyNextTurn(board);
    ToMyNextTurn(board);
    // Two of my Standby Phases have passed since, so a countdown still running would have removed
    // the Spell and returned the card.
    EXPECT_TRUE(spell.IsOnField());
    EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
  }
}

TEST(UpkeepAndEnforcers, NothingIsBanishedOnceTheSpellHasLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 11961740);
  Card wanted = board.Place(me, LOCATION_DECK);
  board.Activate(spell).Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(UpkeepAndEnforcers, WithNothingToBanishTheSpellCannotBeActivated) {
  // The Decks start empty, as the usual filler cards would be something to banish.
  Board board({.deck = 0});
  board.Place(opponent, LOCATION_DECK);  // the opponent's Deck is not the player's
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 11961740)));
}

// ---- Positions

TEST(UpkeepAndEnforcers, EveryPositionTurnsAndThenStaysForTheTurn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, 12470447);
  Card attack = board.Place(me, LOCATION_MZONE);
  Card defense = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  Card set = board.Place(opponent, LOCATION_MZONE, {}, kFacedownDefense);
  // The play starts in the opponent's turn and runs into my Standby Phase, where the Spell is
  // activated.
  board.EndTurn().By(me).RespondWhen(InStandby, spell).Resolve();
  EXPECT_TRUE(attack.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(defense.IsPosition(POS_FACEUP_ATTACK));
  // A Set monster also ends in face-up Attack Position, like one that was in face-up Defense
  // Position.
  EXPECT_TRUE(set.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_FALSE(board.CanReposition(attack));
  // The freeze is over in the next turn. That turn is the opponent's, so one of their monsters is
  // asked.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanReposition(defense));
}

// The freeze is my effect: a monster laid after it that is unaffected by the opponent's card
// effects is still frozen, and one unaffected by mine is not.
TEST(UpkeepAndEnforcers, TheFreezeIsTheActivatingPlayersOwnEffect) {
  for (Player unaffected_by : {opponent, me}) {
    SCOPED_TRACE(unaffected_by == me ? "unaffected by mine" : "unaffected by the opponent's");
    Board board({.turn_player = opponent});
    Card spell = board.Place(me, LOCATION_SZONE, 12470447);
    // Gives the Spell something to turn, as the monster under test arrives only after it has
    // resolved.
    board.Place(opponent, LOCATION_MZONE);
    board.EndTurn().By(me).RespondWhen(InStandby, spell).Resolve();
    Card laid = board.Place(me, LOCATION_MZONE);
    // The filter looks at the player who owns the arriving effect. The freeze is mine, so only a
    // monster unaffected by my effects escapes it.
    board.Affect(laid, EFFECT_IMMUNE_EFFECT, [unaffected_by](Effect, Effect te) {
      return te.GetOwnerPlayer() == unaffected_by;
    });
    EXPECT_EQ(board.CanReposition(laid), unaffected_by == me);
  }
}

TEST(UpkeepAndEnforcers, TheSpellIsOnlyForTheStandbyPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 12470447);
  // With a monster there to turn, the phase is the only thing that stands in the way.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(UpkeepAndEnforcers, AnOpponentsMonsterAloneIsEnoughToTurn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, 12470447);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.EndTurn().By(me).RespondWhen(InStandby, spell).Resolve();
  EXPECT_TRUE(theirs.IsPosition(POS_FACEUP_DEFENSE));
}

// ---- Enforcers

TEST(UpkeepAndEnforcers, FiveCardsOnTheFieldAtMost) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 20644748);
  board.Activate(spell).Resolve();
  // The Spell, three monsters and the Field Spell make five cards, so no Spell & Trap Zone counts
  // as free although several are empty.
  board.Fill(me, LOCATION_MZONE, 3);
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 0);
  // Each side has its own five: two cards here leave room for three monsters, and two monsters
  // more leave room for one Spell or Trap.
  board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_MZONE), 3);
  board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_SZONE), 1);
}

TEST(UpkeepAndEnforcers, OnlyWithFiveCardsOrFewerOnEachSide) {
  for (Player crowded : BOTH_PLAYERS) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 20644748);
    // Five cards do not prevent the activation, even when they are mine and the Spell itself
    // becomes the sixth. Only a sixth card already there does.
    board.Fill(crowded, LOCATION_MZONE, 5);
    EXPECT_TRUE(board.CanActivate(spell));
    board.Place(crowded, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

TEST(UpkeepAndEnforcers, AFieldSpellOrPendulumCannotMakeASixth) {
  Board board;
  board.Place(me, LOCATION_SZONE, 20644748, kFaceup);
  board.Fill(me, LOCATION_MZONE, 4);
  Card field = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_FIELD});
  // A plain card has no effect of its own. Without a registered activation CanActivate would be
  // false for the wrong reason.
  Activation(field).Register();
  EXPECT_FALSE(board.CanActivate(field));
  EXPECT_FALSE(board.CanSet(field));
  Card pendulum = board.Place(me, LOCATION_HAND, {.type = TYPE_PENDULUM | TYPE_EFFECT, .scale = 1});
  Pendulum::AddProcedure(pendulum);
  EXPECT_FALSE(board.CanActivate(pendulum));
  Card other = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_FIELD});
  Activation(other).Register();
  Card held = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Fill(opponent, LOCATION_MZONE, 4);
  // Hands the turn to the opponent, who then has the Field Spell and four monsters: five cards.
  board.EndTurn().Resolve();
  // The new Field Spell takes the place of the one already there, so the count stays at five.
  EXPECT_TRUE(board.CanActivate(other));
  Card pendulum_of_theirs =
      board.Place(opponent, LOCATION_HAND, {.type = TYPE_PENDULUM | TYPE_EFFECT, .scale = 1});
  Pendulum::AddProcedure(pendulum_of_theirs);
  // A Pendulum Card replaces nothing and would be the sixth.
  EXPECT_FALSE(board.CanActivate(pendulum_of_theirs));
  // Without the old Field Spell four cards remain, and the Pendulum Card may become the fifth.
  Duel::SendtoGrave(held, REASON_EFFECT);
  EXPECT_TRUE(board.CanActivate(pendulum_of_theirs));
  // Back to five cards, now with no Field Spell to replace, so even setting one would make six.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanSet(other));
}

TEST(UpkeepAndEnforcers, TheSurplusIsSentByEachPlayerOfTheirChoice) {
  Board board;
  board.Place(me, LOCATION_SZONE, 20644748, kFaceup);
  Group mine = board.Fill(me, LOCATION_MZONE, 4);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 5);
  Card sixth = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Settle lets the limit act without any play. Only the opponent has six cards, so only they
  // choose, and they may choose an older card and keep the latest.
  board.Settle().By(opponent).Choose({theirs.GetFirst()}).Resolve();
  EXPECT_TRUE(theirs.GetFirst().IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(sixth.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_ONFIELD), 5);
}

TEST(UpkeepAndEnforcers, OneFaceupMonsterOfEachTypeCanBeSummoned) {
  Board board;
  board.Place(me, LOCATION_SZONE, 24207889, kFaceup);
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  // Sharing one type is enough: the Warrior half clashes with my face-up Warrior, whatever the
  // other half is.
  Card warrior = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR | RACE_BEAST});
  Card beast = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  EXPECT_FALSE(board.CanSummon(warrior));
  EXPECT_TRUE(board.CanSummon(beast));
  EXPECT_FALSE(TrySummon(board, me, warrior));
  // Offered a face-down position as well, the summon goes through and the monster comes face-down,
  // where its type does not count.
  EXPECT_TRUE(TrySummon(board, me, warrior, POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(warrior.IsFacedown());
  Card flip = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR}, kFacedownDefense);
  EXPECT_FALSE(board.CanReposition(flip));
  // The opponent has no Warrior yet, but a Beast.
  Card theirs = board.Place(opponent, LOCATION_HAND, {.race = RACE_WARRIOR});
  // Types are counted for each player apart, so my face-up Warrior does not hinder theirs.
  EXPECT_TRUE(TrySummon(board, opponent, theirs));
  EXPECT_TRUE(theirs.IsFaceup());
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_BEAST});
  Card second = board.Place(opponent, LOCATION_HAND, {.race = RACE_BEAST});
  EXPECT_TRUE(TrySummon(board, opponent, second, POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(second.IsFacedown());
}

TEST(UpkeepAndEnforcers, TheOpponentCannotNormalOrFlipSummonIntoASharedTypeEither) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, 24207889, kFaceup);
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_WARRIOR});
  Card warrior = board.Place(opponent, LOCATION_HAND, {.race = RACE_WARRIOR});
  Card beast = board.Place(opponent, LOCATION_HAND, {.race = RACE_BEAST});
  Card flip = board.Place(opponent, LOCATION_MZONE, {.race = RACE_WARRIOR}, kFacedownDefense);
  EXPECT_FALSE(board.CanSummon(warrior));
  EXPECT_TRUE(board.CanSummon(beast));
  EXPECT_FALSE(board.CanReposition(flip));
}

// The monster itself, face-up, shares its type with a face-up monster of its controller's.
TEST(UpkeepAndEnforcers, NoFaceupMonsterChangesItsOwnPositionForACost) {
  for (Player player : BOTH_PLAYERS) {
    SCOPED_TRACE(player.Index());
    Board board({.turn_player = player});
    Card trap = board.Place(me, LOCATION_SZONE, 24207889, kFaceup);
    Card monster = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT});
    // The cost would put the monster itself into another face-up position, and it is itself a
    // face-up monster of its type, so the cost cannot be paid.
    Ignition(monster, LOCATION_MZONE)
        .SetCost(Cost::SelfChangePosition(POS_FACEUP_DEFENSE))
        .Register();
    Card other = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_BEAST});
    // Has no such cost, which shows that the Trap stops the change of position and not effects as
    // such.
    Ignition(other, LOCATION_MZONE).Register();
    EXPECT_FALSE(board.CanActivate(monster));
    EXPECT_TRUE(board.CanActivate(other));
    // Once the Trap is gone the same cost can be paid, so nothing else had blocked it.
    Duel::Destroy(trap, REASON_EFFECT);
    EXPECT_TRUE(board.CanActivate(monster));
  }
}

TEST(UpkeepAndEnforcers, TheNewerOfOneTypeIsSentAndTheChosenOfSeveralKept) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 24207889);
  Card older = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  Group pair = board.Fill(opponent, LOCATION_MZONE, 2, {.race = RACE_BEAST});
  // Both Beasts were there before the Trap, so their controller picks, and the card picked here is
  // the one sent.
  board.Activate(trap).By(opponent).Choose({pair.GetFirst()}).Resolve();
  EXPECT_TRUE(pair.GetFirst().IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(pair.GetFirst().IsReason(REASON_RULE));
  // The card goes by the action of its own controller, although the Trap is mine.
  EXPECT_EQ(pair.GetFirst().GetReasonPlayer(), opponent);
  EXPECT_TRUE(pair[1].IsOnField());
  // Comes after the Trap already enforces one Warrior. No choice is scripted, since the later
  // arrival is the one to go.
  Card newer = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  board.Settle().Resolve();
  EXPECT_TRUE(newer.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(newer.GetReasonPlayer(), me);
  EXPECT_TRUE(older.IsOnField());
}

TEST(UpkeepAndEnforcers, WithNoCopyLeftNothingIsEnforced) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 24207889, kFaceup);
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  Duel::Destroy(trap, REASON_EFFECT);
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  // Gives the rule its chance to act, so that the second Warrior stays because the Trap is gone
  // and not because nothing was checked.
  board.Settle().Resolve();
  EXPECT_TRUE(second.IsOnField());
}

// ---- Player rules

TEST(UpkeepAndEnforcers, FiveOtherCardsAreDiscardedForTwoAndEachDrawIsTwo) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 17052477);
  Group hand = board.Fill(me, LOCATION_HAND, 4);
  // The Spell does not count itself: four other cards are too few, and the fifth makes it
  // possible.
  EXPECT_FALSE(board.CanActivate(spell));
  hand.Merge(board.Fill(me, LOCATION_HAND, 1));
  board.Activate(spell).Resolve();
  // Five discarded cards and no sixth: the Spell stays out of the Graveyard. Two cards are then
  // drawn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 5);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  board.EndTurn().Resolve();
  // The opponent still draws one card, while my next draw takes the hand from 2 to 4.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 4);
}

TEST(UpkeepAndEnforcers, OnlyTheOpponentsHandLimitIsFive) {
  for (Player controller : BOTH_PLAYERS) {
    Board board({.turn_player = controller.Opponent()});
    board.Place(controller, LOCATION_SZONE, 26022485, kFaceup);
    board.Fill(controller.Opponent(), LOCATION_HAND, 7);
    // With 7 cards the usual limit of 6 would cost one card; here two go.
    board.EndTurn().ChooseAny(2).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(controller.Opponent(), LOCATION_HAND), 5);
    // The controller has drawn for the turn, so five more make 6. That is within the usual limit,
    // and nothing has to be discarded.
    board.Fill(controller, LOCATION_HAND, 5);  // and the card drawn
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(controller, LOCATION_HAND), 6);
  }
}

// A Counter Trap of the player's, Set and ready.
Card CounterTrap(Board& board, Player player) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER}, kSet);
  // Gives the plain card an activation, so that it can be activated or chained.
  Activation(trap).Register();
  return trap;
}

TEST(UpkeepAndEnforcers, EachResolvedCounterTrapGivesAToken) {
  Board board;
  board.Place(me, LOCATION_SZONE, 16946849, kFaceup);
  Card normal = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  Activation(normal).Register();
  Card mine = CounterTrap(board, me), theirs = CounterTrap(board, opponent);
  // The Normal Trap is answered by the opponent's Counter Trap and that one by mine. Both Counter
  // Traps resolve, so there are two Tokens, and both are mine whoever used the Trap.
  board.Activate(normal).By(opponent).Respond(theirs).By(me).Respond(mine).Resolve();
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(16946850); }));
  ASSERT_EQ(tokens.size(), 2u);
  Card token = tokens.GetFirst();
  EXPECT_TRUE(token.IsFaceup() && token.IsLevel(1) && token.IsRace(RACE_FAIRY) &&
              token.IsAttribute(ATTRIBUTE_LIGHT) && token.GetAttack() == 300 &&
              token.GetDefense() == 300);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
  // The Normal Trap gave none; nor does a Counter Trap when no zone is free.
  board.Fill(me, LOCATION_MZONE, 3);
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  Activation(other).Register();
  board.Activate(other).Respond(CounterTrap(board, me)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
}

TEST(UpkeepAndEnforcers, TheTokensPermissionIsAskedForItsOwnProperties) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 16946849, kFaceup);
  // Forbids the summon of whatever does not match all five properties. The Token appears only if
  // the question is put with its own Attribute, Type, Level, ATK and DEF.
  PlayerEffect(spell, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card m) {
        return !(m.IsAttribute(ATTRIBUTE_LIGHT) && m.IsRace(RACE_FAIRY) && m.IsLevel(1) &&
                 m.GetAttack() == 300 && m.GetDefense() == 300);
      })
      .Register();
  board.Activate(CounterTrap(board, me)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(UpkeepAndEnforcers, TheNamedMonsterMayComeFromHandOrDeck) {
  for (bool yes : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 30241314);
    Card named = board.Place(me, LOCATION_DECK, 54493213);
    board.Place(me, LOCATION_DECK, {.code = 0});
    if (yes) {
      board.Activate(trap).Yes().Resolve();
    } else {
      board.Activate(trap).No().Resolve();
    }
    // The summon is a choice: refused, the monster stays in the Deck, and the Trap remains on the
    // field either way.
    EXPECT_EQ(named.IsLocation(LOCATION_MZONE), yes);
    EXPECT_TRUE(trap.IsOnField());
  }
}

TEST(UpkeepAndEnforcers, WithNoFreeZoneNothingIsAsked) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 30241314);
  Card named = board.Place(me, LOCATION_DECK, 54493213);
  // All Monster Zones are taken, so the named monster could not be placed and no answer is
  // scripted.
  board.Fill(me, LOCATION_MZONE, 5);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(named.IsLocation(LOCATION_DECK));
}

TEST(UpkeepAndEnforcers, CardsBoundForEitherGraveyardAreBanished) {
  Board board;
  board.Place(me, LOCATION_SZONE, 30241314, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card discarded = board.Place(opponent, LOCATION_HAND);
  Card field = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  // Covers cards of both owners that are destroyed from the field, one of them face-down. The
  // discard from the hand follows as a play of its own.
  board.Destroy(opponent, Group(std::vector<Card>{mine, set, field})).Resolve();
  board
      .Do(opponent,
          [=](const Call&) { Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  for (Card card : {mine, set, field, discarded}) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
}

}  // namespace
