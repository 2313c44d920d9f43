/*
 * Drives the three beasts, the Creator, the Sphere and the Phoenix through scripted duels and
 * checks their summoning, their triggers and how they leave the field. A Play lists in order what
 * the players are offered and how they answer: Trigger, Forced and Decline stand for an offered
 * effect, NeverOffering for one that must not come up, and Resolve runs the list to its end. The
 * Life Point figures rest on a start of 8000. A Card handle follows a card between zones, even
 * where the duel treats it as a new card.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kObelisk = CARD_OBELISK, kRa = CARD_RA, kSlifer = CARD_SLIFER,
                   kCreator = 10000040, kSphere = 10000080, kPhoenix = 10000090;
// Handed to Affect as an effect code on the player; no card with this passcode is placed.
constexpr Passcode kRebornRule = 41044418;

TEST(DivineBeasts, EachBeastNeedsExactlyThreeTributes) {
  for (Passcode code : {kObelisk, kRa, kSlifer, kSphere}) {
    SCOPED_TRACE(code);
    Board board;
    Card beast = board.Place(me, LOCATION_HAND, code);
    Group row = board.Fill(me, LOCATION_MZONE, 2);
    EXPECT_FALSE(board.CanSummon(beast) || board.CanSet(beast));
    row.AddCard(board.Place(me, LOCATION_MZONE));
    // With a fourth monster on the field the tributes are a real choice, and the three cards
    // counted in the Graveyard show that this one was left alone.
    board.Place(me, LOCATION_MZONE);
    EXPECT_TRUE(board.CanSet(beast));
    if (code == kRa) {
      board.Summon(beast).Choose(row).Decline(beast).Resolve();
    } else {
      board.Summon(beast).Choose(row).Resolve();
    }
    EXPECT_TRUE(beast.IsOnField());
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);
  }
}

TEST(DivineBeasts, NothingAnswersTheNormalSummonButRasOwnTrigger) {
  for (Passcode code : {kObelisk, kSlifer, kRa}) {
    SCOPED_TRACE(code);
    Board board;
    Card beast = board.Place(me, LOCATION_HAND, code);
    Card trap = board.PlaceQuick(opponent);
    Group row = board.Fill(me, LOCATION_MZONE, 3);
    if (code == kRa) {  // once its chain has ended, the trap may be used again
      board.Summon(beast).Choose(row).Trigger(beast).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 100);
    } else {
      board.Summon(beast).Choose(row).NeverOffering(trap).Resolve();
    }
    EXPECT_TRUE(beast.IsHasEffect(EFFECT_CANNOT_DISABLE_SUMMON));
  }
}

TEST(DivineBeasts, ASpecialSummonedBeastLeavesAtTheEndPhase) {
  for (Passcode code : {kObelisk, kSlifer}) {
    for (SummonType summoned : {SUMMON_TYPE_SPECIAL, SUMMON_TYPE_TRIBUTE}) {
      // It is the opponent's turn, so the beast must leave in whichever End Phase comes first, not
      // only in its controller's own.
      Board board({.turn_player = opponent});
      Card beast = board.Place(me, LOCATION_MZONE, code, {.summoned = summoned});
      if (summoned == SUMMON_TYPE_SPECIAL) {
        board.EndTurn().Forced(beast).Resolve();
        EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE)) << code;
      } else {
        board.EndTurn().Resolve();
        EXPECT_TRUE(beast.IsOnField()) << code;
      }
    }
  }
}

TEST(DivineBeasts, ObeliskCannotBeTargetedEvenByItsController) {
  Board board;
  Card obelisk = board.Place(me, LOCATION_MZONE, kObelisk);
  Card ra = board.Place(me, LOCATION_MZONE, kRa);
  board.Activate(ra, 1).Choose(ra).Resolve();  // Obelisk is never offered: Ra is the only target
  EXPECT_TRUE(ra.IsLocation(LOCATION_GRAVE) && obelisk.IsOnField());
}

TEST(DivineBeasts, ObeliskTributesTwoToDestroyEveryOpposingMonster) {
  Board board;
  Card obelisk = board.Place(me, LOCATION_MZONE, kObelisk);
  Group row = board.Fill(me, LOCATION_MZONE, 4);
  // Four tributes are at hand, but with no opposing monster there is nothing to destroy, so the
  // effect cannot be activated.
  EXPECT_FALSE(board.CanActivate(obelisk));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Activate(obelisk).Choose({row[0], row[1]}).Resolve();
  for (Card card : theirs) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  Card another = board.Place(opponent, LOCATION_MZONE);
  // The second use in the same turn takes the other two monsters: the effect has a price but no
  // limit per turn.
  board.Activate(obelisk).Choose({row[2], row[3]}).Resolve();
  EXPECT_TRUE(another.IsLocation(LOCATION_GRAVE));
  // A fresh monster gives Obelisk something to attack, so the refusal comes from having used the
  // effect this turn.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanAttack(obelisk));
}

TEST(DivineBeasts, ObeliskThatAttackedCannotDestroy) {
  Board board;
  Card obelisk = board.Place(me, LOCATION_MZONE, kObelisk);
  board.Fill(me, LOCATION_MZONE, 2);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // This monster and my two tributes outlast the battle, so the cost and a victim are both there
  // and only the earlier attack stands in the way.
  board.Place(opponent, LOCATION_MZONE);
  board.Attack(obelisk, foe).Resolve();
  // Back in a Main Phase, where the test above activates the effect, the refusal cannot be put
  // down to the phase.
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(obelisk));
}

TEST(DivineBeasts, RaComesBackOnlyByItsOneSummonUnderTheRule) {
  struct Case {
    bool rule;
    SummonType type;
    bool summoned;
  };
  // The first case has both the rule and the marked summon type; the second drops the rule, the
  // third the mark, and either loss keeps Ra in the Graveyard.
  for (Case test : {Case{true, SUMMON_TYPE_SPECIAL + SUMMON_WITH_MONSTER_REBORN, true},
                    {false, SUMMON_TYPE_SPECIAL + SUMMON_WITH_MONSTER_REBORN, false},
                    {true, SUMMON_TYPE_SPECIAL, false}}) {
    Board board;
    Card ra = board.Place(me, LOCATION_GRAVE, kRa);
    if (test.rule) board.Affect(me, kRebornRule);
    // The revive limit is waived, so a refusal comes from Ra's own condition and not from its
    // never having been properly summoned.
    board.SummonByEffect(ra, {.type = test.type, .ignore_revive_limit = true}).Resolve();
    EXPECT_EQ(ra.IsOnField(), test.summoned) << test.rule << test.type;
  }
}

TEST(DivineBeasts, RaTurnsAllButOneHundredLifePointsIntoAttackAndDefense) {
  Board board;
  Card ra = board.Place(me, LOCATION_HAND, kRa);
  // Since C++17 Summon(ra) is evaluated before the argument of Choose, so it is called while the
  // tributes are not yet placed: the summon must still be pending when Fill runs.
  board.Summon(ra).Choose(board.Fill(me, LOCATION_MZONE, 3)).Trigger(ra).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 100);
  // 8000 - 100 = 7900 is what was paid.
  EXPECT_EQ(ra.GetAttack(), 7900);
  EXPECT_EQ(ra.GetDefense(), 7900);
}

TEST(DivineBeasts, RaTurnedFaceDownGainsNothing) {
  Board board;
  Card ra = board.Place(me, LOCATION_HAND, kRa);
  board.Summon(ra)
      .Choose(board.Fill(me, LOCATION_MZONE, 3))
      .Trigger(ra)
      .Meanwhile([&] { Duel::ChangePosition(ra, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The Life Points are the cost, gone at activation, so they stay at 100 though the effect then
  // finds Ra face-down. Ra is turned up again so that the attack read is that of a face-up
  // monster.
  Duel::ChangePosition(ra, POS_FACEUP_ATTACK);
  EXPECT_EQ(Duel::GetLP(me), 100);
  EXPECT_EQ(ra.GetAttack(), 0);
}

TEST(DivineBeasts, RaOffersNothingAtOneHundredLifePointsAndMayDecline) {
  for (int lp : {100, 8000}) {
    Board board;
    Duel::SetLP(me, lp);
    Card ra = board.Place(me, LOCATION_HAND, kRa);
    Group row = board.Fill(me, LOCATION_MZONE, 3);
    // At 100 there would be 100 - 100 = 0 to pay, so the trigger must not even be offered; at 8000
    // it is, and declining leaves both values as they were.
    if (lp == 100) {
      board.Summon(ra).Choose(row).NeverOffering(ra).Resolve();
    } else {
      board.Summon(ra).Choose(row).Decline(ra).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(me), lp);
    EXPECT_EQ(ra.GetAttack(), 0);
  }
}

TEST(DivineBeasts, RaPaysAThousandToDestroyAMonster) {
  Board board;
  Card ra = board.Place(me, LOCATION_MZONE, kRa);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Activate(ra, 1).Choose(foe).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(DivineBeasts, SliferDrainsTheOpponentsNewAttackers) {
  struct Case {
    Player player;
    Position position;
    int attack;
    int left;  // -1: destroyed
  };
  // The drain is 2000: an attack of 1500 falls to 0 and the monster is destroyed, while 2500 -
  // 2000 leaves 500. One that starts at 0 is still met by the trigger but survives. A monster in
  // defense position and one of my own are passed over.
  for (Case test : {Case{opponent, POS_FACEUP_ATTACK, 1500, -1},
                    {opponent, POS_FACEUP_ATTACK, 2500, 500},
                    {opponent, POS_FACEUP_ATTACK, 0, 0},
                    {opponent, POS_FACEUP_DEFENSE, 1500, 1500},
                    {me, POS_FACEUP_ATTACK, 1500, 1500}}) {
    Board board({.turn_player = test.player});
    Card slifer = board.Place(me, LOCATION_MZONE, kSlifer);
    Card monster = board.Place(test.player, LOCATION_HAND, {.attack = test.attack});
    bool hit = test.player == opponent && test.position == POS_FACEUP_ATTACK;
    if (hit) {
      board.SummonByEffect(monster, {.position = test.position}).Forced(slifer).Resolve();
    } else {
      board.SummonByEffect(monster, {.position = test.position}).NeverOffering(slifer).Resolve();
    }
    if (test.left < 0) {
      EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE)) << test.attack;
    } else {
      EXPECT_TRUE(monster.IsOnField()) << test.attack;
      EXPECT_EQ(monster.GetAttack(), test.left) << test.attack;
    }
  }
}

// An earlier link's cost banishes the summoned monster and returns it before Slifer's link is
// made: the monster on the field is a new card, not the one summoned, and keeps its ATK.
TEST(DivineBeasts, SliferLeavesAMonsterThatMovedOnBeforeItsLink) {
  // The turn player's forced triggers are chained first, so on the opponent's turn the holder's
  // link and its cost come before Slifer's.
  Board board({.turn_player = opponent});
  Card slifer = board.Place(me, LOCATION_MZONE, kSlifer);
  Card monster = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  Card holder = board.Place(opponent, LOCATION_MZONE);
  ForcedTrigger(holder, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCost([monster](const Call& call) {
        // A cost is also called as a probe to see whether it can be paid; moving the monster then
        // would disturb the board without an activation.
        if (!call.IsProbe()) BanishAndReturn(monster);
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
  board.SummonByEffect(monster, {.position = POS_FACEUP_ATTACK})
      .Forced(holder)
      .Forced(slifer)
      .Resolve();
  ASSERT_TRUE(monster.IsOnField());
  EXPECT_EQ(monster.GetAttack(), 1500);
}

TEST(DivineBeasts, SliferCountsItsControllersHand) {
  Board board;
  Card slifer = board.Place(me, LOCATION_MZONE, kSlifer);
  EXPECT_EQ(slifer.GetAttack(), 0);
  board.Fill(me, LOCATION_HAND, 3);
  board.Fill(opponent, LOCATION_HAND, 2);
  // 3 x 1000 = 3000; counting the opponent's two cards as well would give 5000.
  EXPECT_EQ(slifer.GetAttack(), 3000);
  EXPECT_EQ(slifer.GetDefense(), 3000);
}

TEST(DivineBeasts, TheCreatorTributesTheThreeBeastsAndItsSummonerWins) {
  Board board;
  Card creator = board.Place(me, LOCATION_HAND, kCreator);
  Card obelisk = board.Place(me, LOCATION_MZONE, kObelisk);
  Card ra = board.Place(me, LOCATION_MZONE, kRa);
  // Three monsters, but the second Ra stands where Slifer is needed: the number of tributes alone
  // does not do.
  Card second = board.Place(me, LOCATION_MZONE, kRa);
  EXPECT_FALSE(board.CanSpecialSummon(creator));
  Duel::SendtoGrave(second, REASON_RULE);
  Card slifer = board.Place(me, LOCATION_MZONE, kSlifer);
  board.SpecialSummon(creator).Choose({obelisk, ra, slifer}).Resolve();
  EXPECT_EQ(board.Winner(), std::optional<Player>(me));
}

// The summoner wins even when the Creator has moved on twice, and so forgotten its summon, by the
// time the win is read once the effect that summoned it is done.
TEST(DivineBeasts, TheCreatorsSummonerWinsThoughTheCreatorMovedOnTwice) {
  Board board;
  Card creator = board.Place(me, LOCATION_HAND, kCreator);
  board
      .Do(opponent,
          [&](const Call&) {
            // The opponent summons my Creator to my field, so the winner found shows that the
            // summoner counts, not the owner or the controller.
            Duel::SpecialSummon(creator, opponent,
                                {.to = me, .ignore_conditions = true, .ignore_revive_limit = true});
            Duel::SendtoHand(creator, REASON_EFFECT);
            Duel::SendtoGrave(creator, REASON_EFFECT);
          })
      .Resolve();
  EXPECT_TRUE(creator.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(board.Winner(), std::optional<Player>(opponent));
}

TEST(DivineBeasts, TheSphereGoesToTheOpponentsFieldAndComesBack) {
  Board board;
  Card sphere = board.Place(me, LOCATION_HAND, kSphere);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  board.Summon(sphere).Choose(theirs).Resolve();
  EXPECT_TRUE(sphere.IsControler(opponent) && sphere.IsPosition(POS_FACEUP_ATTACK));
  board.EndTurn().Resolve();
  EXPECT_TRUE(sphere.IsControler(opponent));
  EXPECT_FALSE(board.CanAttack(sphere));
  EXPECT_TRUE(sphere.HasFlagEffect(kSphere));
  board.EndTurn().Resolve();
  EXPECT_TRUE(sphere.IsControler(me));
  EXPECT_FALSE(sphere.HasFlagEffect(kSphere)) << "the window ends with that End Phase";
}

// With the next turn skipped whole, it comes back in the End Phase of the turn after it.
TEST(DivineBeasts, TheSphereComesBackAfterASkippedNextTurn) {
  Board board;
  Card sphere = board.Place(me, LOCATION_HAND, kSphere);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.Summon(sphere).Choose(theirs).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(sphere.IsControler(opponent) && sphere.HasFlagEffect(kSphere));
  board.EndTurn().Resolve();
  EXPECT_TRUE(sphere.IsControler(me));
}

// The return of an earlier summon, handed on by a skipped turn, is not the return of a later one:
// summoned again, the Sphere stays until the End Phase of the turn after that summon.
TEST(DivineBeasts, TheSphereSummonedAgainWaitsForItsOwnNextTurn) {
  Board board;
  Card sphere = board.Place(me, LOCATION_HAND, kSphere);
  board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.Summon(sphere).Choose(board.Fill(opponent, LOCATION_MZONE, 3)).Resolve();
  board.EndTurn().Resolve();
  ASSERT_TRUE(Duel::IsTurnPlayer(me));
  // The old return is due in the End Phase of this very turn. The first EndTurn shows that it does
  // not touch the newly summoned Sphere; the second brings the Sphere back.
  Duel::SendtoHand(sphere, REASON_EFFECT);
  board.Summon(sphere).Choose(board.Fill(opponent, LOCATION_MZONE, 3)).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(sphere.IsControler(opponent));
  board.EndTurn().Resolve();
  EXPECT_TRUE(sphere.IsControler(me));
}

TEST(DivineBeasts, TheSphereTributesItselfForRaAtFourThousand) {
  Board board;
  Card sphere = board.Place(me, LOCATION_MZONE, kSphere);
  Card ra = board.Place(me, LOCATION_DECK, kRa);
  board.Activate(sphere).Resolve();
  EXPECT_TRUE(sphere.IsLocation(LOCATION_GRAVE) && ra.IsOnField());
  EXPECT_EQ(ra.GetAttack(), 4000);
  EXPECT_EQ(ra.GetDefense(), 4000);
}

TEST(DivineBeasts, ThePhoenixRisesWhenRaFallsFromTheField) {
  enum Fall { kFromField, kFromHand, kOpponents };
  // Only my Ra, and only from the field, wakes the Phoenix: the other two rounds send Ra from my
  // hand and the opponent's Ra from its field.
  for (Fall fall : {kFromField, kFromHand, kOpponents}) {
    Board board;
    Card phoenix = board.Place(me, LOCATION_GRAVE, kPhoenix);
    Player owner = fall == kOpponents ? opponent : me;
    Card ra = board.Place(owner, fall == kFromHand ? LOCATION_HAND : LOCATION_MZONE, kRa);
    if (fall == kFromField) {
      board.Destroy(opponent, ra).Forced(phoenix).Resolve();
    } else {
      board.SendToGrave(me, ra).Resolve();
    }
    EXPECT_EQ(phoenix.IsOnField(), fall == kFromField) << fall;
  }
}

TEST(DivineBeasts, ThePhoenixIsUnaffectedAndBecomesTheSphereAtTheEndPhase) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  Card sphere = board.Place(me, LOCATION_DECK, kSphere);
  // Another copy in the hand makes the End Phase summon a choice between hand and deck.
  board.Place(me, LOCATION_HAND, kSphere);
  board.Destroy(opponent, phoenix).Resolve();
  EXPECT_TRUE(phoenix.IsOnField());
  board.EndTurn().Forced(phoenix).Choose(sphere).Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE) && sphere.IsOnField() && sphere.IsControler(me));
}

TEST(DivineBeasts, ThePhoenixPaysAThousandToSendAMonsterAway) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Activate(phoenix).Choose(foe).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

}  // namespace
