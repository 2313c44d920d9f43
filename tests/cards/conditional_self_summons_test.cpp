/*
 * Checks nine monsters that mostly summon themselves from the hand when some condition holds,
 * along with their other effects, by playing scripted turns on a simulated board. A test lays out
 * cards, asks whether an effect can be activated or scripts it together with the expected prompts,
 * and then reads locations, ATK, Level or Life Points. Where a limit per turn is tested, further
 * targets, costs or copies are usually left in place so that only the limit can explain the
 * refusal. Cards that leave or flip while an effect waits are covered by acting in the middle of a
 * chain.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLoner = 10474647, kHauntedZombie = 18078153, kSarcophagusFairy = 2333466,
                   kNormalBouncer = 23431858, kNormalAvenger = 24557335, kZeroCaller = 28968609,
                   kFieldLinker = 13090893, kReclaimer = 22916418, kUnderdog = 24514503;

// Tests have to ask for the Effect type through this helper, because a monster placed without a
// type counts as a Normal Monster here, and several of these cards tell the two apart.
Card Effectful(Board& board, Player player, Location location = LOCATION_MZONE,
               const Lying& lying = {}) {
  return board.Place(player, location, {.type = TYPE_EFFECT}, lying);
}

TEST(ConditionalSelfSummons, LonerSummonsItselfOnlyAsTheOneCardInTheHand) {
  for (bool other : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kLoner);
    if (other) board.Place(me, LOCATION_HAND);
    EXPECT_EQ(board.CanActivate(c), !other);
  }
}

TEST(ConditionalSelfSummons, LonerHas2500UntilTheEndOfTheOpponentsNextTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kLoner);
  board.Activate(c).Resolve();
  // This mark separates a summon by its own effect from one by another card, which brings no ATK
  // change.
  EXPECT_TRUE(c.IsSummonType(kOwnEffectSummon));
  EXPECT_EQ(c.GetAttack(), 2500);
  board.EndTurn().Resolve();
  // The opponent's turn is running now, and the value must last through it. It lapses with the
  // second turn end.
  EXPECT_EQ(c.GetAttack(), 2500);
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetAttack(), 1000);
}

TEST(ConditionalSelfSummons, LonerTurnedFaceDownBeforeItsAtkIsFixedKeepsItsAtk) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kLoner);
  // The ATK change is a separate, mandatory trigger after the summon. The monster is turned
  // face-down while that trigger waits on the chain, so it resolves without effect.
  board.Activate(c)
      .Forced(c)
      .Meanwhile([c] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again so that its ATK can be read: it shows the printed 1000 and not 2500.
  Duel::ChangePosition(c, POS_FACEUP_ATTACK);
  EXPECT_EQ(c.GetAttack(), 1000);
}

TEST(ConditionalSelfSummons, LonerAlreadyAt2500GetsNoFixedAtk) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kLoner);
  Card booster = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // With this bonus the monster arrives at 1000 + 1500 = 2500, the very value that its effect
  // would fix.
  MonstersEffect(booster, LOCATION_SZONE, EFFECT_UPDATE_ATTACK, Side::You)
      .SetValue(1500)
      .Register();
  board.Activate(c).Resolve();
  EXPECT_EQ(c.GetAttack(), 2500);
  // Taking the bonus away tells the two cases apart: a fixed ATK would still read 2500, while a
  // mere bonus falls back to 1000.
  Duel::SendtoGrave(booster, REASON_RULE);
  EXPECT_EQ(c.GetAttack(), 1000);
}

TEST(ConditionalSelfSummons, LonerSummonedByAnotherEffectKeepsItsAtk) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kLoner);
  board.SummonByEffect(c).Resolve();
  EXPECT_EQ(c.GetAttack(), 1000);
}

TEST(ConditionalSelfSummons, LonerTakesTheDamageItWouldDealAndThenChangesAtk) {
  // The rows surround the threshold. The damage is 1500, so 3501 leaves 2001 and the ATK becomes
  // 0, while 3500 leaves 2000 and it becomes 5000.
  for (auto [lp, atk] : {std::pair(8000, 0), {3501, 0}, {3500, 5000}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kLoner);
    // Summoned by its own effect, so that it attacks with 2500 against 1000 and deals 1500. That
    // damage goes to its own player, which is why the opponent's total stays at 8000.
    board.Activate(c).Resolve();
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // Set only after the summon, right before the battle whose damage is to cross the threshold.
    Duel::SetLP(me, lp);
    board.Attack(c, theirs).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_EQ(Duel::GetLP(me), lp - 1500);
    EXPECT_EQ(c.GetAttack(), atk);
  }
}

TEST(ConditionalSelfSummons, LonerAtZeroAtkStaysAtZeroWhateverTheLifePoints) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLoner);
  // Fixes the ATK at 0 before the battle. Attacking 500 DEF then costs its player 500, and the 500
  // left is low enough for the change to 5000 seen above, which must not happen.
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, 0);
  Duel::SetLP(me, 1000);
  Card theirs =
      board.Place(opponent, LOCATION_MZONE, {.defense = 500}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(c, theirs).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 500);
  EXPECT_EQ(c.GetAttack(), 0);
}

TEST(ConditionalSelfSummons, LonerTurnedFaceDownAfterTheDamageKeepsItsAtk) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLoner);
  Card theirs =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1500}, {.position = POS_FACEUP_DEFENSE});
  // An attack with 1000 into 1500 DEF costs its player 500. At 7500 Life Points the effect would
  // set the ATK to 0, but the monster is face-down by the time the effect resolves.
  board.Attack(c, theirs)
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  Duel::ChangePosition(c, POS_FACEUP_ATTACK);
  EXPECT_EQ(c.GetAttack(), 1000);
}

// Banished and returned while its link waits, it is a new card: its ATK stays as printed.
TEST(ConditionalSelfSummons, LonerPutBackAfterTheDamageKeepsItsAtk) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLoner);
  Duel::SetLP(me, 1000);
  Card theirs =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1500}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(c, theirs).Meanwhile([&] { BanishAndReturn(c); }).Resolve();
  // With 500 Life Points left, the waiting effect would have raised the ATK to 5000, so a reading
  // of 1000 shows that it missed the returned card.
  EXPECT_EQ(Duel::GetLP(me), 500);
  EXPECT_EQ(c.GetAttack(), 1000);
}

TEST(ConditionalSelfSummons, HauntedZombieRisesFromHandOrGraveyardOncePerTurnPerName) {
  Board board;
  Card in_hand = board.Place(me, LOCATION_HAND, kHauntedZombie);
  Card in_grave = board.Place(me, LOCATION_GRAVE, kHauntedZombie);
  Card trap = board.Place(me, LOCATION_SZONE, CARD_CALL_OF_THE_HAUNTED, {.position = POS_FACEDOWN});
  // The trap is on the field but still Set, which is not enough; turning it up is all that changes
  // before the next check.
  EXPECT_FALSE(board.CanActivate(in_grave, 0));
  Duel::ChangePosition(trap, POS_FACEUP);
  EXPECT_TRUE(board.CanActivate(in_hand));
  board.Activate(in_grave, 0).Resolve();
  EXPECT_TRUE(in_grave.IsLocation(LOCATION_MZONE));
  // The copy in the hand could be summoned a moment ago. The use from the Graveyard counts against
  // the same name, whichever place the other copy is in.
  EXPECT_FALSE(board.CanActivate(in_hand));
}

TEST(ConditionalSelfSummons, HauntedZombieNeedsTheTrapOnItsOwnField) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kHauntedZombie);
  // Face-up this time, but under the opponent's control, so the side is the only thing that is
  // wrong.
  board.Place(opponent, LOCATION_SZONE, CARD_CALL_OF_THE_HAUNTED, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(ConditionalSelfSummons, HauntedZombieSetsTheTrapFromTheGraveyardWhenSentThere) {
  for (bool accept : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kHauntedZombie);
    Card trap = board.Place(me, LOCATION_GRAVE, CARD_CALL_OF_THE_HAUNTED);
    Card watcher = board.PlaceTargetWatcher(opponent);
    // The script is stored so that either answer can be added to the same event.
    Play play = board.SendToGrave(me, c);
    if (accept) {
      play.Trigger(c).Respond(watcher).Resolve();
    } else {
      play.Decline(c).Resolve();
    }
    // All three parts are needed for the trap to count as Set by its player: the zone, the
    // face-down position and the controller.
    EXPECT_EQ(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown() && trap.IsControler(me), accept);
    EXPECT_EQ(Duel::GetLP(opponent), accept ? 8100 : 8000);  // it was targeted
  }
}

TEST(ConditionalSelfSummons, HauntedZombieSetsOncePerTurnPerNameEvenWhenSentMidway) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kHauntedZombie);
  Card second = board.Place(me, LOCATION_MZONE, kHauntedZombie);
  Card trap = board.Place(me, LOCATION_GRAVE, CARD_CALL_OF_THE_HAUNTED);
  // A second trap stays in the Graveyard, so the second monster would still have something to Set.
  board.Place(me, LOCATION_GRAVE, CARD_CALL_OF_THE_HAUNTED);
  Card after = board.Place(me, LOCATION_HAND);
  // Another card is moved after this one within the same effect, so being sent to the Graveyard is
  // not the last thing that happened. The trigger must still be offered.
  board.SendToGraveAmidEffect(me, first, after).Trigger(first).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
  board.SendToGrave(me, second).NeverOffering(second).Resolve();
}

TEST(ConditionalSelfSummons, SarcophagusFairyGainsForEveryBanishedCard) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kSarcophagusFairy);
  board.Place(me, LOCATION_SZONE, CARD_SHINING_SARCOPHAGUS, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED);
  board.Activate(c, 0).Resolve();
  // One card is banished on each side and both count: 2000 + 2 * 300.
  EXPECT_EQ(c.GetAttack(), 2000 + 600);
}

TEST(ConditionalSelfSummons, SarcophagusFairyNeedsAFaceUpSarcophagus) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kSarcophagusFairy);
  // Each of the two has one fault: mine is face-down, and the face-up one belongs to the
  // opponent's field.
  board.Place(me, LOCATION_SZONE, CARD_SHINING_SARCOPHAGUS, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_SZONE, CARD_SHINING_SARCOPHAGUS, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(ConditionalSelfSummons, SarcophagusFairyBanishesTheFieldAndCallsAStrongerCopy) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kSarcophagusFairy);
  Card copy = board.Place(me, LOCATION_DECK, kSarcophagusFairy);
  // This further copy remains in the Deck after the summon, so the last check does not fail for
  // want of a monster to call.
  board.Place(me, LOCATION_DECK, kSarcophagusFairy);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card fixed = board.Place(opponent, LOCATION_MZONE);
  // It cannot be banished, which tests that the effect destroys first and does not pass over cards
  // that it cannot banish.
  board.Affect(fixed, EFFECT_CANNOT_REMOVE);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // An odd total shows the rounding of the cost: half of 7999 is taken as 3999, which leaves 4000.
  Duel::SetLP(me, 7999);
  board.Activate(c, 1).Choose({copy}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 4000);
  EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(fixed.IsOnField());  // destroyed all the same
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  // The three other cards on the field, mine, fixed and trap, add one Level each to the printed 7.
  EXPECT_EQ(copy.GetLevel(), 7 + 3);
  EXPECT_FALSE(board.CanActivate(c, 1));
}

TEST(ConditionalSelfSummons, SarcophagusFairyThatLeftMeanwhileIsDestroyedWithTheRest) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kSarcophagusFairy);
  Card copy = board.Place(me, LOCATION_DECK, kSarcophagusFairy);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(c, 1)
      .Meanwhile([&] {
        // Leaving the field and coming back makes it a new card, so the effect no longer spares it
        // as its own monster.
        Duel::SendtoHand(c, REASON_EFFECT);
        Duel::SpecialSummon(c, me);
      })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  // Two cards count here, the opponent's monster and the returned one, which gives 7 + 2.
  EXPECT_EQ(copy.GetLevel(), 7 + 2);
}

TEST(ConditionalSelfSummons, SarcophagusFairyNeedsAQualifyingDeckMonster) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kSarcophagusFairy);
  board.Place(me, LOCATION_DECK, {.level = 7});  // lists nothing
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(c, 1));
}

TEST(ConditionalSelfSummons, NormalBouncerSummonsWhileNoFaceUpEffectMonsterIsYours) {
  for (auto [position, offered] :
       {std::pair(POS_FACEUP_ATTACK, false), {POS_FACEDOWN_DEFENSE, true}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNormalBouncer);
    // An Effect Monster on the other side is present in both rows and must not matter.
    Effectful(board, opponent);
    Effectful(board, me, LOCATION_MZONE, {.position = position});
    EXPECT_EQ(board.CanActivate(c, 0), offered);
  }
}

TEST(ConditionalSelfSummons, NoEffectMonsterSummonersSummonOncePerTurnPerName) {
  for (Passcode code : {kNormalBouncer, kNormalAvenger}) {
    Board board;
    Card first = board.Place(me, LOCATION_HAND, code);
    Card second = board.Place(me, LOCATION_HAND, code);
    board.Activate(first, 0).Resolve();
    // Face-up, the summoned monster would itself be an Effect Monster that blocks the second
    // summon. Face-down it does not, so the refusal must come from the limit on the name.
    Duel::ChangePosition(first, POS_FACEDOWN_DEFENSE);
    EXPECT_FALSE(board.CanActivate(second, 0));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanActivate(second, 0));
  }
}

TEST(ConditionalSelfSummons, NormalBouncerReturnsAnOpponentsCardFromTheGraveyardOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kNormalBouncer);
  Card other = board.Place(me, LOCATION_GRAVE, kNormalBouncer);
  Card normal = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // A face-up Effect Monster does not meet the requirement, which leaves the face-down Normal
  // Monster as the one card that can.
  Effectful(board, me);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // Another card to return is left over, so the other copy is refused for its name and not for
  // want of a target.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(c));  // the Normal monster is face-down
  Duel::ChangePosition(normal, POS_FACEUP_ATTACK);
  board.Activate(c).Choose({theirs}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(other));
}

TEST(ConditionalSelfSummons, NormalAvengerRevivesADestroyedNormalAndMayDestroy) {
  for (bool destroy : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNormalAvenger);
    Card normal = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.Fill(opponent, LOCATION_MZONE, 4);  // their zones do not matter
    // The watcher holds a reference to this counter, so the counter must outlive the scripted
    // play.
    int targeted = 0;
    DuelWatcher(normal, EVENT_BECOME_TARGET)
        .SetOperation([&targeted](const Call&) { ++targeted; })
        .RegisterFor(me);
    Play play = board.Destroy(opponent, normal).By(me).Trigger(c).Choose({normal});
    if (destroy) {
      play.Yes().Choose({theirs}).Resolve();
    } else {
      play.No().Resolve();
    }
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), destroy);
    // The count is 1 whether or not the destruction is accepted: the revival targets, and the card
    // to destroy is chosen without targeting.
    EXPECT_EQ(targeted, 1);
  }
}

TEST(ConditionalSelfSummons, NormalAvengerAnswersOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kNormalAvenger);
  Card normal = board.Place(me, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, normal).By(me).Trigger(first).Resolve();
  // Placed only after the first copy has answered. The effect also works from the Graveyard, so
  // the place is not what keeps this copy silent.
  Card second = board.Place(me, LOCATION_GRAVE, kNormalAvenger);
  board.Destroy(opponent, other).NeverOffering(second).Resolve();
}

TEST(ConditionalSelfSummons, NormalAvengerAnswersADestructionThatWasNotTheLastThingDone) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kNormalAvenger);
  Card normal = board.Place(me, LOCATION_MZONE);
  Card after = board.Place(opponent, LOCATION_HAND);
  // The destruction is followed by another step of the same effect, and the trigger must not be
  // lost because of that.
  board.DestroyAmidEffect(opponent, normal, after).By(me).Trigger(c).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
}

TEST(ConditionalSelfSummons, NormalAvengerAnswersOnlyAFaceUpNormalOfItsOwn) {
  struct Case {
    const char* name;
    Player owner;
    CardType type;
    Position position;
  };
  // Every row spoils one requirement, in turn the type, the position and the side, and leaves the
  // others fulfilled.
  for (Case row : {Case{"an Effect monster", me, TYPE_EFFECT, POS_FACEUP_ATTACK},
                   Case{"a face-down one", me, TYPE_NORMAL, POS_FACEDOWN_DEFENSE},
                   Case{"the opponent's", opponent, TYPE_NORMAL, POS_FACEUP_ATTACK}}) {
    SCOPED_TRACE(row.name);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNormalAvenger);
    Card monster =
        board.Place(row.owner, LOCATION_MZONE, {.type = row.type}, {.position = row.position});
    board.Destroy(me, monster).NeverOffering(c).Resolve();
  }
}

TEST(ConditionalSelfSummons, NormalAvengerDestroyedWithTheNormalDoesNotAnswer) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kNormalAvenger);
  Card normal = board.Place(me, LOCATION_MZONE);
  // Both are destroyed at the same moment, so the Avenger was still on the field then and not in
  // the hand or the Graveyard, from where it answers.
  board.Destroy(opponent, Group(std::vector{c, normal})).NeverOffering(c).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
}

TEST(ConditionalSelfSummons, NormalAvengerRevivesOneThatWasBanishedFromTheGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kNormalAvenger);
  Card normal = board.Place(me, LOCATION_MZONE);
  board
      .Do(opponent,
          [normal](const Call&) { Duel::Destroy(normal, REASON_EFFECT, LOCATION_REMOVED); })
      .By(me)
      .Trigger(c)
      .Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
}

Group XyzRanks(Board& board, std::initializer_list<int> ranks) {
  Group xyz;
  for (int rank : ranks) {
    // For an Xyz Monster the level field holds the Rank. The group keeps the order of the list, on
    // which the tests that pick by index rely.
    xyz.AddCard(board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT, .level = rank}));
  }
  return xyz;
}

TEST(ConditionalSelfSummons, ZeroCallerSummonsBesideAMonsterWithZeroAtkOrDef) {
  for (auto [attack, defense, offered] :
       {std::tuple(0, 1000, true), {1000, 0, true}, {100, 100, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kZeroCaller);
    // A zero on the opponent's side is present in every row. The last row shows that it does not
    // help.
    board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Place(me, LOCATION_MZONE, {.attack = attack, .defense = defense});
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(ConditionalSelfSummons, ZeroCallerRevealsThreeRanksToDestroyItselfAndATarget) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kZeroCaller);
  Group xyz = XyzRanks(board, {3, 3, 4, 5});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card copy = board.Place(me, LOCATION_MZONE, kZeroCaller);
  board.Place(opponent, LOCATION_MZONE);  // a target left for the copy
  // After one Rank 3 monster is picked, its twin is out, so the two picked freely can only be
  // those of Rank 4 and 5.
  board.Activate(c, 1).Choose({xyz.GetFirst()}).ChooseAny(2).Choose({theirs}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(copy, 1));  // once a turn by name
}

TEST(ConditionalSelfSummons, ZeroCallerCannotRevealTwoOfOneRank) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kZeroCaller);
  // Three monsters but only two different Ranks, so no set of three exists and the activation is
  // refused before any choice.
  XyzRanks(board, {3, 3, 4});
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(c, 1));
}

// The large pool: a full Extra Deck of fifteen Xyz monsters, only one of them of Rank 6.
TEST(ConditionalSelfSummons, ZeroCallerFindsTheThirdRankInAFullExtraDeck) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kZeroCaller);
  Group xyz = XyzRanks(board, {4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Index 0 is of Rank 4, index 7 of Rank 5 and index 14 of Rank 6. Once the first two are taken,
  // the offer must shrink to the one monster that completes the set.
  board.Activate(c, 1)
      .Choose({xyz[0], xyz[7]})
      .Offering({xyz[14]})
      .Choose({xyz[14]})
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(board.WasShown(xyz[14], opponent));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
}

TEST(ConditionalSelfSummons, ZeroCallerDestroysNothingWhenEitherCardLeft) {
  for (bool target_left : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kZeroCaller);
    Group xyz = XyzRanks(board, {3, 4, 5});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // Both directions are tried: the target leaves, or the monster itself does. The card that
    // stays must survive either way, since the effect destroys both or neither.
    Card leaving = target_left ? theirs : c;
    Card staying = target_left ? c : theirs;
    board.Activate(c, 1)
        .Choose(xyz)
        .Choose({theirs})
        .Meanwhile([&] { Duel::SendtoHand(leaving, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(staying.IsLocation(LOCATION_MZONE));
  }
}

TEST(ConditionalSelfSummons, ZeroCallerDetachesAndMaySummonAZeroMonster) {
  for (bool summon : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kZeroCaller);
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
    board.Attach(xyz);
    // The two rounds also vary where the monster lies, and the prompt must appear for the hand and
    // the Graveyard alike. The cards below are near misses: one in the wrong place, one without a
    // zero.
    Card zero = board.Place(me, summon ? LOCATION_HAND : LOCATION_GRAVE, {.defense = 0});
    board.Place(me, LOCATION_DECK, {.defense = 0});  // not from the Deck
    board.Place(me, LOCATION_GRAVE, {.attack = 100, .defense = 100});
    Play play = board.Activate(c);
    if (summon) {
      play.Yes().Resolve();
    } else {
      play.No().Resolve();
    }
    // The material is detached even when the summon is declined.
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    EXPECT_EQ(zero.IsLocation(LOCATION_MZONE), summon);
  }
}

TEST(ConditionalSelfSummons, ZeroCallerDetachesOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kZeroCaller);
  Card second = board.Place(me, LOCATION_GRAVE, kZeroCaller);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  board.Attach(xyz);
  board.Attach(xyz);
  // Two materials are attached and one is spent, so the second copy could still pay and is held
  // back only by its name.
  board.Activate(first).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(ConditionalSelfSummons, ZeroCallerNeedsAMaterialToDetach) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kZeroCaller);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  // The only material belongs to the opponent's monster, which cannot pay for my effect.
  board.Attach(theirs);
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(ConditionalSelfSummons, FieldLinkerSummonsWhileAFieldSpellIsOnEitherField) {
  for (Position position : {POS_FACEUP, POS_FACEDOWN}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kFieldLinker);
    // The Field Spell lies on the opponent's side in both rounds, so only its position decides.
    board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
                {.position = position});
    EXPECT_EQ(board.CanActivate(c), position == POS_FACEUP);
  }
}

TEST(ConditionalSelfSummons, FieldLinkerAndReclaimerSummonOncePerTurnPerName) {
  for (Passcode code : {kFieldLinker, kReclaimer}) {
    Board board;
    Card first = board.Place(me, LOCATION_HAND, code);
    Card second = board.Place(me, LOCATION_HAND, code);
    board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    board.Place(opponent, LOCATION_MZONE, {}, {.owner = me});
    // Of the two, only the second monster needs its summoning effect picked by index; the other
    // has a single one to activate in the hand.
    board.Activate(first, Which(code == kReclaimer ? 0 : Which::kOnly)).Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(second, Which(code == kReclaimer ? 0 : Which::kOnly)));
  }
}

TEST(ConditionalSelfSummons, FieldLinkerBanishesWithALinkMonsterToDestroyOncePerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kFieldLinker);
  Card other = board.Place(me, LOCATION_GRAVE, kFieldLinker);
  Card link = board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  // This second Link Monster and the opponent's monster below give the other copy a cost and a
  // target, so its refusal comes from the name.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(c).Choose({link}).Choose({theirs}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(other));
}

TEST(ConditionalSelfSummons, FieldLinkerNeedsALinkMonsterAndAnOpponentsCard) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kFieldLinker);
  // The first board lacks the cost: my monster is no Link Monster, and the opponent's Link Monster
  // cannot be used.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  EXPECT_FALSE(board.CanActivate(c));

  // The second board has the Link Monster but lacks a target, since the only other card is my own
  // Spell.
  Board empty;
  Card linker = empty.Place(me, LOCATION_GRAVE, kFieldLinker);
  empty.Place(me, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  empty.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  EXPECT_FALSE(empty.CanActivate(linker));
}

TEST(ConditionalSelfSummons, ReclaimerSummonsWhileTheOpponentHoldsACardItsPlayerOwns) {
  for (auto [owner, position, offered] : {std::tuple(me, POS_FACEUP_ATTACK, true),
                                          {opponent, POS_FACEUP_ATTACK, false},
                                          {me, POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kReclaimer);
    board.Place(opponent, LOCATION_MZONE, {}, {.position = position, .owner = owner});
    board.Place(me, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(ConditionalSelfSummons, ReclaimerCannotBeTributedNorDestroyedByBattle) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kReclaimer);
  EXPECT_FALSE(c.IsReleasable());
  EXPECT_FALSE(c.IsReleasableByEffect());
  Card big = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // It attacks a monster with 3000 ATK, a battle it would normally not survive.
  board.Attack(c, big).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(ConditionalSelfSummons, ReclaimerGoesToTheDeckBottomAndMayTakeBackACard) {
  for (bool take : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kReclaimer);
    Card mine = board.Place(opponent, LOCATION_MZONE, {}, {.owner = me});
    Card kept = board.Place(me, LOCATION_MZONE);  // also mine, face-up: I choose between them
    board.Activate(c).Resolve();
    // The return is a trigger that comes up as the turn ends, in the same turn in which the
    // monster was summoned.
    Play play = board.EndTurn().Trigger(c);
    if (take) {
      play.Yes().Choose({mine}).Resolve();
    } else {
      play.No().Resolve();
    }
    EXPECT_TRUE(c.IsLocation(LOCATION_DECK));
    EXPECT_EQ(c.GetSequence(), 0);  // the bottom
    // Declining affects only the card taken back; the move to the bottom of the Deck happens in
    // both rounds.
    EXPECT_EQ(mine.IsLocation(LOCATION_HAND), take);
    EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  }
}

TEST(ConditionalSelfSummons, ReclaimerThatLeftTheFieldMeanwhileStaysWhereItWent) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kReclaimer);
  board.Place(opponent, LOCATION_MZONE, {}, {.owner = me});
  board.Activate(c).Resolve();
  board.EndTurn().Trigger(c).Meanwhile([c] { Duel::SendtoHand(c, REASON_EFFECT); }).Resolve();
  // The waiting trigger must not reach into the hand and put the card on the bottom of the Deck.
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
}

TEST(ConditionalSelfSummons, ReclaimerLeavesOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kReclaimer);
  Card second = board.Place(me, LOCATION_HAND, kReclaimer);
  // Summoned by another effect, so the return at the end of the turn does not depend on how the
  // monster arrived.
  board.SummonByEffect(first).Resolve();
  board.SummonByEffect(second).Resolve();
  board.EndTurn().Trigger(first).No().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(ConditionalSelfSummons, ReclaimerStaysThroughTheEndPhaseOfALaterTurn) {
  Board board;
  // Placed on the field without being summoned, it has no summon this turn for its trigger to
  // follow.
  Card c = board.Place(me, LOCATION_MZONE, kReclaimer);
  board.EndTurn().NeverOffering(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(ConditionalSelfSummons, UnderdogNeedsTheOpponentTwoMonstersAhead) {
  for (auto [theirs, offered] : {std::pair(3, true), {2, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kUnderdog);
    board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    board.Fill(opponent, LOCATION_MZONE, theirs, {}, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(ConditionalSelfSummons, UnderdogSummonsOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kUnderdog);
  Card second = board.Place(me, LOCATION_HAND, kUnderdog);
  // With four monsters the opponent still leads by three after the first summon, so the condition
  // holds for the second copy and only its name stops it.
  board.Fill(opponent, LOCATION_MZONE, 4);
  board.Activate(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(ConditionalSelfSummons, UnderdogNegatesAnOpponentsEffectMonsterAndSurvivesEffects) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kUnderdog);
  Card theirs = Effectful(board, opponent);
  board.Place(opponent, LOCATION_MZONE);  // not an Effect monster
  Effectful(board, me);                   // mine
  // No choice is scripted, because of the monsters placed above only one is a legal target.
  board.Activate(c, 1).Resolve();
  EXPECT_TRUE(theirs.IsDisabled());
  Effectful(board, opponent);  // a target left for a copy
  EXPECT_FALSE(board.CanActivate(c, 1));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kUnderdog), 1));  // by name
  // The effect is the opponent's, and the monster stays on the field.
  board.Destroy(opponent, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));

  // A target turned face-down before it resolves is not negated once flipped.
  Board hidden;
  Card second = hidden.Place(me, LOCATION_MZONE, kUnderdog);
  Card set = Effectful(hidden, opponent);
  // The target is legal when chosen and turns face-down before the effect resolves. The negation
  // must be dropped then, and not lie in wait until the monster is flipped.
  hidden.Activate(second, 1)
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  hidden.ChangePosition(opponent, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(set.IsDisabled());
}

}  // namespace
