/*
 * Checks cards whose effects bend the rules of a duel: battle damage, hand size, Synchro material,
 * the exchange of Decks and Graveyards, turn countdowns and Xyz Summons. The tests mostly compare
 * the state before activation, after resolution and, for effects that last, after further turns or
 * battles. Meanwhile steps change the field between activation and resolution, to show what an
 * effect does when its targets or its own card are no longer as they were. Life Points start at
 * 8000, so the expected totals give the costs and damage directly.
 */
#include "board.h"

namespace {

TEST(RuleChanges, BattleIsHarmlessForOneTurnEvenToLateArrivals) {
  Board board;
  board.Activate(board.Place(me, LOCATION_SZONE, 12607053)).Resolve();
  // Both monsters are placed after the card has resolved, so its protection has to reach cards
  // that were not there at the time.
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(mine, theirs).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Resolve();
  // The same pair battles again a turn later as a control: 1500 against 1000 destroys the weaker
  // monster and costs 500, from 8000 to 7500.
  board.Attack(theirs, mine).Resolve();
  EXPECT_FALSE(mine.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(RuleChanges, TheAttackerHalvesTheirMonstersOrEndsTheBattlePhase) {
  for (int option : {0, 1}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, 15552258);
    Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    EXPECT_FALSE(board.CanActivate(trap));
    // The trap is mine, but the attacking player picks the option. Option 0 halves 1500 to 750,
    // which leaves 7250; option 1 ends the Battle Phase before any damage.
    board.Attack(monster)
        .RespondWhen([] { return bool(Duel::GetAttacker()); }, trap)
        .By(opponent)
        .Option(aux::Stringid(15552258, option))
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), option == 0 ? 7250 : 8000);
    // Only the halving leaves the Battle Phase running, so that case has to be moved on by hand.
    // By then the attack is back at 1500.
    if (option == 0) board.ToMainPhase2().Resolve();
    EXPECT_TRUE(Duel::IsMainPhase2());
    EXPECT_EQ(monster.GetAttack(), 1500);
  }
}

TEST(RuleChanges, TheLargerHandLimitLasts) {
  Board board;
  board.Activate(board.Place(me, LOCATION_HAND, 10248192)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.Fill(me, LOCATION_HAND, 7);
  // Seven cards pass this End Phase with no discard. After the opponent's turn my next draw makes
  // eight, and the choice in the third End Phase discards one, back to seven: the limit still
  // holds on a later turn.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 7);
}

// The opponent's Odd-Eyes Ritual monster asks 500 of every activation, paid first from the same
// Life Points.
TEST(RuleChanges, TheLargerHandLimitIsPaidForAfterATollFromWhatIsLeft) {
  // The toll of 500 and the spell's cost of 1000 make 1500. With 1000 the cost alone could be
  // paid, but only 500 would be left after the toll; with 1500 both are met and exactly 0 remains.
  for (auto [lp, offered] : {std::pair(1000, false), {1500, true}}) {
    SCOPED_TRACE(lp);
    Board board;
    board.Place(opponent, LOCATION_MZONE, 23851033);
    Duel::SetLP(me, lp);
    Card spell = board.Place(me, LOCATION_HAND, 10248192);
    EXPECT_EQ(board.CanActivate(spell), offered);
    if (!offered) continue;
    board.Activate(spell).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 0);
  }
}

TEST(RuleChanges, AnOpposingMonsterIsBorrowedAsSynchroMaterial) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 14507213);
  Card copy = board.Place(me, LOCATION_HAND, 14507213);
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
  Synchro::AddProcedure(synchro);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
  board.Place(opponent, LOCATION_MZONE);
  // My field has only the Tuner, so the summon depends on the opponent's monster.
  EXPECT_FALSE(board.CanSpecialSummon(synchro));
  board.Activate(spell).Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(synchro));
  EXPECT_FALSE(board.CanActivate(copy));
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  // Two turn ends lead back to my own turn, so the refusal below shows that the loan has run out
  // and not that it is the wrong player's turn.
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(synchro));
}

TEST(RuleChanges, AMonsterTurnedFaceDownIsNotBorrowed) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 14507213);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the check, so that a missing effect cannot be put down to the
  // monster still being face-down.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(theirs.IsHasEffect(EFFECT_SYNCHRO_MATERIAL));
}

// Once targeted, the borrowed monster would still do wherever it stood, on either side; a face-down
// monster or one that may already be borrowed would not.
TEST(RuleChanges, TheBorrowedMonstersTargetTestTakesEitherSide) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 14507213);
  Card target = board.Place(opponent, LOCATION_MZONE);
  Card borrowed = board.Place(me, LOCATION_MZONE);
  board.Affect(borrowed, EFFECT_SYNCHRO_MATERIAL);
  const std::pair<Card, bool> cases[] = {
      {board.Place(me, LOCATION_MZONE), true},
      {board.Place(opponent, LOCATION_MZONE), true},
      {board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE}), false},
      {borrowed, false},
  };
  board.Activate(spell)
      .Choose(target)
      .Inspect([&] {
        // Has to run while the activation is still on the chain, since it puts each card to the
        // target test of chain link 1.
        for (auto [card, valid] : cases) EXPECT_EQ(Duel::CheckChainTarget(1, card), valid);
      })
      .Resolve();
  EXPECT_TRUE(target.IsHasEffect(EFFECT_SYNCHRO_MATERIAL));
}

TEST(RuleChanges, DecksAndGraveyardsAreExchangedOncePerDuel) {
  {
    // Here my Graveyard is one card short of 15; on the board below it is the opponent's. Both
    // must reach 15.
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 17484499);
    board.Fill(me, LOCATION_GRAVE, 14);
    board.Fill(opponent, LOCATION_GRAVE, 15);
    EXPECT_FALSE(board.CanActivate(trap));
  }
  Board board({.deck = 20});
  Card trap = board.Place(me, LOCATION_SZONE, 17484499);
  Card copy = board.Place(me, LOCATION_SZONE, 17484499);
  board.Fill(me, LOCATION_GRAVE, 15);
  board.Fill(opponent, LOCATION_GRAVE, 14);
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(opponent, LOCATION_GRAVE);
  board.Activate(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  // The 15 cards of each Graveyard have become the Deck, and the opponent's 20 Deck cards the
  // Graveyard.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 15);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 15);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 20);
  board.EndTurn().Resolve();
  // The Graveyards are well above 15 after the exchange and a new turn has begun, so only a limit
  // for the whole duel explains this refusal.
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(RuleChanges, TheChosenCountdownRunsForItsOwnPlayer) {
  constexpr Passcode kHook = 1082946;
  for (int hooks : {1, 2}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kHook);
    Card counting = board.Place(opponent, LOCATION_GRAVE);
    Card idle = board.Place(me, LOCATION_GRAVE);
    bool running = false;
    std::vector<int> advanced;
    // The pass with -1 gives the idle card one effect; the others give the counting card one or
    // two, labelled from 0. The conditions read running by reference, so setting it later switches
    // them all on at once.
    for (int n = -1; n < hooks; ++n) {
      SingleEffect(n < 0 ? idle : counting, kHook)
          .SetDescription(aux::Stringid(101, n < 0 ? 15 : n))
          .SetLabel(n)
          .SetCondition([&](Effect) { return running; })
          .SetOperation([&](const Call& call) {
            EXPECT_EQ(call.tp, opponent);
            EXPECT_EQ(call.ev, 1082946);
            advanced.push_back(call.e.GetLabel());
          })
          .Register();
    }
    EXPECT_FALSE(board.CanActivate(spell));
    running = true;
    Play play = board.Activate(spell).Offering({counting, idle}).Choose(counting);
    (hooks == 2 ? play.Option(aux::Stringid(101, 1)) : play).Resolve();
    // Exactly one operation may run. With one hook it is label 0 with no option asked; with two,
    // the option picked is label 1.
    EXPECT_EQ(advanced, std::vector{hooks - 1});
  }
}

TEST(RuleChanges, TwoRanksAddUpAndTheOpponentIsSparedDamageEitherWay) {
  for (bool targets_stay : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 11109820);
    Card four = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
    Card three = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 3});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 8});
    // Has the right Rank, 4 + 3 = 7, but its set code rules it out, and the Rank 8 above is too
    // high. The trap therefore cannot be activated yet.
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .setcodes = {SET_NUMBER}, .level = 7});
    EXPECT_FALSE(board.CanActivate(trap));
    Card seven = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 7});
    Card six = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 6});
    Play play = board.Activate(trap).Choose(four);
    if (targets_stay) {
      // Rank 6 is offered next to 7, so the sum is an upper bound and not an exact match.
      play.Choose(three).Offering({seven, six}).Choose(six).Resolve();
      EXPECT_EQ(trap.GetOverlayTarget(), six);
    } else {
      // Losing one target stops the summon, and the other monster stays on the field. The
      // protection from damage must apply all the same.
      play.Meanwhile([&] { Duel::Destroy(three, REASON_EFFECT); }).Resolve();
    }
    EXPECT_EQ(four.IsLocation(LOCATION_GRAVE), targets_stay);
    board.Do(me, [](const Call&) { Duel::Damage(opponent, 500, REASON_EFFECT); }).Resolve();
    board.Attack(targets_stay ? six : four).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    board.Do(opponent, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 7700) << "only the opponent is spared";
  }
}

TEST(RuleChanges, ATrapThatLeftTheFieldIsNotAttached) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 11109820);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 3});
  Card seven = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 7});
  // The trap is destroyed before it resolves. The summon still takes place, but the trap stays in
  // the Graveyard instead of becoming material.
  board.Activate(trap).ChooseAny().Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(seven.IsOnField());
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

}  // namespace
