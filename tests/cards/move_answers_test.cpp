#include "attacker_target.h"
#include "board.h"

namespace {

constexpr Passcode kPeek = 12197543, kDrawPunish = 26557451, kCounterSearch = 2971446,
                   kHeir = 16067089, kFallen = 72677437, kRisen = 8062132, kRevive = 30585393,
                   kWeakest = 18271561, kPayback = 20721759, kSpellGone = 22869904,
                   kSynchroLost = 23327298, kChainBlast = 22205600, kPhaseSkip = 23746827,
                   kBanishedFall = 17521642;

Play DrawByEffect(Board& board, Player player, int count = 1) {
  return board.Do(player, [count](const Call& call) { Duel::Draw(call.tp, count, REASON_EFFECT); });
}

// A forced trigger of the opponent's on the draw of `drawn`, used once, whose cost takes it out of
// the hand and puts it back there by `put_back`: a new card in the hand before the links that
// follow.
void MovesTheDrawnCardFirst(Board& board, Card drawn, std::function<void()> put_back) {
  ForcedTrigger(board.Place(opponent, LOCATION_MZONE), LOCATION_MZONE, EVENT_DRAW)
      .SetCountLimit(1)
      .SetCondition([drawn](const Call& call) { return call.eg.IsContains(drawn); })
      .SetCost([put_back](const Call& call) {
        if (!call.IsProbe()) put_back();
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
}

TEST(MoveAnswers, PeekAtTheDrawPhaseDraw) {
  struct Case {
    CardType drawn;
    int option;  // 0: none offered
  };
  for (Case c : {Case{TYPE_TRAP, 1}, {TYPE_SPELL, 2}, {TYPE_MONSTER, 0}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kPeek);
    Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card drawn = board.Place(opponent, LOCATION_DECK, {.type = c.drawn});
    Play play = board.EndTurn().By(me).Respond(trap);
    c.option ? play.Option(aux::Stringid(kPeek, c.option)).Resolve() : play.Resolve();
    EXPECT_TRUE(board.WasShown(drawn, me));
    EXPECT_EQ(drawn.IsLocation(LOCATION_GRAVE), c.option == 1) << c.option;
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), c.option == 2) << c.option;
  }
}

TEST(MoveAnswers, PeekLetsMeChooseTheSpellOrTrapToDestroy) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPeek);
  Group theirs = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL});
  board.EndTurn()
      .By(me)
      .Respond(trap)
      .By(me)
      .Option(aux::Stringid(kPeek, 2))
      .By(me)
      .Choose({theirs[1]})
      .Resolve();
  EXPECT_TRUE(theirs[0].IsOnField() && theirs[1].IsLocation(LOCATION_GRAVE));
}

// The card that left the hand while the link waited and was drawn again is a new card: it is not
// looked at, and nothing is discarded or destroyed.
TEST(MoveAnswers, PeekLeavesADrawnCardThatLeftTheHandAndCameBack) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPeek);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card drawn = board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  board.EndTurn()
      .By(me)
      .Respond(trap)
      .Meanwhile([&] {
        Duel::SendtoDeck(drawn, SEQ_DECKTOP, REASON_EFFECT);
        Duel::Draw(opponent, 1, REASON_EFFECT);
      })
      .Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(drawn, me));
  EXPECT_TRUE(theirs.IsOnField());
}

// An earlier link's cost returns the drawn card to the Deck and draws it again before the Trap is
// offered: the card in the hand is a new card, not the one drawn for the turn, and there is nothing
// to look at.
TEST(MoveAnswers, PeekIsNotOfferedForADrawnCardThatMovedOnBeforeIt) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPeek);
  Card drawn = board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  MovesTheDrawnCardFirst(board, drawn, [drawn] {
    Duel::SendtoDeck(drawn, SEQ_DECKTOP, REASON_COST);
    Duel::Draw(opponent, 1, REASON_EFFECT);
  });
  board.EndTurn().NeverOffering(trap).Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(drawn, me));
}

TEST(MoveAnswers, PeekIgnoresADrawByAnEffect) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPeek);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  DrawByEffect(board, opponent).NeverOffering(trap).Resolve();
}

TEST(MoveAnswers, DrawPunishBanishesDrawnMonstersForTheirAttack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDrawPunish);
  Card first = board.Place(opponent, LOCATION_DECK, {.attack = 1000});
  Card second = board.Place(opponent, LOCATION_DECK, {.attack = 1500});
  DrawByEffect(board, opponent, 2).By(me).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 5500);
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));
}

// An earlier link's cost sends the drawn monster to the Graveyard and adds it back to the hand
// before the Trap is activated: the card in the hand is a new card, not the one drawn, and is
// neither looked at nor banished.
TEST(MoveAnswers, DrawPunishLeavesADrawnCardThatMovedOnBeforeIt) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDrawPunish);
  Card drawn = board.Place(opponent, LOCATION_DECK, {.attack = 1000});
  MovesTheDrawnCardFirst(board, drawn, [drawn] {
    Duel::SendtoGrave(drawn, REASON_COST);
    Duel::SendtoHand(drawn, REASON_EFFECT);
  });
  DrawByEffect(board, opponent).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(MoveAnswers, DrawPunishOnlyLooksAtSpells) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDrawPunish);
  Card drawn = board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL});
  DrawByEffect(board, opponent).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(board.WasShown(drawn, me) && drawn.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(MoveAnswers, DrawPunishIsRefusedWhileBanishingIsForbidden) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDrawPunish);
  board.Place(opponent, LOCATION_DECK);
  board.Affect(me, Code(30459350));
  DrawByEffect(board, opponent).NeverOffering(trap).Resolve();
}

TEST(MoveAnswers, DrawPunishAnswersOnlyTheOpponentsOwnEffectOncePerTurn) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kDrawPunish);
  Card second = board.Place(me, LOCATION_SZONE, kDrawPunish);
  board.Fill(opponent, LOCATION_DECK, 3, {.attack = 100});
  DrawByEffect(board, me).NeverOffering(first).NeverOffering(second).Resolve();
  board.Do(opponent, [](const Call& call) { Duel::Draw(call.Opponent(), 1, REASON_EFFECT); })
      .NeverOffering(first)
      .Resolve();
  DrawByEffect(board, opponent).By(me).Respond(first).Resolve();
  DrawByEffect(board, opponent).NeverOffering(second).Resolve();
}

TEST(MoveAnswers, CounterSearchAnswersASearchAndLocksTheName) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCounterSearch);
  Plain named = {.code = 90000101, .type = TYPE_TRAP};
  Card wanted = board.Place(me, LOCATION_DECK, named);
  board.Place(me, LOCATION_DECK);
  Card sought = board.Place(opponent, LOCATION_DECK);
  board.SendToHand(opponent, sought).By(me).Respond(trap).By(me).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
  Card set = board.Place(me, LOCATION_SZONE, named, {.position = POS_FACEDOWN});
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  for (Card c : {set, other}) Activation(c).SetOperation({}).Register();
  EXPECT_FALSE(board.CanActivate(set));
  EXPECT_TRUE(board.CanActivate(other));
}

// The searched card is discarded, or the banished monster shuffled into the Deck, by its own
// trigger's cost before the trap could answer: it still counts as it arrived.
TEST(MoveAnswers, TheArrivalAnswersCountACardThatMovedOnFirst) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCounterSearch);
    Card wanted = board.Place(me, LOCATION_DECK);
    Card sought = board.Place(opponent, LOCATION_DECK);
    board.MovesItselfOn(sought, EVENT_TO_HAND, Cost::SelfDiscard);
    board.SendToHand(opponent, sought)
        .Trigger(sought)
        .Respond(trap)
        .By(me)
        .Choose({wanted})
        .Resolve();
    ASSERT_TRUE(sought.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanishedFall);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.MovesItselfOn(mine, EVENT_REMOVE, Cost::SelfToDeck);
  board.Banish(opponent, mine).By(me).Trigger(mine).Respond(trap).Resolve();
  ASSERT_TRUE(mine.IsLocation(LOCATION_DECK));
  EXPECT_EQ(theirs.GetAttack(), 0);
}

// A move followed by more of the same effect, after which an answer without a delay is too late.
Play ThenMore(Board& board, Player player, std::function<void()> move) {
  return board.Do(player, [move](const Call& call) {
    move();
    Duel::BreakEffect();
    Duel::Recover(call.tp, 100, REASON_EFFECT);
  });
}

TEST(MoveAnswers, AnswersWithADelayComeLate) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCounterSearch);
    board.Place(me, LOCATION_DECK);
    Card sought = board.Place(opponent, LOCATION_DECK);
    ThenMore(board, opponent, [sought] { Duel::SendtoHand(sought, REASON_EFFECT); })
        .By(me)
        .Respond(trap)
        .By(me)
        .ChooseAny()
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevive);
  Card mine = board.Place(me, LOCATION_MZONE);
  ThenMore(board, opponent, [mine] { Duel::Destroy(mine, REASON_EFFECT); })
      .By(me)
      .Respond(trap)
      .Resolve();
  EXPECT_TRUE(mine.IsOnField());
}

TEST(MoveAnswers, CounterSearchIsOncePerTurn) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kCounterSearch);
  Card second = board.Place(me, LOCATION_SZONE, kCounterSearch);
  board.Fill(me, LOCATION_DECK, 2);
  Group sought = board.Fill(opponent, LOCATION_DECK, 2);
  for (Card c : sought) {
    Play play = board.SendToHand(opponent, c);
    c == sought[0] ? play.By(me).Respond(first).By(me).ChooseAny().Resolve()
                   : play.NeverOffering(second).Resolve();
  }
}

// Only the opponent's own search of their own Deck is answered, and the lock on the name ends
// with the turn.
TEST(MoveAnswers, CounterSearchAnswersOnlyTheOpponentsSearchOfTheirDeck) {
  for (bool opponent_searches_mine : {true, false}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCounterSearch);
    Card sought = opponent_searches_mine ? board.Place(me, LOCATION_DECK)
                                         : board.Place(opponent, LOCATION_DECK);
    board.SendToHand(opponent_searches_mine ? opponent : me, sought).NeverOffering(trap).Resolve();
  }
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCounterSearch);
  Plain named = {.code = 90000101, .type = TYPE_TRAP};
  Card wanted = board.Place(me, LOCATION_DECK, named);
  Card sought = board.Place(opponent, LOCATION_DECK);
  board.SendToHand(opponent, sought).By(me).Respond(trap).By(me).Choose({wanted}).Resolve();
  Card set = board.Place(me, LOCATION_SZONE, named, {.position = POS_FACEDOWN});
  Activation(set).SetOperation({}).Register();
  ASSERT_FALSE(board.CanActivate(set));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(set));
}

TEST(MoveAnswers, CounterSearchIgnoresDrawsAndTheGraveyard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCounterSearch);
  Card buried = board.Place(opponent, LOCATION_GRAVE);
  DrawByEffect(board, opponent).NeverOffering(trap).Resolve();
  board.SendToHand(opponent, buried).NeverOffering(trap).Resolve();
}

TEST(MoveAnswers, HeirRisesWhenTheFallenFaceUpCardIsDestroyed) {
  struct Case {
    Player owner;
    Position position;
    bool offered;
  };
  for (Case c : {Case{me, POS_FACEUP_ATTACK, true},
                 {me, POS_FACEDOWN_DEFENSE, false},
                 {opponent, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kHeir);
    Card fallen = board.Place(c.owner, LOCATION_MZONE, kFallen, {.position = c.position});
    Card risen = board.Place(me, LOCATION_DECK, kRisen);
    board.Fill(opponent, LOCATION_MZONE, c.owner == me ? 5 : 4);
    Play play = board.Destroy(opponent, fallen).By(me);
    if (!c.offered) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.Respond(trap).Resolve();
    EXPECT_TRUE(risen.IsOnField());
  }
}

TEST(MoveAnswers, HeirSummonsFromTheHandTooDespiteSummoningConditions) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kHeir);
  Card fallen = board.Place(me, LOCATION_MZONE, kFallen);
  Card risen = board.Place(me, LOCATION_HAND, kRisen);
  risen.AddCannotBeSpecialSummoned();
  board.Destroy(opponent, fallen)
      .By(me)
      .Respond(trap)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK | LOCATION_HAND);
      })
      .Resolve();
  EXPECT_TRUE(risen.IsOnField());
}

// What the heir answered is not asked for again as it resolves: the fallen card banished from the
// Graveyard meanwhile, it still comes. Two copies chained each bring one.
TEST(MoveAnswers, HeirRisesWhateverBefellTheFallenCard) {
  for (bool two_copies : {false, true}) {
    SCOPED_TRACE(two_copies);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kHeir);
    Card second = board.Place(me, LOCATION_SZONE, kHeir);
    Card fallen = board.Place(me, LOCATION_MZONE, kFallen);
    Group risen = Group::FromCards(
        {board.Place(me, LOCATION_DECK, kRisen), board.Place(me, LOCATION_DECK, kRisen)});
    Play play = board.Destroy(opponent, fallen).By(me).Respond(trap);
    if (two_copies) {
      play.Respond(second).Choose(risen[0]).Resolve();
    } else {
      play.Meanwhile([&] { Duel::Remove(fallen, POS_FACEUP, REASON_EFFECT); })
          .Choose(risen[0])
          .Resolve();
    }
    EXPECT_EQ(Duel::GetMatchingGroupCount(
                  Own(me, LOCATION_MZONE).Where([&](Card c) { return risen.IsContains(c); })),
              two_copies ? 2 : 1);
  }
}

TEST(MoveAnswers, ReviveReturnsAMonsterDestroyedByAnEffect) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevive);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.Destroy(opponent, mine).By(me).Respond(trap).Respond(watcher).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.IsControler(me));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it was targeted
}

// The target test accepts the destroyed monster alone, and only while it lies where the destruction
// left it.
TEST(MoveAnswers, TheDestroyedMonsterIsAValidTargetOnlyWhileInTheGraveyard) {
  const std::vector<AttackerTargetCase> cases = {
      {"the monster in the Graveyard", nullptr, true, true},
      {"the monster returned to the hand",
       [](Card monster) { Duel::SendtoHand(monster, REASON_EFFECT); }, true, false},
      {"another monster", nullptr, false, false},
  };
  for (const AttackerTargetCase& c : cases) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kRevive);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card other = board.Place(me, LOCATION_GRAVE);
    ExpectValidTarget(board.Destroy(opponent, mine).By(me).Respond(trap), c, mine, other);
  }
}

// The monster comes back to one of its player's Main Monster Zones, so only that player's free
// zones count: a destroyed monster that stood in the Extra Monster Zone leaves none free behind it,
// and a full field on the other side does not matter.
TEST(MoveAnswers, ReviveNeedsAFreeMainMonsterZoneOfItsOwnPlayer) {
  for (bool mine_full : {true, false}) {
    SCOPED_TRACE(mine_full ? "my Main Monster Zones full" : "the opponent's full");
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kRevive);
    Card extra = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 4},
                             {.sequence = 5});
    board.Fill(mine_full ? me : opponent, LOCATION_MZONE, 5);
    if (mine_full) {
      board.Destroy(opponent, extra).By(me).NeverOffering(trap).Resolve();
      EXPECT_TRUE(extra.IsLocation(LOCATION_GRAVE));
    } else {
      board.Destroy(opponent, extra).By(me).Respond(trap).Resolve();
      EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE) && extra.IsControler(me));
      EXPECT_FALSE(extra.IsInExtraMZone());
    }
  }
}

// The destroyed monster that moves on from the Graveyard is a new card: banished by the cost of its
// own trigger before the Trap, it is not offered; banished while the Trap waits, nothing comes
// back.
TEST(MoveAnswers, ReviveSummonsNoMonsterThatMovedOn) {
  for (bool before : {true, false}) {
    SCOPED_TRACE(before ? "banished before the activation" : "banished while the Trap waits");
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kRevive);
    Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    if (before) {
      ForcedTrigger(mine, EVENT_TO_GRAVE)
          .SetCost(Cost::SelfBanish)
          .SetOperation([](const Call&) {})
          .Register();
      board.Destroy(opponent, mine).By(me).Forced(mine).NeverOffering(trap).Resolve();
    } else {
      board.Destroy(opponent, mine)
          .By(me)
          .Respond(trap)
          .Meanwhile([&] { Duel::Remove(mine, POS_FACEUP, REASON_EFFECT); })
          .Resolve();
    }
    EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  }
}

// The destroyed monster comes back and is sent to the Graveyard again by the same effect before the
// trap could answer: the card there is no longer the one that was destroyed, and the trap is not
// offered for it.
TEST(MoveAnswers, ReviveIsNotOfferedForADestroyedMonsterThatMovedOnSince) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevive);
  Card mine = board.Place(me, LOCATION_MZONE);
  board
      .Do(opponent,
          [mine](const Call&) {
            Duel::Destroy(mine, REASON_EFFECT);
            Duel::SpecialSummon(mine, me);
            Duel::SendtoGrave(mine, REASON_EFFECT);
          })
      .NeverOffering(trap)
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(MoveAnswers, ReviveIsRefused) {
  for (int miss : {0, 1, 2, 3}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kRevive);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card second = board.Place(me, LOCATION_MZONE);
    if (miss == 0) board.Attack(mine, theirs).NeverOffering(trap).Resolve();
    Group pair = Group::FromCards({mine, second});
    if (miss == 1) board.Destroy(opponent, pair).NeverOffering(trap).Resolve();
    if (miss == 2) {
      board.Do(opponent, [mine](const Call&) { Duel::Destroy(mine, REASON_EFFECT, LOCATION_HAND); })
          .NeverOffering(trap)
          .Resolve();
    }
    if (miss == 3) board.Destroy(opponent, theirs).NeverOffering(trap).Resolve();
  }
}

TEST(MoveAnswers, WeakestIsDestroyedAndBothTakeHalfItsAttack) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kWeakest);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 1501});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, mine).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE) && theirs.IsOnField());
  // Half of an odd ATK is rounded up, as every halving is.
  EXPECT_EQ(Duel::GetLP(me), 7249);
  EXPECT_EQ(Duel::GetLP(opponent), 7249);
}

// The weakest face-up monster is the one of the resolution: one weakened meanwhile is destroyed
// for half of its ATK then, and one turned face-down meanwhile is passed over.
TEST(MoveAnswers, WeakestIsTheWeakestAsItResolves) {
  for (bool weakened : {true, false}) {
    SCOPED_TRACE(weakened);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kWeakest);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
    Card weak = board.Place(me, LOCATION_MZONE, {.attack = 1200});
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    board.Destroy(opponent, mine)
        .By(me)
        .Respond(trap)
        .Meanwhile([&] {
          if (weakened) {
            board.Affect(strong, EFFECT_UPDATE_ATTACK, -1000);
          } else {
            Duel::ChangePosition(weak, POS_FACEDOWN_DEFENSE);
          }
        })
        .Resolve();
    EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000 - (weakened ? 400 : 900));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (weakened ? 400 : 900));
  }
}

TEST(MoveAnswers, WeakestLetsMeChooseAmongTies) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kWeakest);
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Group tied = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 800});
  board.Destroy(opponent, mine).By(me).Respond(trap).By(me).Choose({tied[1]}).Resolve();
  EXPECT_TRUE(tied[0].IsOnField() && tied[1].IsLocation(LOCATION_GRAVE));
}

TEST(MoveAnswers, WeakestIgnoresAFaceDownMonster) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kWeakest);
  Card hidden = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, hidden).NeverOffering(trap).Resolve();
}

TEST(MoveAnswers, PaybackSendsAMonsterForItsOriginalAttack) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPayback);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs =
      board.Place(opponent, LOCATION_MZONE, {.attack = 1800}, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, mine).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 6200);
}

TEST(MoveAnswers, PaybackTargetsTheMonsterIChoose) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPayback);
  Card mine = board.Place(me, LOCATION_MZONE);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 1200});
  board.Destroy(opponent, mine).By(me).Respond(trap).By(me).Choose({theirs[1]}).Resolve();
  EXPECT_TRUE(theirs[0].IsOnField() && theirs[1].IsLocation(LOCATION_GRAVE));
}

TEST(MoveAnswers, PaybackIsRefused) {
  for (bool own_effect : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kPayback);
    Group mine = board.Fill(me, LOCATION_MZONE, 2);
    board.Place(opponent, LOCATION_MZONE);
    own_effect ? board.Destroy(me, mine[0]).NeverOffering(trap).Resolve()
               : board.Destroy(opponent, mine).NeverOffering(trap).Resolve();
  }
}

// The card sent to the Graveyard is banished from there by its own trigger's cost before the trap
// could answer: it still counts as the move left it, and the trap is offered.
TEST(MoveAnswers, TheGraveyardAnswersCountACardThatMovedOnFirst) {
  for (Passcode code : {kWeakest, kPayback, kSpellGone, kSynchroLost}) {
    SCOPED_TRACE(code);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    Card spell = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
    Card sent = code == kSpellGone
                    ? board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS})
                    : board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .attack = 2000});
    board.BanishesItselfOn(sent, EVENT_TO_GRAVE);
    board.Destroy(code == kSpellGone ? me : opponent, sent).Trigger(sent).Respond(trap).Resolve();
    ASSERT_TRUE(sent.IsLocation(LOCATION_REMOVED));
    if (code == kSynchroLost) {
      EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
    } else {
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(MoveAnswers, SpellGoneAnswersTheOpponentsFaceUpSpell) {
  struct Case {
    Player owner;
    Location zone;
    bool offered;
  };
  for (Case c : {Case{opponent, LOCATION_SZONE, true},
                 {opponent, LOCATION_FZONE, false},
                 {me, LOCATION_SZONE, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSpellGone);
    CardType type = c.zone == LOCATION_FZONE ? TYPE_FIELD : TYPE_CONTINUOUS;
    Card spell = board.Place(c.owner, c.zone, {.type = TYPE_SPELL | type});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Destroy(me, spell);
    if (!c.offered) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    Card watcher = board.PlaceTargetWatcher(opponent);
    play.Respond(trap).Respond(watcher).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it was targeted
  }
}

// The opponent's Spell's own trigger, before the Trap could answer, makes it a Trap in the
// Graveyard: the Trap asks as it is offered whether it is a Spell, and does not answer it.
TEST(MoveAnswers, SpellGoneAsksTheSpellForItsTypeAsItIsOffered) {
  for (bool retyped : {false, true}) {
    SCOPED_TRACE(retyped);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSpellGone);
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    board.MovesItselfOn(spell, EVENT_TO_GRAVE, [=](const Call& call) {
      if (!call.IsProbe() && retyped) {
        SingleEffect(spell, EFFECT_CHANGE_TYPE).SetValue(TYPE_TRAP).RegisterOn(spell);
      }
      return true;
    });
    Play play = board.Destroy(me, spell).Trigger(spell);
    (retyped ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
    ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(monster.IsOnField(), retyped);
  }
}

TEST(MoveAnswers, SpellGoneSparesATargetTurnedFaceDown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSpellGone);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(me, spell)
      .Respond(trap)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

// What the destroyed card is named, or whether the sent monster is a Synchro, is asked as the Trap
// is offered: its own trigger, before the Trap could answer, renames it or makes it no Synchro in
// the Graveyard, and the Trap does not answer it.
TEST(MoveAnswers, HeirAndSynchroLostAskTheirCardAgainAsTheyAreOffered) {
  for (Passcode code : {kHeir, kSynchroLost}) {
    for (bool changed : {false, true}) {
      SCOPED_TRACE(testing::Message() << code << (changed ? " changed" : " left"));
      Board board;
      Card trap = board.Place(me, LOCATION_SZONE, code);
      Card lost = code == kHeir ? board.Place(me, LOCATION_MZONE, kFallen)
                                : board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
      Card gain = code == kHeir ? board.Place(me, LOCATION_DECK, kRisen)
                                : board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL},
                                              {.position = POS_FACEUP});
      board.MovesItselfOn(lost, EVENT_TO_GRAVE, [=](const Call& call) {
        if (call.IsProbe() || !changed) return true;
        if (code == kHeir) {
          SingleEffect(lost, EFFECT_CHANGE_CODE).SetValue(90000021).RegisterOn(lost);
        } else {
          SingleEffect(lost, EFFECT_CHANGE_TYPE)
              .SetValue(TYPE_MONSTER | TYPE_EFFECT)
              .RegisterOn(lost);
        }
        return true;
      });
      Play play = board.Destroy(opponent, lost).By(me).Trigger(lost);
      (changed ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
      ASSERT_TRUE(lost.IsLocation(LOCATION_GRAVE));
      EXPECT_EQ(gain.IsLocation(code == kHeir ? LOCATION_MZONE : LOCATION_HAND), !changed);
    }
  }
}

// The other way round: the card that went is what the Trap asks for only once its own trigger,
// before the Trap could answer, changed it in the Graveyard (made a Spell, given the fallen name,
// made a Synchro), and the Trap answers it.
TEST(MoveAnswers, TheMoveAnswersAskWhatTheirCardIsAsTheyAreOffered) {
  for (Passcode code : {kSpellGone, kHeir, kSynchroLost}) {
    SCOPED_TRACE(code);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Player owner = code == kSpellGone ? opponent : me;
    Card gone = code == kSpellGone
                    ? board.Place(owner, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS})
                    : board.Place(owner, LOCATION_MZONE, {.code = 90000021});
    Card gain = code == kSpellGone ? board.Place(opponent, LOCATION_MZONE)
                : code == kHeir    ? board.Place(me, LOCATION_DECK, kRisen)
                                   : board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL},
                                                 {.position = POS_FACEUP});
    board.MovesItselfOn(gone, EVENT_TO_GRAVE, [=](const Call& call) {
      if (call.IsProbe()) return true;
      if (code == kHeir) {
        SingleEffect(gone, EFFECT_CHANGE_CODE).SetValue(kFallen).RegisterOn(gone);
      } else {
        SingleEffect(gone, EFFECT_CHANGE_TYPE)
            .SetValue(code == kSpellGone ? TYPE_SPELL | TYPE_CONTINUOUS
                                         : TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO)
            .RegisterOn(gone);
      }
      return true;
    });
    Play play = board.Destroy(owner.Opponent(), gone);
    Play& answered = owner == me ? play.By(me) : play;
    answered.Trigger(gone).Respond(trap).Resolve();
    ASSERT_TRUE(gone.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(gain.IsLocation(code == kSpellGone ? LOCATION_GRAVE
                                : code == kHeir    ? LOCATION_MZONE
                                                   : LOCATION_HAND));
  }
}

TEST(MoveAnswers, SynchroLostAnswersABattleToo) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSynchroLost);
  Card synchro = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .attack = 1000});
  Card spell = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, synchro).By(me).RespondWhen(Duel::IsDamageStep, trap).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(MoveAnswers, SynchroLostReturnsABanishedSpell) {
  for (Player by : {opponent, me}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSynchroLost);
    Card synchro = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
    Card spell = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
    board.Place(me, LOCATION_REMOVED, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
    Play play = board.Destroy(by, synchro).By(me);
    if (by == me) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    int targeted = 0;
    Watcher(spell, EVENT_BECOME_TARGET)
        .SetOperation([&targeted](const Call&) { ++targeted; })
        .Register();
    play.Respond(trap).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && board.WasShown(spell, opponent));
    EXPECT_EQ(targeted, 1);
  }
}

TEST(MoveAnswers, ChainBlastDestroysTwoOtherSpellsOrTraps) {
  for (int others : {2, 1}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kChainBlast);
    Group targets =
        board.Fill(opponent, LOCATION_SZONE, others, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Destroy(opponent, monster).By(me);
    if (others < 2) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.Respond(trap).Resolve();
    EXPECT_TRUE(targets[0].IsLocation(LOCATION_GRAVE) && targets[1].IsLocation(LOCATION_GRAVE));
  }
}

TEST(MoveAnswers, ChainBlastIgnoresABattle) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kChainBlast);
  board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(board.Place(me, LOCATION_MZONE), theirs).NeverOffering(trap).Resolve();
}

Play BanishByMonsterEffect(Board& board, Card monster) {
  return board.Do(
      opponent, [monster](const Call&) { Duel::Remove(monster, POS_FACEUP, REASON_EFFECT); },
      TYPE_MONSTER);
}

TEST(MoveAnswers, PhaseSkipEndsThePhaseOrTheOpponentsNextMainPhase) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kPhaseSkip);
    Card other = board.Place(opponent, LOCATION_HAND);
    BanishByMonsterEffect(board, board.Place(me, LOCATION_MZONE))
        .By(me)
        .Respond(trap)
        .By(me)
        .Option(0)
        .Resolve();
    EXPECT_FALSE(board.CanSummon(other));
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPhaseSkip);
  Card other = board.Place(opponent, LOCATION_HAND);
  BanishByMonsterEffect(board, board.Place(me, LOCATION_MZONE))
      .Respond(trap)
      .By(me)
      .Option(1)
      .Resolve();
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND)));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSummon(other));
}

// The card that left the field moves on again by its own trigger's cost before the trap could
// answer: it still counts as it left, and the trap is offered.
TEST(MoveAnswers, TheLeavingAnswersCountACardThatMovedOnFirst) {
  for (Passcode code : {kHeir, kChainBlast, kPhaseSkip}) {
    SCOPED_TRACE(code);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card risen = board.Place(me, LOCATION_DECK, kRisen);
    Group spells = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card left = code == kHeir ? board.Place(me, LOCATION_MZONE, kFallen)
                              : board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    if (code == kPhaseSkip) {
      board.MovesItselfOn(left, EVENT_REMOVE, Cost::SelfToDeck);
      BanishByMonsterEffect(board, left).Trigger(left).Respond(trap).By(me).Option(0).Resolve();
      ASSERT_TRUE(left.IsLocation(LOCATION_DECK));
      EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND)));  // the rest of my phase
      continue;
    }
    board.BanishesItselfOn(left, EVENT_TO_GRAVE);
    board.Destroy(opponent, left).By(me).Trigger(left).Respond(trap).Resolve();
    ASSERT_TRUE(left.IsLocation(LOCATION_REMOVED));
    if (code == kHeir) {
      EXPECT_TRUE(risen.IsOnField());
    } else {
      EXPECT_TRUE(spells[0].IsLocation(LOCATION_GRAVE) && spells[1].IsLocation(LOCATION_GRAVE));
    }
  }
}

// Under the rules that let an event be answered after a chain has resolved in its window, the
// destroyed card banished from the Graveyard by that first chain still counts as it left.
TEST(MoveAnswers, TheAnswersCountACardThatAnEarlierChainMovedOn) {
  for (Passcode code : {kHeir, kWeakest}) {
    SCOPED_TRACE(code);
    Board board({.mode = DUEL_MODE_GOAT});
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card risen = board.Place(me, LOCATION_DECK, kRisen);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    Card left = code == kHeir ? board.Place(me, LOCATION_MZONE, kFallen)
                              : board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card remover = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Activation(remover)
        .SetOperation([left](const Call&) { Duel::Remove(left, POS_FACEUP, REASON_EFFECT); })
        .Register();
    board.Destroy(opponent, left)
        .By(me)
        .RespondWhen([left] { return left.IsLocation(LOCATION_GRAVE); }, remover)
        .RespondWhen([left] { return left.IsLocation(LOCATION_REMOVED); }, trap)
        .Resolve();
    ASSERT_TRUE(left.IsLocation(LOCATION_REMOVED));
    if (code == kHeir) {
      EXPECT_TRUE(risen.IsOnField());
    } else {
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    }
  }
}

// The same for the Traps that answer a card reaching the Graveyard: the opponent's Spell, or my
// Synchro Monster, banished from there by a first chain in the window, still counts as it was sent.
TEST(MoveAnswers, TheGraveyardAnswersCountACardThatAnEarlierChainMovedOn) {
  for (Passcode code : {kSpellGone, kSynchroLost}) {
    SCOPED_TRACE(code);
    Board board({.mode = DUEL_MODE_GOAT});
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card banished_spell =
        board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
    Card left = code == kSpellGone
                    ? board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS})
                    : board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
    Card remover = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Activation(remover)
        .SetOperation([left](const Call&) { Duel::Remove(left, POS_FACEUP, REASON_EFFECT); })
        .Register();
    board.Destroy(code == kSpellGone ? me : opponent, left)
        .By(me)
        .RespondWhen([left] { return left.IsLocation(LOCATION_GRAVE); }, remover)
        .RespondWhen([left] { return left.IsLocation(LOCATION_REMOVED); }, trap)
        .Resolve();
    ASSERT_TRUE(left.IsLocation(LOCATION_REMOVED));
    if (code == kSpellGone) {
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    } else {
      EXPECT_TRUE(banished_spell.IsLocation(LOCATION_HAND));
    }
  }
}

// In one resolution the answered card moves on again and a later move of the same kind follows
// that the trap does not answer: the trap still answers the first move, as it was.
TEST(MoveAnswers, TheDelayedAnswersFindTheirMoveBehindALaterOne) {
  for (Passcode code : {kSpellGone, kPhaseSkip}) {
    SCOPED_TRACE(code);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card other = board.Place(me, LOCATION_MZONE);
    if (code == kSpellGone) {
      Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      board
          .Do(me,
              [spell, other](const Call&) {
                Duel::SendtoGrave(spell, REASON_EFFECT);
                Duel::Remove(spell, POS_FACEUP, REASON_EFFECT);
                Duel::Destroy(other, REASON_EFFECT);
              })
          .Respond(trap)
          .Resolve();
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
      continue;
    }
    Card mine = board.Place(me, LOCATION_MZONE);
    board
        .Do(
            opponent,
            [mine, other](const Call&) {
              Duel::Remove(mine, POS_FACEUP, REASON_EFFECT);
              Duel::SendtoDeck(mine, SEQ_DECKTOP, REASON_EFFECT);
              Duel::Destroy(other, REASON_EFFECT);
            },
            TYPE_MONSTER)
        .By(me)
        .Respond(trap)
        .By(me)
        .Option(0)
        .Resolve();
    ASSERT_TRUE(mine.IsLocation(LOCATION_DECK));
    EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND)));  // the rest of my phase
  }
}

// The opponent's copy asks the moved cards about its own player: a move of mine that my copy
// would answer is not one that it answers.
TEST(MoveAnswers, TheOpponentsCopyAnswersForItsOwnPlayer) {
  for (Passcode code : {kHeir, kWeakest, kPayback, kSynchroLost, kPhaseSkip}) {
    SCOPED_TRACE(code);
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, code);
    board.Place(opponent, LOCATION_DECK, kRisen);
    board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE);
    Card mine = code == kHeir ? board.Place(me, LOCATION_MZONE, kFallen)
                              : board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
    if (code == kPhaseSkip) {
      BanishByMonsterEffect(board, mine).NeverOffering(trap).Resolve();
    } else {
      board.Destroy(code == kSynchroLost ? opponent : me, mine).NeverOffering(trap).Resolve();
    }
    EXPECT_FALSE(mine.IsOnField());
  }
}

TEST(MoveAnswers, PhaseSkipIsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kPhaseSkip);
  Card second = board.Place(me, LOCATION_SZONE, kPhaseSkip);
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  BanishByMonsterEffect(board, mine[0]).Respond(first).By(me).Option(1).Resolve();
  BanishByMonsterEffect(board, mine[1]).NeverOffering(second).Resolve();
}

TEST(MoveAnswers, PhaseSkipIsRefused) {
  for (int miss : {0, 1, 2}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kPhaseSkip);
    Card mine = board.Place(me, LOCATION_MZONE);
    if (miss == 0) {
      board
          .Do(
              opponent,
              [mine](const Call&) { Duel::Destroy(mine, REASON_EFFECT, LOCATION_REMOVED); },
              TYPE_MONSTER)
          .NeverOffering(trap)
          .Resolve();
    }
    if (miss == 1) {
      board.Banish(opponent, mine).NeverOffering(trap).Resolve();
    }
    if (miss == 2) {
      board.ToBattlePhase().Resolve();
      BanishByMonsterEffect(board, mine).NeverOffering(trap).Resolve();
    }
  }
}

// The target meets what can befall a card while the trap's link waits: turned face-down and back,
// or taken, it is still the card targeted; banished and put back, it is a new card, left alone.
TEST(MoveAnswers, TheTargetingAnswersWhileTheirLinkWaits) {
  for (Passcode code : {kPayback, kSpellGone, kChainBlast}) {
    for (Disturbance way :
         {Disturbance::kTurnedAndBack, Disturbance::kTaken, Disturbance::kPutBack}) {
      if (code == kChainBlast && way != Disturbance::kPutBack) continue;
      SCOPED_TRACE(testing::Message() << code << " way " << static_cast<int>(way));
      Board board;
      Card trap = board.Place(me, LOCATION_SZONE, code);
      Card mine = board.Place(me, LOCATION_MZONE);
      Group spells =
          board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
      Card target = code == kChainBlast ? spells[0] : theirs;
      Play play = code == kSpellGone
                      ? board.Destroy(me, spells[1]).Respond(trap).By(me).Choose({theirs})
                      : board.Destroy(opponent, mine).By(me).Respond(trap);
      play.Meanwhile([&] { Undergo(target, way); }).Resolve();
      const bool acted = way != Disturbance::kPutBack;
      EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), acted);
      if (code == kPayback) {
        EXPECT_EQ(Duel::GetLP(opponent), acted ? 6200 : 8000);
      }
      if (code == kChainBlast) {
        EXPECT_TRUE(spells[1].IsLocation(LOCATION_GRAVE));
      }
    }
  }
}

// Two copies on one chain: each link acts on its own target, and each Payback deals the damage of
// the monster that it sent.
TEST(MoveAnswers, TwoCopiesEachActOnTheirOwnTarget) {
  for (Passcode code : {kPayback, kSpellGone}) {
    SCOPED_TRACE(code);
    Board board;
    Card first = board.Place(me, LOCATION_SZONE, code);
    Card second = board.Place(me, LOCATION_SZONE, code);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Play play =
        code == kSpellGone ? board.Destroy(me, spell) : board.Destroy(opponent, mine).By(me);
    play.Respond(first).By(me).Choose({weak}).Respond(second).By(me).Choose({strong}).Resolve();
    EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE) && strong.IsLocation(LOCATION_GRAVE));
    if (code == kPayback) {
      EXPECT_EQ(Duel::GetLP(opponent), 5500);
    }
  }
}

// The opponent's Main Phase 1 skip is used up by that phase, which it skips, and the next one is
// played; a turn of theirs skipped whole hands it on; chosen during their Main Phase 1 it waits for
// their next turn.
TEST(MoveAnswers, PhaseSkipLastsForOneMainPhaseOfTheirs) {
  enum When { kMyTurn, kTheirTurnSkipped, kTheirMainPhase };
  for (When when : {kMyTurn, kTheirTurnSkipped, kTheirMainPhase}) {
    SCOPED_TRACE(when);
    Board board({.turn_player = when == kTheirMainPhase ? opponent : me});
    Card trap = board.Place(me, LOCATION_SZONE, kPhaseSkip);
    Card other = board.Place(opponent, LOCATION_HAND);
    if (when == kTheirTurnSkipped) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    BanishByMonsterEffect(board, board.Place(me, LOCATION_MZONE))
        .By(me)
        .Respond(trap)
        .By(me)
        .Option(1)
        .Resolve();
    if (when == kTheirMainPhase) {
      EXPECT_TRUE(board.CanSummon(other));  // this Main Phase 1 goes on
      board.EndTurn().Resolve();
    }
    board.EndTurn().Resolve();
    if (when == kTheirTurnSkipped) {
      ASSERT_TRUE(Duel::IsTurnPlayer(me));
      board.EndTurn().Resolve();
    }
    ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
    EXPECT_FALSE(board.CanSummon(other));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
    EXPECT_TRUE(board.CanSummon(other));
  }
}

TEST(MoveAnswers, BanishedFallSetsEveryFaceUpAttackToZero) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanishedFall);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Banish(opponent, mine).By(me).Respond(trap).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 0);
  Card later = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  EXPECT_EQ(later.GetAttack(), 2500);
}

// Answered only for a face-up monster whose player controlled it and controls it in banishment.
TEST(MoveAnswers, BanishedFallIsNotOfferedForAMonsterThatWasNotMyFaceUpOne) {
  enum Miss { kFaceDown, kBorrowed, kTheirs };
  for (Miss miss : {kFaceDown, kBorrowed, kTheirs}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kBanishedFall);
    board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    Card gone = miss == kFaceDown
                    ? board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE})
                : miss == kBorrowed ? board.Place(me, LOCATION_MZONE, {}, {.owner = opponent})
                                    : board.Place(opponent, LOCATION_MZONE);
    board.Banish(opponent, gone).NeverOffering(trap).Resolve();
  }
}

// The ATK of 0 lasts until the monster turns face-down or leaves the field, not a change of
// control; two copies in one chain both resolve.
TEST(MoveAnswers, BanishedFallLastsUntilTheMonsterTurnsOrLeaves) {
  for (Disturbance way :
       {Disturbance::kTurnedAndBack, Disturbance::kTaken, Disturbance::kPutBack}) {
    Board board;
    Card first = board.Place(me, LOCATION_SZONE, kBanishedFall);
    Card second = board.Place(me, LOCATION_SZONE, kBanishedFall);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    board.Banish(opponent, mine).By(me).Respond(first).Respond(second).Resolve();
    ASSERT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
    ASSERT_EQ(theirs.GetAttack(), 0);
    board.Do(me, [&](const Call&) { Undergo(theirs, way); }).Resolve();
    EXPECT_EQ(theirs.GetAttack(), way == Disturbance::kTaken ? 0 : 2500);
  }
}

// Without a delay it is too late for a banishment that more of the same effect followed.
TEST(MoveAnswers, BanishedFallMissesABanishmentFollowedByMore) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanishedFall);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  ThenMore(board, opponent, [mine] { Duel::Remove(mine, POS_FACEUP, REASON_EFFECT); })
      .NeverOffering(trap)
      .Resolve();
}

TEST(MoveAnswers, BanishedFallNeedsAFaceUpMonster) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanishedFall);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Banish(opponent, mine).NeverOffering(trap).Resolve();
}

}  // namespace
