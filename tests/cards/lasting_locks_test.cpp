/*
 * Checks cards that forbid things while face-up, such as summons, attacks, Tributes, banishing or
 * Trap activations, by building a Board and asking what is still allowed. Tests put cards in
 * place, run actions that take effect at Resolve, then read CanSummon, CanAttack, CanActivate, a
 * card's location or Life Points. Summons by effect go through TrySummon, which answers from where
 * the card ended up. Refusals are often paired with a near miss that is let through, so a failure
 * points to the condition that broke. Locks that count are also tested with actions made before
 * the card arrives, since those use up the allowance too.
 */
#include "board.h"

namespace {

// For cards put straight on the field, so that their lock holds without an activation first.
constexpr Lying kFaceup = {.position = POS_FACEUP};

// Has an effect of the player try to Special Summon the card.
bool TrySummon(Board& board, Player player, Card card, SummonType type = SUMMON_TYPE_NONE) {
  // Judged by where the card lies after Resolve, so a refused summon reads as false. The card must
  // start outside the Monster Zone, or the answer is true whatever happened.
  board.Do(player, [=](const Call& call) { Duel::SpecialSummon(card, call.tp, {.type = type}); })
      .Resolve();
  return card.IsLocation(LOCATION_MZONE);
}

// Each passcode refuses by a different trait: the first by ATK, the second by the Graveyard as
// origin, the third by a Fusion Summon from the Extra Deck. The allowed cases change one trait at
// a time, such as ATK 1001 against 1000 from the hand.
TEST(LastingLocks, SpecialSummonsAreRefusedByWhatIsSummoned) {
  struct Case {
    Passcode code;
    Location from;
    int attack;
    SummonType type;
    bool summoned;
  };
  for (const Case& test : {
           Case{19844995, LOCATION_HAND, 1000, SUMMON_TYPE_NONE, false},
           Case{19844995, LOCATION_HAND, 1001, SUMMON_TYPE_NONE, true},
           Case{19844995, LOCATION_GRAVE, 0, SUMMON_TYPE_NONE, false},
           Case{26586849, LOCATION_GRAVE, 2000, SUMMON_TYPE_NONE, false},
           Case{26586849, LOCATION_HAND, 2000, SUMMON_TYPE_NONE, true},
           Case{26586849, LOCATION_REMOVED, 2000, SUMMON_TYPE_NONE, true},
           Case{27581098, LOCATION_EXTRA, 2000, SUMMON_TYPE_FUSION, false},
           Case{27581098, LOCATION_EXTRA, 2000, SUMMON_TYPE_SYNCHRO, true},
           Case{27581098, LOCATION_HAND, 2000, SUMMON_TYPE_NONE, true},
       }) {
    // The locks belong to me but bind both players, so every case runs with either one as the
    // summoner.
    for (Player summoner : BOTH_PLAYERS) {
      SCOPED_TRACE(testing::Message() << test.code << " " << test.from << " " << test.attack);
      Board board;
      board.Place(me, LOCATION_SZONE, test.code, kFaceup);
      // An Extra Deck monster is both Fusion and Synchro here, so the two Extra Deck cases differ
      // only in the summon type passed to TrySummon, not in the monster.
      CardType type = test.from == LOCATION_EXTRA ? TYPE_FUSION | TYPE_SYNCHRO : TYPE_NORMAL;
      Card monster = board.Place(summoner, test.from, {.type = type, .attack = test.attack});
      EXPECT_EQ(TrySummon(board, summoner, monster, test.type), test.summoned);
    }
  }
}

// The Normal Summon and the Flip Summon are both made while the card is still in the hand. They
// must already count as two when it is activated, which leaves me no summon of any kind.
TEST(LastingLocks, TwoSummonsATurnCountThoseBeforeTheCard) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 23516703);
  Card first = board.Place(me, LOCATION_HAND);
  Card flipped = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Summon(first).Resolve();
  board.Reposition(flipped).Resolve();
  board.Activate(card).Resolve();
  // Placed after the activation, so these are fresh candidates: one for a Normal or Special
  // Summon, one for a Flip Summon. Placing a card on the field is not a summon and adds nothing to
  // the count.
  Card more = board.Place(me, LOCATION_HAND),
       set = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSummon(more));
  EXPECT_FALSE(board.CanReposition(set));
  EXPECT_FALSE(TrySummon(board, me, more));
  // The opponent has summoned nothing: two Special Summons, and no third.
  Card a = board.Place(opponent, LOCATION_HAND), b = board.Place(opponent, LOCATION_HAND),
       c = board.Place(opponent, LOCATION_HAND);
  EXPECT_TRUE(TrySummon(board, opponent, a));
  EXPECT_TRUE(TrySummon(board, opponent, b));
  EXPECT_FALSE(TrySummon(board, opponent, c));
}

// It is the opponent's turn because Normal and Flip Summons are made in one's own turn. On my turn
// both refusals at the end would hold even without the lock.
TEST(LastingLocks, AfterTwoSpecialSummonsTheOpponentCannotNormalOrFlipSummon) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, 23516703, kFaceup);
  Card held = board.Place(opponent, LOCATION_HAND),
       set = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // Shows that both summons are possible before the count is used up, so the two refusals below
  // come from the Special Summons in between.
  EXPECT_TRUE(board.CanSummon(held) && board.CanReposition(set));
  EXPECT_TRUE(TrySummon(board, opponent, board.Place(opponent, LOCATION_HAND)));
  EXPECT_TRUE(TrySummon(board, opponent, board.Place(opponent, LOCATION_HAND)));
  EXPECT_FALSE(board.CanSummon(held));
  EXPECT_FALSE(board.CanReposition(set));
}

// Each round tries a pair in one summon and then a single monster. With 0 before, the pair is
// summoned as the first and the single as the second. With 1 before, the pair is refused although
// one summon is left, spends nothing, and the single still goes. With 2 before, both are refused.
TEST(LastingLocks, TheSummonCountLeftLimitsASummonOfSeveral) {
  for (Player player : BOTH_PLAYERS) {
    for (int before : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << player.Index() << " " << before);
      Board board;
      board.Place(me, LOCATION_SZONE, 23516703, kFaceup);
      for (int i = 0; i < before; ++i) TrySummon(board, player, board.Place(player, LOCATION_HAND));
      // Placed only after the earlier summons, but before the effect runs, since the lambdas copy
      // the groups they summon.
      Group pair(std::vector<Card>{board.Place(player, LOCATION_HAND),
                                   board.Place(player, LOCATION_HAND)});
      Group one(board.Place(player, LOCATION_HAND));
      board.Do(player, [=](const Call& call) { Duel::SpecialSummon(pair, call.tp); }).Resolve();
      EXPECT_EQ(pair.IsExists([](Card c) { return c.IsLocation(LOCATION_MZONE); }), before == 0);
      // A summon of two counts once.
      board.Do(player, [=](const Call& call) { Duel::SpecialSummon(one, call.tp); }).Resolve();
      EXPECT_EQ(one.GetFirst().IsLocation(LOCATION_MZONE), before <= 1);
    }
  }
}

// Unlike the limit of two above, this one counts monsters and not summons: the pair summoned at
// once takes 2 of the 3, which leaves a gate of 1 when the card arrives.
TEST(LastingLocks, ThreeExtraDeckSummonsAPlayerATurn) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 29724053);
  auto extra = [&](Player player) {
    return board.Place(player, LOCATION_EXTRA, {.type = TYPE_FUSION});
  };
  // Two before the card is face-up, as one summon of two.
  Group pair(std::vector<Card>{extra(me), extra(me)});
  board.Do(me, [=](const Call& call) { Duel::SpecialSummon(pair, call.tp); }).Resolve();
  board.Activate(card).Resolve();
  EXPECT_EQ(aux::CheckSummonGate(me), 1);
  EXPECT_EQ(aux::CheckSummonGate(opponent), 3);
  EXPECT_TRUE(TrySummon(board, me, extra(me)));
  EXPECT_EQ(aux::CheckSummonGate(me), 0);
  EXPECT_FALSE(TrySummon(board, me, extra(me)));
  // With the gate at 0, a monster from the hand is still summoned: the tally concerns the Extra
  // Deck alone.
  EXPECT_TRUE(TrySummon(board, me, board.Place(me, LOCATION_HAND)));
  // The opponent has a tally of their own, still at 3 after mine is used up, so three succeed and
  // the fourth is refused.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(TrySummon(board, opponent, extra(opponent)));
  EXPECT_FALSE(TrySummon(board, opponent, extra(opponent)));
  board.EndTurn().Resolve();
  EXPECT_EQ(aux::CheckSummonGate(me), 3);
  EXPECT_TRUE(TrySummon(board, me, extra(me)));
}

// Four monsters in a single summon are all let through although the tally is 3. It drops to 3 - 4
// = -1, and CheckSummonGate reports that as 0, so callers can use the result as a number of
// monsters still allowed.
TEST(LastingLocks, TheExtraDeckTallyFallsBelowZeroButTheGateShowsNone) {
  Board board;
  board.Place(me, LOCATION_SZONE, 29724053, kFaceup);
  std::vector<Card> four;
  for (int i = 0; i < 4; ++i)
    four.push_back(board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION}));
  Group summoned(four);
  board.Do(me, [=](const Call& call) { Duel::SpecialSummon(summoned, call.tp); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 4);
  EXPECT_EQ(aux::CheckSummonGate(me), 0);
  board.EndTurn().Resolve();
  // -1 this turn: the next turn starts again at 3, not at 2.
  EXPECT_EQ(aux::CheckSummonGate(me), 3);
}

// The card is the opponent's, yet my Tributes are stopped as well. Two monsters are on my field,
// so the Level 5 monster would have enough to Tribute without the lock.
TEST(LastingLocks, NothingCanBeTributed) {
  Board board;
  board.Place(opponent, LOCATION_SZONE, 29549364, kFaceup);
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {.level = 5})));
  EXPECT_FALSE(Duel::CheckReleaseGroupCost(me));
  EXPECT_FALSE(Duel::CheckReleaseGroupCost(opponent));
}

// One effect tries to banish a monster of mine and a card in the opponent's Graveyard together, so
// both owners and two origins are covered at once. The lock also marks both players with its own
// passcode, which other cards can ask for through IsPlayerAffectedByEffect.
TEST(LastingLocks, NothingCanBeBanishedAndOtherCardsAreTold) {
  Board board;
  board.Place(opponent, LOCATION_SZONE, 30459350, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE), theirs = board.Place(opponent, LOCATION_GRAVE);
  board
      .Do(me,
          [=](const Call&) {
            Duel::Remove(Group(std::vector<Card>{mine, theirs}), POS_FACEUP, REASON_EFFECT);
          })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  for (Player player : BOTH_PLAYERS) {
    EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(player, Code(30459350)));
  }
}

// The turn player is the monster's controller in each case, so a refusal cannot come from it being
// the wrong turn. The Beast and my own Insect each change one of the two conditions.
TEST(LastingLocks, OnlyTheOpponentsInsectsCannotAttack) {
  struct Case {
    Player controller;
    Race race;
    bool attacks;
  };
  for (const Case& test : {Case{opponent, RACE_INSECT, false}, Case{opponent, RACE_BEAST, true},
                           Case{me, RACE_INSECT, true}}) {
    SCOPED_TRACE(test.race);
    Board board({.turn_player = test.controller});
    board.Place(me, LOCATION_SZONE, 23615409, kFaceup);
    Card monster = board.Place(test.controller, LOCATION_MZONE, {.race = test.race});
    EXPECT_EQ(board.CanAttack(monster), test.attacks);
  }
}

// The amount paid becomes the limit: 8000 - 3000 leaves 5000 Life Points, and attackers with 3000
// ATK or less are stopped. The turn must pass first, as the opponent's monsters attack in their
// own turn.
TEST(LastingLocks, PaidLifePointsStopWeakerAttackers) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 17078030);
  board.Activate(card).Announce(3000).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 5000);
  board.EndTurn().Resolve();
  Card at = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card above = board.Place(opponent, LOCATION_MZONE, {.attack = 3100});
  EXPECT_FALSE(board.CanAttack(at));
  EXPECT_TRUE(board.CanAttack(above));
  // The ATK is read afresh.
  at.UpdateAttack(100);
  above.UpdateAttack(-100);
  EXPECT_TRUE(board.CanAttack(at));
  EXPECT_FALSE(board.CanAttack(above));
}

// The payment goes in thousands up to what the player has: 2500 allows 2000 and 5500 allows 5000,
// leaving 500 both times. In the second case the opponent's 2500 would allow only 2000, so a list
// built on the wrong player could not offer 5000.
TEST(LastingLocks, ThePaidAmountReachesTheHighestThousand) {
  // The player's own Life Points set the list, not the opponent's.
  for (auto [mine, theirs, paid] : {std::tuple(2500, 8000, 2000), {5500, 2500, 5000}}) {
    Board board;
    Duel::SetLP(me, mine);
    Duel::SetLP(opponent, theirs);
    Card card = board.Place(me, LOCATION_HAND, 17078030);
    board.Activate(card).Announce(paid).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 500);
  }
  Board board;
  board.Place(me, LOCATION_SZONE, 17078030, kFaceup);
  // My own monsters are not stopped.
  EXPECT_TRUE(board.CanAttack(board.Place(me, LOCATION_MZONE, {.attack = 100})));
}

// The opponent's Odd-Eyes Ritual monster asks 500 of every activation, paid first: the card needs
// 1000 more, and offers the thousands of what the toll leaves.
TEST(LastingLocks, ThePaidAmountIsReckonedOnWhatATollLeaves) {
  // At 1000 Life Points the toll of 500 leaves 500, too little for the least payment of 1000. At
  // 3000 it leaves 2500, so 2000 is the highest choice, and 3000 - 500 - 2000 = 500 remain.
  Board board;
  board.Place(opponent, LOCATION_MZONE, 23851033);
  Duel::SetLP(me, 1000);
  Card card = board.Place(me, LOCATION_HAND, 17078030);
  EXPECT_FALSE(board.CanActivate(card));
  Duel::SetLP(me, 3000);
  board.Activate(card).Announce(2000).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 500);
}

// The card asks what a payment of 1000 would become and is offered only if the answer is still
// 1000. Halving gives 500 and the constant 0 gives 0, so both refuse it even at 8000 Life Points,
// while a change that returns the same amount does no harm.
TEST(LastingLocks, ThePaymentNeedsAnUnchangedCostOf1000) {
  struct Case {
    int lp;
    Callback change;
    bool offered;
  };
  for (const Case& test : {
           Case{1000, {}, true},
           Case{999, {}, false},
           Case{8000, [](Effect, Effect, Player, int n) { return n / 2; }, false},
           Case{8000, [](Effect, Effect, Player, int n) { return n; }, true},
           // Asked for the activating player's cost, not the opponent's.
           Case{8000, [](Effect, Effect, Player p, int n) { return p == opponent ? n / 2 : n; },
                true},
           Case{8000, 0, false},
       }) {
    SCOPED_TRACE(test.lp);
    Board board;
    Duel::SetLP(me, test.lp);
    // An empty Callback means that no change is applied. The plain 0 of the last case has to count
    // as a value that is set, or that case would be a player with 8000 Life Points and no change,
    // and the card would be offered.
    if (test.change) board.Affect(me, EFFECT_LPCOST_CHANGE, test.change);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, 17078030)), test.offered);
  }
}

TEST(LastingLocks, AfterTheFirstAttackOnlyThatMonsterAttacks) {
  Board board;
  board.Place(me, LOCATION_SZONE, 30606547, kFaceup);
  Card first = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card second = board.Place(me, LOCATION_MZONE);
  // Gives the first attacker a second attack. Without it, the check that it can still attack would
  // fail simply because its one attack was used.
  board.Affect(first, EFFECT_EXTRA_ATTACK, 1);
  EXPECT_TRUE(board.CanAttack(second));
  board.Attack(first).Resolve();
  EXPECT_FALSE(board.CanAttack(second));
  EXPECT_TRUE(board.CanAttack(first));
  board.EndTurn().Resolve();
  // A new turn starts without a first attacker.
  Card theirs = board.Place(opponent, LOCATION_MZONE),
       other = board.Place(opponent, LOCATION_MZONE);
  // The opponent attacks in the new turn, and their other monster is then held back too: the lock
  // binds both players, and the attacker remembered from my turn no longer matters.
  board.Attack(theirs, first).Resolve();
  EXPECT_FALSE(board.CanAttack(other));
}

// A negated card locks nothing, so the second monster may still attack. Once the negation ends in
// the same turn, the lock must know of the attack made meanwhile, so the recording cannot depend
// on the card being active.
TEST(LastingLocks, TheFirstAttackerIsRecordedWhileTheCardIsNegated) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 30606547, kFaceup);
  Effect negation = board.Affect(card, EFFECT_DISABLE);
  Card first = board.Place(me, LOCATION_MZONE), second = board.Place(me, LOCATION_MZONE);
  board.Attack(first).Resolve();
  EXPECT_TRUE(board.CanAttack(second));
  negation.Reset();
  EXPECT_FALSE(board.CanAttack(second));
}

// Both rounds make the same Special Summon of the same monster and differ only in its origin. From
// the Deck it loses its effects, its activation and its attack; from the hand it keeps all three.
TEST(LastingLocks, MonstersSummonedFromTheDeckAreSilenced) {
  for (Location from : {LOCATION_DECK, LOCATION_HAND}) {
    SCOPED_TRACE(from);
    bool silenced = from == LOCATION_DECK;
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, 26257572, kFaceup);
    Card monster = board.Place(opponent, from, {.type = TYPE_EFFECT});
    Ignition(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
    // An ASSERT, because the checks below mean nothing for a monster that never reached the field.
    ASSERT_TRUE(TrySummon(board, opponent, monster));
    EXPECT_EQ(monster.IsDisabled(), silenced);
    EXPECT_EQ(board.CanActivate(monster), !silenced);
    EXPECT_EQ(board.CanAttack(monster), !silenced);
  }
}

// The card needs its guardian on my side: the opponent's copy neither allows the activation nor,
// later, keeps the card on the field.
TEST(LastingLocks, TrapsNeedTheGuardianAndAreShutOut) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 19312169);
  EXPECT_FALSE(board.CanActivate(card));
  Card theirs = board.Place(opponent, LOCATION_MZONE, 2468169);
  EXPECT_FALSE(board.CanActivate(card));
  Card guardian = board.Place(me, LOCATION_MZONE, 2468169);
  Card mine = board.PlaceQuick(me);
  std::vector<Card> in_hand;
  for (Player player : BOTH_PLAYERS) {
    Card trap = board.Place(player, LOCATION_HAND, {.type = TYPE_TRAP});
    Activation(trap).Register();
    // Lets the Traps be activated from the hand, so the lock is tested there as well as on Set
    // cards. My own is checked to be usable first, which ties the later refusal to the card.
    board.Affect(trap, EFFECT_TRAP_ACT_IN_HAND);
    EXPECT_TRUE(board.CanActivate(trap) || player == opponent);
    in_hand.push_back(trap);
  }
  board.Activate(card).Resolve();
  EXPECT_FALSE(board.CanActivate(mine));
  EXPECT_FALSE(board.CanActivate(board.PlaceQuick(opponent)));
  for (Card trap : in_hand) EXPECT_FALSE(board.CanActivate(trap));
  // Losing the opponent's copy changes nothing. Losing mine sends the card to the Graveyard, and
  // the Set Trap can be activated again at once.
  board.Destroy(opponent, theirs).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_SZONE));
  board.Destroy(opponent, guardian).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.CanActivate(mine));
}

// The card reaches the field only after the Trap was activated, so it can no longer forbid the
// activation and has to negate the effect instead. The Trap's 500 Life Points are lost and the
// opponent stays at 8000; a Spell in the same place resolves and gives 8500.
TEST(LastingLocks, ATrapOnTheChainIsNegatedAsItResolves) {
  for (bool spell : {false, true}) {
    Board board;
    board.Place(me, LOCATION_MZONE, 2468169);
    Card card = board.Place(me, LOCATION_HAND, 19312169);
    Card below = board.PlaceQuick(opponent, spell ? TYPE_SPELL : TYPE_TRAP, action::Recover(500));
    board.Do(opponent, [](const Call&) {})
        .By(opponent)
        .Respond(below)
        .Meanwhile([=] { Duel::MoveToField(card, me, {}); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), spell ? 8500 : 8000);
  }
}

}  // namespace
