#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kAnswer = 21677871, kSynchro = 22390469, kBase = 23512906, kBoost = 27275398,
                   kFusion = 28497830, kFusionBase = 92003832;

const Plain kPride = {.setcodes = {SET_GOLD_PRIDE}, .race = RACE_MACHINE};

void Behind(Player player) { Duel::SetLP(player, Duel::GetLP(player.Opponent()) - 1000); }

// Only strictly fewer Life Points let the base monster summon itself, once per turn by name.
TEST(GoldPride, TheBaseSummonsItselfOnlyWhileBehind) {
  for (auto [difference, offered] : {std::pair(-1, true), {0, false}, {1, false}}) {
    Board board;
    Duel::SetLP(me, 8000 + difference);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kBase), 0), offered) << difference;
  }
  Board board;
  Behind(me);
  Card first = board.Place(me, LOCATION_HAND, kBase);
  Card second = board.Place(me, LOCATION_HAND, kBase);
  board.Activate(first, 0).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second, 0));
}

// The revival takes a non-Warrior Gold Pride monster, and the lock on the Extra Deck comes with it
// even when the target is gone; it leaves summons from elsewhere alone.
TEST(GoldPride, TheBaseRevivesANonWarriorAndLocksTheExtraDeck) {
  for (bool gone : {false, true}) {
    SCOPED_TRACE(gone);
    Board board;
    Card base = board.Place(me, LOCATION_HAND, kBase);
    Card wanted = board.Place(me, LOCATION_GRAVE, kPride);
    board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_GOLD_PRIDE}, .race = RACE_WARRIOR});
    board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
    Card other_fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    Card pride_fusion = board.Place(me, LOCATION_EXTRA, kFusion);
    Card in_hand = board.Place(me, LOCATION_HAND);
    Play summon = board.Summon(base);
    Play& chosen = summon.Trigger(base, 1).Offering({wanted}).Choose({wanted});
    (gone ? chosen.Meanwhile([&] { Duel::Remove(wanted, POS_FACEUP, REASON_EFFECT); }) : chosen)
        .Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), !gone);
    if (!gone) {
      EXPECT_EQ(wanted.GetPosition(), POS_FACEUP_DEFENSE);
      EXPECT_TRUE(wanted.IsControler(me));
    }
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other_fusion));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, pride_fusion));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, in_hand));
  }
}

// Summoned in the middle of an effect that goes on afterwards, the base can still revive, once per
// turn.
TEST(GoldPride, TheBaseRevivesAfterTheSummoningEffectEnds) {
  Board board;
  Card base = board.Place(me, LOCATION_HAND, kBase);
  Card wanted = board.Place(me, LOCATION_GRAVE, kPride);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(base, after).Trigger(base, 1).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  // Once per turn by name: a second copy summoned this turn finds the count spent.
  board.Place(me, LOCATION_GRAVE, kPride);
  Card second = board.Place(me, LOCATION_HAND, kBase);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// In the opponent's Main Phase the base Synchro Summons with Gold Pride monsters alone.
TEST(GoldPride, TheBaseSynchroSummonsWithTheFamilyInTheOpponentsTurn) {
  for (bool family : {true, false}) {
    SCOPED_TRACE(family);
    Board board({.turn_player = opponent});
    Card base = board.Place(me, LOCATION_MZONE, kBase);
    Card other = board.Place(me, LOCATION_MZONE, family ? kPride : Plain{.race = RACE_MACHINE});
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    EXPECT_EQ(board.CanActivate(base, 2), family);
    if (!family) continue;
    board.Activate(base, 2).Choose({other}).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSynchroSummoned());
    Card second = board.Place(me, LOCATION_MZONE, kBase);
    board.Place(me, LOCATION_MZONE, kPride);
    board.Place(me, LOCATION_EXTRA, kSynchro);
    EXPECT_FALSE(board.CanActivate(second, 2)) << "once per turn by name";
  }
  Board board;
  Card base = board.Place(me, LOCATION_MZONE, kBase);
  board.Place(me, LOCATION_MZONE, kPride);
  board.Place(me, LOCATION_EXTRA, kSynchro);
  EXPECT_FALSE(board.CanActivate(base, 2)) << "in its own turn";
}

// The Synchro gains the target's original ATK; only while behind, and only when the whole gain
// was made, may it destroy the target.
TEST(GoldPride, TheSynchroDestroysOnlyWhileBehindAfterAWholeGain) {
  enum Case { kBehind, kEven, kReversed, kTurnedDown };
  for (Case test : {kBehind, kEven, kReversed, kTurnedDown}) {
    SCOPED_TRACE(test);
    Board board;
    if (test != kEven) Behind(me);
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    if (test == kReversed) board.Affect(synchro, EFFECT_REVERSE_UPDATE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Play play = board.Activate(synchro, 0);
    Play& chosen = play.Choose({theirs});
    if (test == kTurnedDown) {
      chosen.Meanwhile([&] { Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE); }).Resolve();
      EXPECT_TRUE(theirs.IsOnField());
      continue;
    }
    (test == kBehind ? chosen.Yes() : chosen).Resolve();
    EXPECT_EQ(theirs.IsOnField(), test != kBehind);
    board.Place(opponent, LOCATION_MZONE);
    Card second = board.Place(me, LOCATION_MZONE, kSynchro);
    EXPECT_FALSE(board.CanActivate(synchro, 0) || board.CanActivate(second, 0));
    EXPECT_EQ(synchro.GetAttack(), test == kReversed ? 2400 - 1500 : 2400 + 1500);
  }
}

// Its gain names no player in what it declares, whoever uses it.
TEST(GoldPride, TheSynchrosGainDeclaresNoPlayer) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
  Card theirs = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Activate(synchro, 0)
      .Choose({theirs})
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_ATKCHANGE);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(synchro));
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->param, 1500);
      })
      .Resolve();
  EXPECT_EQ(synchro.GetAttack(), 2400 + 1500);
}

// It turns back only in the End Phase of a turn in which its main effect was activated.
TEST(GoldPride, TheSynchroTurnsBackOnlyInTheTurnOfItsEffect) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card named = board.Place(me, LOCATION_GRAVE, kBase);
  board.Place(opponent, LOCATION_MZONE);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(synchro.IsOnField());
  board.Activate(synchro, 0).Resolve();
  board.EndTurn().Forced(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(named.IsLocation(LOCATION_MZONE));
}

// It answers only a summon by the opponent: three Gold Pride monsters are shown, one of them picked
// at random is summoned, and then the target is destroyed.
TEST(GoldPride, TheAnswerSummonsOneOfThreeRevealedAndDestroysTheTarget) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  Group revealed = board.Fill(me, LOCATION_DECK, 3, kPride);
  Card left = board.Place(me, LOCATION_DECK, kPride);
  Card summoned = board.Place(opponent, LOCATION_HAND);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(summoned).Respond(answer).Respond(watcher).By(me).Choose(revealed).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the summoned monster was targeted";
  EXPECT_EQ(revealed.FilterCount(
                [](Card c) { return c.IsLocation(LOCATION_MZONE) && c.IsControler(me); }),
            1);
  for (Card c : revealed) EXPECT_TRUE(board.WasShown(c, opponent));
}

// The target while the answer waits: taken by me, or turned face-down and back, it is still the
// target and is destroyed; banished and returned, it is a new card and stays.
TEST(GoldPride, TheAnswersTargetWhileItWaits) {
  for (Disturbance way :
       {Disturbance::kTaken, Disturbance::kTurnedAndBack, Disturbance::kPutBack}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
    Group revealed = board.Fill(me, LOCATION_DECK, 3, kPride);
    Card summoned = board.Place(opponent, LOCATION_HAND);
    board.Summon(summoned)
        .Respond(answer)
        .Meanwhile([&] { Undergo(summoned, way); })
        .Choose(revealed)
        .Resolve();
    EXPECT_EQ(summoned.IsOnField(), way == Disturbance::kPutBack);
    EXPECT_EQ(revealed.FilterCount(
                  [](Card c) { return c.IsLocation(LOCATION_MZONE) && c.IsControler(me); }),
              1);
  }
}

// A summon in the middle of an effect that goes on afterwards can still be answered; the player
// picks the target among the monsters summoned.
TEST(GoldPride, TheAnswerWaitsForTheSummoningEffectToEnd) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  board.Fill(me, LOCATION_DECK, 3, kPride);
  Group summoned = board.Fill(opponent, LOCATION_HAND, 2);
  auto summon = [summoned](const Call& call) {
    Duel::SpecialSummon(summoned, call.tp);
    Duel::BreakEffect();
    Duel::Recover(call.tp, 100, REASON_EFFECT);
  };
  board.Do(opponent, summon).Respond(answer).Choose({summoned[1]}).Resolve();
  EXPECT_TRUE(summoned[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(summoned[0].IsOnField());
}

// Of a summon in which both players summon at once, the answer may target only the monster that the
// opponent summoned, whichever player's monster came first.
TEST(GoldPride, TheAnswerTargetsOnlyWhatTheOpponentSummonedOfAJointSummon) {
  for (Player first : {me, opponent}) {
    SCOPED_TRACE(first == me ? "mine first" : "theirs first");
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
    Group revealed = board.Fill(me, LOCATION_DECK, 3, kPride);
    Card mine = board.Place(me, LOCATION_HAND);
    Card theirs = board.Place(opponent, LOCATION_HAND);
    auto [firsts, seconds] = first == me ? std::pair(mine, theirs) : std::pair(theirs, mine);
    board
        .Do(first,
            [firsts, seconds](const Call& call) {
              Duel::SpecialSummonStep(firsts, call.tp);
              Duel::SpecialSummonStep(seconds, call.Opponent());
              Duel::SpecialSummonComplete();
            })
        .Respond(answer)
        .Offering({theirs})
        .Choose(revealed)
        .Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  }
}

TEST(GoldPride, TheAnswerNeedsThreeToRevealAndAnOpposingSummon) {
  {
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
    board.Fill(me, LOCATION_DECK, 2, kPride);
    board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
    board.Summon(board.Place(opponent, LOCATION_HAND)).NeverOffering(answer).Resolve();
  }
  Board board;
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  board.Fill(me, LOCATION_DECK, 3, kPride);
  board.Summon(board.Place(me, LOCATION_HAND)).NeverOffering(answer).Resolve();
}

// The monster gains 500 ATK, survives battle and effects and cannot activate its effects, for the
// turn.
TEST(GoldPride, TheBoostShieldsAndSilencesAMonster) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kBoost);
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Place(opponent, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(boost).Choose({synchro}).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
  EXPECT_EQ(synchro.GetAttack(), 2900);
  EXPECT_FALSE(board.CanActivate(synchro, 0));
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_TRUE(synchro.IsOnField());
  board.EndTurn().Resolve();
  EXPECT_EQ(synchro.GetAttack(), 2400);
}

// A target turned face-down before the Trap resolves gets nothing.
TEST(GoldPride, TheBoostGivesNothingToAFacedownTarget) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kBoost);
  Card mine = board.Place(me, LOCATION_MZONE, kPride);
  board.Activate(boost)
      .Choose({mine})
      .Meanwhile([&] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, mine, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
}

// A second copy that reaches the Graveyard later in the End Phase finds the count of the name
// spent.
TEST(GoldPride, TheBoostSetsOneCopyATurn) {
  Board board;
  Card boost = board.Place(me, LOCATION_GRAVE, kBoost);
  Card second = board.Place(me, LOCATION_HAND, kBoost);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, kPride)).Resolve();
  board.EndTurn()
      .Trigger(boost)
      .Meanwhile([&] { Duel::SendtoGrave(second, REASON_EFFECT); })
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(boost.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// Gone from the Graveyard before it resolves, it is not Set.
TEST(GoldPride, TheBoostSetsItselfOnlyFromTheGraveyard) {
  Board board;
  Card boost = board.Place(me, LOCATION_GRAVE, kBoost);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, kPride)).Resolve();
  board.EndTurn()
      .Trigger(boost)
      .Meanwhile([&] { Duel::Remove(boost, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(boost.IsLocation(LOCATION_REMOVED));
}

// It can be used in the Damage Step, before damage is calculated.
TEST(GoldPride, TheBoostTurnsABattleInTheDamageStep) {
  Board board;
  Card boost = board.Place(me, LOCATION_SZONE, kBoost);
  Card mine = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_GOLD_PRIDE}, .attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(mine, theirs)
      .RespondWhen([] { return Duel::IsDamageStep(); }, boost)
      .Choose({mine})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsOnField());
}

// In the End Phase it Sets itself from the Graveyard, once a face-up Gold Pride monster of its
// player's was destroyed that turn; a destroyed monster of the opponent's gives it nothing. What
// counts is who controlled the monster as it was destroyed, not who owns it, and a face-down one
// counts for nobody.
TEST(GoldPride, TheBoostSetsItselfAfterAGoldPrideFalls) {
  enum Fallen { kMine, kTheirs, kNone, kMineTaken, kTheirsTaken, kMineFacedown };
  for (Fallen fallen : {kMine, kTheirs, kNone, kMineTaken, kTheirsTaken, kMineFacedown}) {
    SCOPED_TRACE(fallen);
    Board board;
    Card boost = board.Place(me, LOCATION_GRAVE, kBoost);
    Card mine = board.Place(me, LOCATION_MZONE, kPride);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kPride);
    if (fallen == kMineTaken || fallen == kTheirsTaken) {
      Card taken = fallen == kMineTaken ? mine : theirs;
      board.Do(me, [taken](const Call&) { TakeIt(taken); }).Resolve();
      board.Destroy(opponent, taken).Resolve();
    }
    if (fallen == kMineFacedown) {
      board.Do(me, [mine](const Call&) { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
          .Resolve();
      board.Destroy(opponent, mine).Resolve();
    }
    if (fallen == kMine) board.Destroy(opponent, mine).Resolve();
    if (fallen == kTheirs) board.Destroy(me, theirs).Resolve();
    if (fallen == kMine || fallen == kTheirsTaken) {
      board.EndTurn().Trigger(boost).Resolve();
      EXPECT_TRUE(boost.IsLocation(LOCATION_SZONE) && boost.IsFacedown() && boost.IsControler(me));
    } else {
      board.EndTurn().NeverOffering(boost).Resolve();
      EXPECT_TRUE(boost.IsLocation(LOCATION_GRAVE));
    }
  }
}

// Fusion Summons the Fusion monster with that many Gold Pride materials.
Play FusionSummon(Board& board, Card fusion, int materials) {
  Group used = board.Fill(me, LOCATION_GRAVE, materials, kPride);
  return board.Do(me, [fusion, used](const Call&) {
    fusion.SetMaterial(used);
    Duel::SpecialSummon(fusion, me, {.type = SUMMON_TYPE_FUSION});
  });
}

// It takes up to as many monsters as it had materials, and no more than there are free zones; a
// monster so equipped can be equipped to nothing else.
TEST(GoldPride, TheFusionTakesUpToItsMaterialsInFreeZones) {
  struct Case {
    int materials, taken_zones, most;
  };
  for (auto [materials, taken_zones, most] : {Case{3, 3, 2}, {1, 0, 1}}) {
    SCOPED_TRACE(materials);
    Board board;
    board.Fill(me, LOCATION_SZONE, taken_zones, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
    Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
    Group taken;
    for (int i = 0; i < most; ++i) taken.AddCard(theirs[i]);
    FusionSummon(board, fusion, materials).Trigger(fusion).Choose(taken).Resolve();
    for (Card c : taken) EXPECT_TRUE(c.GetEquipTarget() == fusion && c.IsControler(me));
    EXPECT_TRUE(theirs[most].IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(taken.GetFirst().CheckEquipTarget(board.Place(me, LOCATION_MZONE)));
  }
}

// While its player is behind, neither the activation nor the effect of the equip can be negated.
TEST(GoldPride, TheFusionsEquipCannotBeNegatedWhileBehind) {
  for (bool behind : {true, false}) {
    SCOPED_TRACE(behind);
    Board board;
    if (behind) Behind(me);
    board.Place(opponent, LOCATION_MZONE);
    Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
    bool negatable = false, disablable = false;
    FusionSummon(board, fusion, 1)
        .Trigger(fusion)
        .Inspect([&] {
          negatable = Duel::IsChainNegatable(1);
          disablable = Duel::IsChainDisablable(1);
        })
        .Resolve();
    EXPECT_EQ(negatable, !behind);
    EXPECT_EQ(disablable, !behind);
  }
}

TEST(GoldPride, TheFusionEquipsOncePerTurn) {
  Board board;
  board.Fill(opponent, LOCATION_MZONE, 2);
  Card first = board.Place(me, LOCATION_EXTRA, kFusion);
  FusionSummon(board, first, 1).Trigger(first).ChooseAny().Resolve();
  Card second = board.Place(me, LOCATION_EXTRA, kFusion);
  FusionSummon(board, second, 1).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

// Under rules where a card's own trigger follows it, an earlier link's cost sends the Fusion
// monster to the Graveyard before its equip's link is made: it has no materials left to count and
// is not offered the equip, which a second copy can still use that turn.
TEST(GoldPride, TheFusionThatMovedOnBeforeItsLinkLeavesTheEquipForAnother) {
  Board board({.mode = DUEL_MODE_MR4});
  board.Fill(opponent, LOCATION_MZONE, 2);
  Card first = board.Place(me, LOCATION_EXTRA, kFusion);
  Card payer = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  ForcedTrigger(payer, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCountLimit(1)
      .SetCost([first](const Call& call) {
        if (call.IsProbe()) return true;
        Duel::SendtoGrave(first, REASON_COST);
        return true;
      })
      .Register();
  FusionSummon(board, first, 1).NeverOffering(first).Resolve();
  ASSERT_TRUE(first.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_EXTRA, kFusion);
  FusionSummon(board, second, 1).Trigger(second).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

// Declined, the equip leaves the Fusion monster on the field at the end of the turn; used, it turns
// the monster back into its base monster.
TEST(GoldPride, TheFusionTurnsBackAfterItsEquip) {
  for (bool used : {false, true}) {
    SCOPED_TRACE(used);
    Board board;
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
    Card named = board.Place(me, LOCATION_DECK, kFusionBase);
    Play summon = FusionSummon(board, fusion, 1);
    if (used) {
      summon.Trigger(fusion).Choose({theirs}).Resolve();
      board.EndTurn().Forced(fusion).Resolve();
    } else {
      summon.Decline(fusion).Resolve();
      board.EndTurn().Resolve();
    }
    EXPECT_EQ(fusion.IsLocation(LOCATION_EXTRA), used);
    EXPECT_EQ(named.IsLocation(LOCATION_MZONE), used);
  }
}

// The base's Synchro Summon is declared for no player: here the base is the opponent's.
TEST(GoldPride, TheBasesSynchroSummonIsDeclaredForNoPlayer) {
  Board board;
  Card base = board.Place(opponent, LOCATION_MZONE, kBase);
  Card other = board.Place(opponent, LOCATION_MZONE, kPride);
  board.Place(opponent, LOCATION_EXTRA, kSynchro);
  board.Activate(base, 2)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
      .Choose({other})
      .Resolve();
}

// The monster that the answer summons and the one that the End Phase reversion brings back are
// chosen at resolution and declared for no player: here the cards are the opponent's.
TEST(GoldPride, WhatIsSummonedFromTheDeckOrGraveyardIsDeclaredForNoPlayer) {
  {
    Board board;
    Card answer = board.Place(opponent, LOCATION_SZONE, kAnswer);
    Group revealed = board.Fill(opponent, LOCATION_DECK, 3, kPride);
    Card summoned = board.Place(me, LOCATION_HAND);
    board.Summon(summoned)
        .Respond(answer)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .By(opponent)
        .Choose(revealed)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
    board.Place(opponent, LOCATION_GRAVE, kBase);
    board.Place(me, LOCATION_MZONE);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Activate(synchro, 0).Resolve();
    board.EndTurn()
        .Forced(synchro)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_GRAVE);
        })
        .Resolve();
  }
}

}  // namespace
