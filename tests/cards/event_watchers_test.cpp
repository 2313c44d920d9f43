/*
 * Plays short scripted duels to check monsters that react to events: damage, recovery, the end of
 * a chain, and cards being summoned or set. A test builds a Board, places the cards it needs, and
 * starts an action that yields a Play. Calls strung onto the Play script the answers in the order
 * the duel asks for them, such as which trigger is taken, which cards are chosen and what the
 * other player replies, and Resolve runs the action to its end. Results are then read from the
 * card handles and from Duel, so a check placed before Resolve would see the state too early.
 */
#include <algorithm>

#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kFragile = 11662742, kChainWatcher = 11685347, kStopper = 17243896;
constexpr Passcode kRecycler = 21672573, kLeader = 22174866, kLock = 22386234;
constexpr Passcode kCyberse = 23331400, kCyberseToken = 23331401, kDeckWatcher = 30525991;
// At Level 5 a Normal Summon or Set needs one Tribute, so a test that uses this monster also
// places one to give up.
const Plain kBig = {.level = 5};
const Plain kCyberseMonster = {.race = RACE_CYBERSE};

// The damage is dealt inside an effect carried out by one player against another, so it counts as
// effect damage and monsters on the field can answer it before Resolve returns.
void Damage(Board& board, Player by, Player whom, int amount) {
  board.Do(by, [whom, amount](const Call&) { Duel::Damage(whom, amount, REASON_EFFECT); })
      .Resolve();
}

// The player who gains the Life Points also performs the effect, so this helper cannot show a gain
// caused by the other player. It scripts no choices, so it suits gains that ask nothing of anyone.
void Recover(Board& board, Player whom, int amount) {
  board.Do(whom, [whom, amount](const Call&) { Duel::Recover(whom, amount, REASON_EFFECT); })
      .Resolve();
}

TEST(EventWatchers, TheFragileMonsterFallsWhenItsControllerTakesDamage) {
  Board board;
  Card fragile = board.Place(me, LOCATION_MZONE, kFragile);
  // Damage to the other player comes first, as the monster has to survive it for the later checks
  // to mean anything.
  Damage(board, me, opponent, 300);
  EXPECT_TRUE(fragile.IsOnField());
  // Losing to a 3000 attack would send the monster to the Graveyard anyway. The reason checked
  // below is what tells a fall by effect from a fall in battle.
  board.Attack(fragile, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  EXPECT_TRUE(fragile.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fragile.IsReason(REASON_EFFECT));

  // The first monster is gone, so effect damage gets a fresh board. The same 300 points that left
  // the monster alone when the opponent took them now bring it down.
  Board effect;
  Card other = effect.Place(me, LOCATION_MZONE, kFragile);
  Damage(effect, opponent, me, 300);
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(EventWatchers, TheFragileMonsterAnswersOnlyOnceInAChain) {
  Board board;
  Card fragile = board.Place(me, LOCATION_MZONE, kFragile);
  // Without this protection the monster would leave on its first answer, and a missing second one
  // would prove nothing about the limit.
  board.Affect(fragile, EFFECT_INDESTRUCTABLE_EFFECT, true);
  // Two separate damage events arise within one resolving effect, so each chain gives the monster
  // two occasions to answer.
  auto twice = [](const Call&) {
    Duel::Damage(me, 100, REASON_EFFECT);
    Duel::Damage(me, 100, REASON_EFFECT);
  };
  board.Do(opponent, twice).Resolve();
  board.Do(opponent, twice).Resolve();
  // The log is counted because the protected monster shows no other sign of having answered. Two
  // chains with two damage events each make four occasions; one answer per chain gives 2, while no
  // limit would give more and a limit per turn would give 1.
  auto activations = std::ranges::count_if(board.Log(), [](const std::string& line) {
    return line.find("activates effect 2 of 11662742") != std::string::npos;
  });
  EXPECT_EQ(activations, 2);
  EXPECT_TRUE(fragile.IsOnField());
}

TEST(EventWatchers, TheFragileMonsterCountsAsTwoTributesForALightFairy) {
  // Level 7 asks for two Tributes and the field holds one monster, so the summon is possible just
  // where that monster counts double. The second row breaks the attribute and the third the race,
  // which shows that both are needed.
  for (auto [plain, two] :
       {std::pair(Plain{.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY, .level = 7}, true),
        {Plain{.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY, .level = 7}, false},
        {Plain{.attribute = ATTRIBUTE_LIGHT, .level = 7}, false}}) {
    Board board;
    Card fragile = board.Place(me, LOCATION_MZONE, kFragile);
    Card big = board.Place(me, LOCATION_HAND, plain);
    EXPECT_EQ(board.CanSummon(big), two);
    if (two) {
      // A single chosen card pays the whole cost of two Tributes.
      board.Summon(big).Choose(fragile).Resolve();
      EXPECT_TRUE(big.IsTributeSummoned());
    }
  }
}

TEST(EventWatchers, TheChainWatcherHurtsAfterASpellOrTrapActivatedAfterTheFirstLink) {
  // trap_first says which card opens the chain, second whether the other card answers it, and
  // hurts whether the opponent loses Life Points when the chain ends.
  struct Case {
    const char* what;
    bool trap_first, second, hurts;
  };
  for (Case each : {Case{"a lone Trap", true, false, false},
                    {"a Trap answered by a monster", true, true, false},
                    {"a monster answered by a Trap", false, true, true}}) {
    SCOPED_TRACE(each.what);
    Board board;
    board.Place(me, LOCATION_MZONE, kChainWatcher);
    // The Trap belongs to the opponent and the monster to the watcher's controller, so the two can
    // answer each other in either order.
    Card trap = board.PlaceQuick(opponent);
    Card monster = board.PlaceQuick(me, TYPE_MONSTER);
    Card first = each.trap_first ? trap : monster;
    Card second = each.trap_first ? monster : trap;
    if (each.second) {
      board.Activate(first).Respond(second).Resolve();
    } else {
      board.Activate(first).Resolve();
    }
    // The loss is 500, from 8000 to 7500, and it comes just in the row where the Trap is link 2.
    // As link 1 the Trap costs nothing, even when a monster makes the chain longer.
    EXPECT_EQ(Duel::GetLP(opponent), each.hurts ? 7500 : 8000);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(EventWatchers, TheChainWatcherCountsOnlyTheChainThatIsEnding) {
  Board board;
  Card watcher = board.Place(opponent, LOCATION_MZONE, kChainWatcher);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER);
  Card trap = board.PlaceQuick(me);
  // The Trap is link 2 here, so this chain costs its player 500. The watcher is on the opponent's
  // side this time, which makes me the one who pays.
  board.Activate(board.PlaceQuick(me, TYPE_MONSTER)).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  // The Trap now opens the chain and a monster answers. If the Trap of the chain before were still
  // remembered, Life Points would fall again to 7000 instead of staying at 7500.
  board.Activate(board.PlaceQuick(me)).Respond(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(watcher.IsOnField());
}

// Returned to the hand by a chain's Trap, it misses that chain's end, and a later chain of one link
// that brings it back gives no damage. Brought back by the first link of the same chain, it stood
// in the Monster Zone as the Trap was activated and as the chain ended, and that chain hurts.
TEST(EventWatchers, TheChainWatcherCountsNoChainWhoseEndItMissed) {
  for (bool same_chain : {true, false}) {
    SCOPED_TRACE(same_chain ? "back in the same chain" : "back by a later chain of one link");
    Board board;
    Card watcher = board.Place(me, LOCATION_MZONE, kChainWatcher);
    // The location is tested when the effect resolves, not when it is activated. In the shared
    // chain the watcher is still on the field at activation and reaches the hand just before this
    // runs.
    Card caller = board.PlaceQuick(me, TYPE_MONSTER, {.operation = [watcher](const Call& call) {
                                     if (watcher.IsLocation(LOCATION_HAND)) {
                                       Duel::SpecialSummon(watcher, call.tp);
                                     }
                                   }});
    Card bounce = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [watcher](const Call&) {
                                     Duel::SendtoHand(watcher, REASON_EFFECT);
                                   }});
    // Links resolve from last to first: the Trap at link 2 returns the watcher to the hand, then
    // link 1 summons it again before the chain ends.
    if (same_chain) {
      board.Activate(caller).Respond(bounce).Resolve();
    } else {
      board.Activate(board.PlaceQuick(me, TYPE_MONSTER)).Respond(bounce).Resolve();
      // The second chain is worth testing only if the watcher really left, so a failure here stops
      // the test.
      ASSERT_TRUE(watcher.IsLocation(LOCATION_HAND));
      board.Activate(caller).Resolve();
    }
    EXPECT_TRUE(watcher.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(opponent), same_chain ? 7500 : 8000);
  }
}

TEST(EventWatchers, TheStopperTurnsTheOpponentsAttackersOncePerTurn) {
  Board board({.turn_player = opponent});
  Card stopper = board.Place(me, LOCATION_MZONE, kStopper, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_HAND);
  Card defender = board.Place(opponent, LOCATION_HAND);
  board
      .Do(opponent,
          [=](const Call&) {
            // Both steps are closed by one SpecialSummonComplete, so the two monsters arrive as a
            // single summon. One stands in Attack Position, which is enough for the stopper to be
            // offered beside one already in defense.
            Duel::SpecialSummonStep(attacker, opponent, {.position = POS_FACEUP_ATTACK});
            Duel::SpecialSummonStep(defender, opponent, {.position = POS_FACEUP_DEFENSE});
            Duel::SpecialSummonComplete();
          })
      .Trigger(stopper)
      .Resolve();
  EXPECT_TRUE(attacker.IsPosition(POS_FACEUP_DEFENSE));
  Card later = board.Place(opponent, LOCATION_HAND);
  // The stopper has been used this turn, so a second summon in Attack Position gets no offer and
  // the monster keeps its position.
  board.Summon(later).NeverOffering(stopper).Resolve();
  EXPECT_TRUE(later.IsAttackPos());
}

TEST(EventWatchers, TheStopperNeedsDefensePositionAndTheOpponentsSummon) {
  // The first row meets both conditions; each of the others breaks one of them, the stopper's own
  // position or the side that summons.
  for (auto [position, summoner, offered] : {std::tuple(POS_FACEUP_DEFENSE, opponent, true),
                                             {POS_FACEUP_ATTACK, opponent, false},
                                             {POS_FACEUP_DEFENSE, me, false}}) {
    Board board({.turn_player = summoner});
    Card stopper = board.Place(me, LOCATION_MZONE, kStopper, {.position = position});
    Card summoned = board.Place(summoner, LOCATION_HAND);
    if (offered) {
      // The monster is turned to Defense Position after the stopper's activation and before it
      // resolves. Its player can still turn it back to Attack Position afterwards, so the late
      // effect leaves no hold on it.
      board.Summon(summoned)
          .Trigger(stopper)
          .Meanwhile([&] { Duel::ChangePosition(summoned, POS_FACEUP_DEFENSE); })
          .Resolve();
      board.ChangePosition(summoner, summoned, POS_FACEUP_ATTACK).Resolve();
      EXPECT_TRUE(summoned.IsAttackPos());
    } else {
      board.Summon(summoned).NeverOffering(stopper).Resolve();
    }
  }
}

// An earlier link's cost banishes the summoned monster and Special Summons it back before the
// stopper's link is made: the monster on the field is a new card, not the one Normal Summoned, and
// the stopper has nothing to answer (the new summon, made amid the chain, is past answering).
TEST(EventWatchers, TheStopperPassesOverAMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card stopper = board.Place(me, LOCATION_MZONE, kStopper, {.position = POS_FACEUP_DEFENSE});
  Card summoned = board.Place(opponent, LOCATION_HAND);
  BanishesAndSummonsBackOn(board.Place(opponent, LOCATION_MZONE), EVENT_SUMMON_SUCCESS, summoned);
  board.Summon(summoned).NeverOffering(stopper).Resolve();
  // A monster left banished would say nothing about the stopper, so its return is made certain
  // before its position is read.
  ASSERT_TRUE(summoned.IsOnField());
  EXPECT_TRUE(summoned.IsAttackPos());
}

TEST(EventWatchers, TheRecyclerAnswersYourTributeSummonsAndSetsOfOthers) {
  for (bool set : {false, true}) {
    SCOPED_TRACE(set);
    Board board;
    Card recycler = board.Place(me, LOCATION_MZONE, kRecycler);
    Card tribute = board.Place(me, LOCATION_MZONE);
    Card big = board.Place(me, LOCATION_HAND, kBig);
    Card mine = board.Place(me, LOCATION_GRAVE);
    // My choice comes first, then the opponent is asked and picks from their own Graveyard. The
    // tribute is on offer beside the card placed there, because it reached the Graveyard before
    // the Recycler's trigger.
    Card theirs = board.Place(opponent, LOCATION_GRAVE);
    (set ? board.Set(big) : board.Summon(big))
        .Choose(tribute)
        .Trigger(recycler)
        .Offering({mine, tribute})
        .Choose(mine)
        .By(opponent)
        .Yes()
        .Choose(theirs)
        .Resolve();
    // Each returned card is looked for on top of its own player's Deck, so a card shuffled in or
    // put at the bottom would not pass.
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), mine);
    EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), theirs);
  }
}

// The Tribute Summon or Set is read as it was made: a monster that an earlier forced trigger's cost
// banished before the Recycler is offered still opens it.
TEST(EventWatchers, TheRecyclerAnswersATributeSummonOrSetWhoseMonsterHasMovedOn) {
  for (bool set : {false, true}) {
    SCOPED_TRACE(set);
    Board board;
    Card recycler = board.Place(me, LOCATION_MZONE, kRecycler);
    Card tribute = board.Place(me, LOCATION_MZONE);
    Card big = board.Place(me, LOCATION_HAND, kBig);
    // The trigger has to listen for the event of the play being tested, since a Set raises
    // EVENT_MSET and a face-up Normal Summon raises EVENT_SUMMON_SUCCESS.
    ForcedTrigger(board.Place(me, LOCATION_MZONE), LOCATION_MZONE,
                  set ? EVENT_MSET : EVENT_SUMMON_SUCCESS)
        .SetCost([big](const Call& call) {
          // A probe merely asks whether the cost can be paid. Moving the card then would change
          // the duel before the trigger is activated.
          if (!call.IsProbe()) Duel::Remove(big, POS_FACEUP, REASON_COST);
          return true;
        })
        .SetOperation([](const Call&) {})
        .Register();
    Card mine = board.Place(me, LOCATION_GRAVE);
    (set ? board.Set(big) : board.Summon(big))
        .Choose(tribute)
        .Trigger(recycler)
        .Choose(mine)
        .Resolve();
    EXPECT_TRUE(big.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), mine);
  }
}

TEST(EventWatchers, TheOpponentMayKeepTheirCardAndAFaceDownRecyclerReturnsNothing) {
  for (bool facedown : {false, true}) {
    Board board;
    Card recycler = board.Place(me, LOCATION_MZONE, kRecycler);
    Card tribute = board.Place(me, LOCATION_MZONE);
    Card mine = board.Place(me, LOCATION_GRAVE);
    Card theirs = board.Place(opponent, LOCATION_GRAVE);
    // The opponent answers No in both rounds, so their card stays whatever becomes of the
    // Recycler. The rounds differ in whether the Recycler is turned face-down between its
    // activation and its resolution.
    board.Summon(board.Place(me, LOCATION_HAND, kBig))
        .Choose(tribute)
        .Trigger(recycler)
        .Offering({mine, tribute})
        .Choose(mine)
        .By(opponent)
        .No()
        .Meanwhile([&] {
          if (facedown) Duel::ChangePosition(recycler, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(mine.IsLocation(LOCATION_DECK), !facedown);
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  }
}

// Its player's Graveyard must hold a card; the opponent's alone is not enough, and an opponent with
// none is not asked.
TEST(EventWatchers, TheRecyclerNeedsACardInItsPlayersGraveyard) {
  for (Player holder : {me, opponent}) {
    SCOPED_TRACE(holder == me ? "mine" : "theirs");
    Board board;
    Card recycler = board.Place(me, LOCATION_MZONE, kRecycler);
    Card tribute = board.Place(me, LOCATION_MZONE);
    // The Tribute would otherwise land in my Graveyard and give the Recycler a card to return,
    // which would spoil the round where the opponent alone holds one.
    board.Affect(tribute, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    Card held = board.Place(holder, LOCATION_GRAVE);
    Play play = board.Summon(board.Place(me, LOCATION_HAND, kBig)).Choose(tribute);
    if (holder == opponent) {
      play.NeverOffering(recycler).Resolve();
      continue;
    }
    // No reply from the opponent is scripted, since their Graveyard is empty in this round.
    play.Trigger(recycler).Resolve();
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), held);
  }
}

TEST(EventWatchers, TheRecyclerIgnoresPlainSummonsItsOwnAndTheOpponents) {
  enum Case { kItself, kNoTribute, kOpponents };
  for (Case each : {kItself, kNoTribute, kOpponents}) {
    SCOPED_TRACE(each);
    Player summoner = each == kOpponents ? opponent : me;
    Board board({.turn_player = summoner});
    // Both Graveyards hold a card, so a missing offer cannot be put down to having nothing to
    // return.
    board.Place(me, LOCATION_GRAVE);
    board.Place(opponent, LOCATION_GRAVE);
    // To be the monster that is Tribute Summoned, the Recycler starts in the hand; otherwise it
    // already watches from the field.
    Card recycler = each == kItself ? board.Place(me, LOCATION_HAND, kRecycler)
                                    : board.Place(me, LOCATION_MZONE, kRecycler);
    Card tribute = board.Place(summoner, LOCATION_MZONE);
    if (each == kNoTribute) {
      board.Summon(board.Place(me, LOCATION_HAND)).NeverOffering(recycler).Resolve();
    } else {
      Card big = each == kItself ? recycler : board.Place(summoner, LOCATION_HAND, kBig);
      board.Summon(big).Choose(tribute).NeverOffering(recycler).Resolve();
      EXPECT_TRUE(big.IsTributeSummoned());
    }
  }
}

TEST(EventWatchers, TheLeaderWeakensTheOpponentOnlyWhileAhead) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLeader);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  // At 8000 each nobody is ahead and the monster keeps its 1000 attack. A loss of 100 leaves 8000
  // against 7900, and the drop to 500 applies at once, with nothing activated.
  Damage(board, me, opponent, 100);
  EXPECT_EQ(theirs.GetAttack(), 500);
  EXPECT_EQ(theirs.GetDefense(), 500);
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(EventWatchers, TheLeaderReturnsASpellOrTrapOnItsControllersFirstGainOfTheTurn) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLeader);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card other = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // This monster and my own Trap are there to be passed over: the offer below holds just the
  // opponent's two Traps.
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  // A gain by the opponent returns nothing, and it does not use up the answer to my own gain that
  // follows.
  Recover(board, opponent, 500);
  EXPECT_TRUE(trap.IsOnField() && other.IsOnField());
  board.Do(me, [](const Call&) { Duel::Recover(me, 500, REASON_EFFECT); })
      .Offering({trap, other})
      .Choose(trap)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  // The second gain in the same turn leaves the remaining Trap in place, although it could still
  // be returned.
  Recover(board, me, 500);
  EXPECT_TRUE(other.IsOnField());
  board.EndTurn().Resolve();
  // A new turn has begun, so the answer is available again. One Trap is left and no choice has to
  // be scripted.
  Recover(board, me, 500);
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

TEST(EventWatchers, TheLockStopsSpecialSummonsAndFallsToTheNextNormalSummon) {
  Board board;
  Card lock = board.Place(me, LOCATION_HAND, kLock);
  board.Summon(lock).Resolve();
  EXPECT_TRUE(lock.IsOnField());
  for (Player player : {me, opponent}) {
    // The ban is asked about for both players, as the lock binds its own controller too.
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(player, board.Place(player, LOCATION_HAND)));
  }
  board.EndTurn().Resolve();
  // The turn has passed, so the opponent makes this summon. Once the lock has fallen, the ban is
  // checked again to show that it went with the card.
  board.Summon(board.Place(opponent, LOCATION_HAND)).Resolve();
  EXPECT_TRUE(lock.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(EventWatchers, TheCyberseMakesOneTokenATurnForYourOtherCyberseSummons) {
  Board board;
  Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only its player's zones count
  Card plain = board.Place(me, LOCATION_HAND);
  board.SummonByEffect(plain).NeverOffering(cyberse).Resolve();
  // This frees a zone. Had it stayed, the next Cyberse summon would fill the fifth zone, and the
  // missing offer could come from lack of room instead of the limit per turn.
  Duel::SendtoGrave(plain, REASON_RULE);
  board.Summon(board.Place(me, LOCATION_HAND, kCyberseMonster)).Trigger(cyberse).Resolve();
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kCyberseToken); }));
  ASSERT_EQ(tokens.size(), 1);
  EXPECT_TRUE(tokens.GetFirst().IsLevel(1) && tokens.GetFirst().IsAttack(0));
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kCyberseMonster))
      .NeverOffering(cyberse)
      .Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kCyberse);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kCyberseMonster))
      .NeverOffering(second)
      .Resolve();
}

TEST(EventWatchers, TheCyberseDeclaresItsTokenOfNoPlayerAndTheSummonOfItsPlayer) {
  // With the opponent as the user, a declaration for the user differs from PLAYER_0, so the two
  // can be told apart.
  Board board({.turn_player = opponent});
  Card cyberse = board.Place(opponent, LOCATION_MZONE, kCyberse);
  board.Summon(board.Place(opponent, LOCATION_HAND, kCyberseMonster))
      .Trigger(cyberse)
      .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, opponent); })
      .Resolve();
  // The three cards are the watcher, the summoned monster and the token.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 3);
}

TEST(EventWatchers, TheCyberseIgnoresItsOwnArrivalAndTheOpponentsCyberse) {
  Board board;
  Card cyberse = board.Place(me, LOCATION_HAND, kCyberse);
  Card beside = board.Place(me, LOCATION_HAND, kCyberseMonster);
  board
      .Do(me,
          [=](const Call&) {
            // The two arrive as one summon, so the watcher is itself among the monsters summoned.
            // Another Cyberse beside it does not earn an offer.
            Duel::SpecialSummonStep(cyberse, me);
            Duel::SpecialSummonStep(beside, me);
            Duel::SpecialSummonComplete();
          })
      .NeverOffering(cyberse)
      .Resolve();
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kCyberseMonster))
      .NeverOffering(cyberse)
      .Resolve();
  // The watcher, its companion and these two take four zones, and the next summon takes the fifth,
  // leaving no room for a token.
  board.Fill(me, LOCATION_MZONE, 2);
  board.Summon(board.Place(me, LOCATION_HAND, kCyberseMonster)).NeverOffering(cyberse).Resolve();
}

TEST(EventWatchers, TheCyberseTokenIsALightCyberseThatALockCanStop) {
  // Each lock refuses Special Summons of the cards its callback matches. The first two match the
  // token, by attribute or by race and level, and the effect is not offered; the third matches
  // another attribute and leaves it available.
  for (auto [lock, offered] :
       {std::pair<Callback, bool>([](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); },
                                  false),
        {[](Effect, Card c) { return c.IsRace(RACE_CYBERSE) && c.IsLevel(1); }, false},
        {[](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }, true}}) {
    Board board;
    Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(lock);
    Card summoned = board.Place(me, LOCATION_HAND, kCyberseMonster);
    if (offered) {
      // The monster is Normal Summoned, so the lock on Special Summons bears on the token and not
      // on the event that opens the effect.
      board.Summon(summoned).Trigger(cyberse).Resolve();
    } else {
      board.Summon(summoned).NeverOffering(cyberse).Resolve();
    }
  }
}

TEST(EventWatchers, TheDeckWatcherHurtsTheOpponentForEachSummonFromTheDeck) {
  Board board;
  board.Place(me, LOCATION_MZONE, kDeckWatcher);
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE, LOCATION_EXTRA}) {
    Plain plain = from == LOCATION_EXTRA ? Plain{.type = TYPE_FUSION} : Plain{};
    // Ignoring the revive limit lets the Fusion Monster come straight from the Extra Deck by an
    // effect, without a Fusion Summon first.
    board.SummonByEffect(board.Place(me, from, plain), {.ignore_revive_limit = true}).Resolve();
  }
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // The side that summons makes no difference: the opponent pays 500 for a summon of their own.
  board.SummonByEffect(board.Place(opponent, LOCATION_DECK)).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Two watchers stand on the field after this summon, yet Life Points fall by a single 500, from
  // 7500 to 7000.
  board.SummonByEffect(board.Place(me, LOCATION_DECK, kDeckWatcher)).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(EventWatchers, TheDeckWatcherThatLeftOrTurnedFaceDownHurtsNobody) {
  Board board;
  Card watcher = board.Place(me, LOCATION_MZONE, kDeckWatcher);
  // The summon from the Deck does open the effect; the watcher is turned face-down before that
  // resolves, so Life Points stay at 8000.
  board.SummonByEffect(board.Place(me, LOCATION_DECK))
      .Meanwhile([&] { Duel::ChangePosition(watcher, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

}  // namespace
