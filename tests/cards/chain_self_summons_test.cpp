#include "board.h"

namespace {

constexpr Passcode kResolvedAnswer = 10851853, kCounterFollower = 20951752,
                   kNegationFollower = 24857466;

auto nothing = [](const Call&) {};

// A Set Counter Trap that negates the activation it answers.
Card CounterTrap(Board& board, Player player) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                          {.position = POS_FACEDOWN});
  Activation(trap, EVENT_CHAINING).Does(action::NegateActivation()).Register();
  return trap;
}

// A Set Counter Trap whose activation does nothing.
Card PlainCounterTrap(Board& board, Player player) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                          {.position = POS_FACEDOWN});
  Activation(trap).SetOperation({}).Register();
  return trap;
}

TEST(ChainSelfSummons, ResolvedTrapOfYoursOrSpellOfTheirsOffersTheSummon) {
  struct Case {
    Player by;
    CardType type;
    bool offered;
  };
  for (auto [by, type, offered] : {Case{me, TYPE_TRAP, true},
                                   {opponent, TYPE_SPELL, true},
                                   {me, TYPE_SPELL, false},
                                   {opponent, TYPE_TRAP, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kResolvedAnswer);
    if (offered) {
      board.Do(by, nothing, type).Trigger(c).Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(c.IsStatus(STATUS_PROC_COMPLETE));
    } else {
      board.Do(by, nothing, type).Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
    }
  }
}

TEST(ChainSelfSummons, ResolvedAnswerSummonsOnlyItselfOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kResolvedAnswer);
  Card second = board.Place(me, LOCATION_HAND, kResolvedAnswer);
  board.Do(me, nothing, TYPE_TRAP).Decline(first).Decline(second).Resolve();
  board.Do(me, nothing, TYPE_TRAP).Trigger(first).Resolve();
  board.Do(me, nothing, TYPE_TRAP).Resolve();  // the second copy is not offered
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  board.SummonByEffect(second).Resolve();  // other effects cannot summon it
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(ChainSelfSummons, ResolvedAnswerIsOfferedAfterTheWholeChain) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kResolvedAnswer);
  Card spell = board.PlaceQuick(me, TYPE_SPELL), trap = board.PlaceQuick(me);
  board.Activate(spell).Respond(trap).Trigger(c).Resolve();  // the Spell resolved after the Trap
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(ChainSelfSummons, SentToTheGraveyardItReturnsThreeBanishedSpellsAndTrapsAndDraws) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kResolvedAnswer);
  Card mine1 = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card mine2 = board.Place(me, LOCATION_REMOVED, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  Card theirs =
      board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card watcher = board.PlaceTargetWatcher(opponent);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND), lp = Duel::GetLP(opponent);
  // More happens after it went, at a new moment.
  board.DestroyAmidEffect(me, c, board.Place(me, LOCATION_HAND))
      .Trigger(c)
      .Respond(watcher)
      .By(me)
      .First(mine2)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), lp + 100);  // it targets
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  EXPECT_TRUE(mine1.IsLocation(LOCATION_DECK) && mine2.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK) && theirs.IsControler(opponent));
  EXPECT_EQ(theirs.GetSequence(), 0);
}

TEST(ChainSelfSummons, ReturnOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kResolvedAnswer);
  Card second = board.Place(me, LOCATION_MZONE, kResolvedAnswer);
  for (int i = 0; i < 6; ++i) {
    board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  }
  board.Destroy(me, c).Trigger(c).ChooseAny(3).Resolve();
  board.Destroy(me, second).Resolve();  // not offered again this turn
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 3);
}

TEST(ChainSelfSummons, ReturnNeedsThreeFaceupBanishedSpellsOrTraps) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kResolvedAnswer);
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_EFFECT}, {.position = POS_FACEUP});
  board.Destroy(me, c).Resolve();  // not offered
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 4);
}

TEST(ChainSelfSummons, ReturnDrawsEvenWhenATargetLeft) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kResolvedAnswer);
  Group cards;
  for (int i = 0; i < 3; ++i) {
    cards = cards.AddCard(
        board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_TRAP}, {.position = POS_FACEUP}));
  }
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Destroy(me, c)
      .Trigger(c)
      .Meanwhile([&] { Duel::SendtoHand(cards[0], REASON_EFFECT); })
      .First(cards[1])
      .Resolve();
  EXPECT_TRUE(cards[1].IsLocation(LOCATION_DECK) && cards[2].IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

TEST(ChainSelfSummons, YourResolvedCounterTrapCardTributesAllAndDestroysPerFairy) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
  Card fairy1 = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  Card fairy2 = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  Card warrior = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  Card a = board.Place(opponent, LOCATION_MZONE), b = board.Place(opponent, LOCATION_MZONE);
  Card kept = board.Place(opponent, LOCATION_MZONE);
  board.Activate(PlainCounterTrap(board, me)).Trigger(c).Trigger(c).Choose({a, b}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  for (Card tribute : {fairy1, fairy2, warrior}) EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

TEST(ChainSelfSummons, CounterFollowerIsDeclinedAndWantsTheCardOfYourCounterTrap) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Activate(PlainCounterTrap(board, me)).Decline(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND) && monster.IsLocation(LOCATION_MZONE));
  }
  {  // the opponent's Counter Trap
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
    board.Place(me, LOCATION_MZONE);
    board.Activate(PlainCounterTrap(board, opponent)).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  }
  {  // a Trap that is not a Counter Trap
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
    board.Place(me, LOCATION_MZONE);
    board.Activate(board.PlaceQuick(me)).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  }
}

TEST(ChainSelfSummons, CounterFollowerMarkIsClearedByTheNextChain) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
  board.Place(me, LOCATION_MZONE);
  board.Activate(PlainCounterTrap(board, me)).Decline(c).Resolve();
  board.Do(me, nothing, TYPE_TRAP).Resolve();  // a chain without a Counter Trap: not offered
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
}

// Back in the hand only after the next chain has begun, the card is a new one: the mark of its
// earlier stay there is not its own.
TEST(ChainSelfSummons, CounterFollowerMarkStaysWithTheCardThatSawTheCounterTrap) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
  board.Place(me, LOCATION_MZONE);
  board.Activate(PlainCounterTrap(board, me)).Decline(c).Resolve();
  Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT);
  board
      .Do(
          me, [c](const Call&) { Duel::SendtoHand(c, REASON_EFFECT); }, TYPE_TRAP)
      .NeverOffering(c)
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
}

TEST(ChainSelfSummons, CounterFollowerTributesMakeRoomOnAFullField) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
  Group tributes = board.Fill(me, LOCATION_MZONE, 5);
  board.Activate(PlainCounterTrap(board, me)).Trigger(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 5 + 1);  // and the Counter Trap
}

// An opposing monster that may be Tributed only by a special permission goes too if the player says
// so.
TEST(ChainSelfSummons, CounterFollowerAsksItsPlayerAboutBorrowedTributes) {
  for (bool yes : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card borrowed = board.Place(opponent, LOCATION_MZONE);
    board.Affect(borrowed, EFFECT_EXTRA_RELEASE_NONSUM);
    Play play = board.Activate(PlainCounterTrap(board, me));
    (void)play.Trigger(c);
    (void)(yes ? play.Yes() : play.No());
    play.Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && mine.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(borrowed.IsLocation(LOCATION_GRAVE), yes);
  }
}

TEST(ChainSelfSummons, CounterFollowerThatLeftTheHandIsNotSummoned) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
  Card tribute = board.Place(me, LOCATION_MZONE);
  board.Activate(PlainCounterTrap(board, me))
      .Trigger(c)
      .Meanwhile([c] { Duel::SendtoGrave(c, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && tribute.IsLocation(LOCATION_GRAVE));
}

TEST(ChainSelfSummons, CounterFollowerDestroysNothingOnAnEmptyOpposingField) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
  board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  board.Activate(PlainCounterTrap(board, me)).Trigger(c).NoLongerOffering(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(ChainSelfSummons, NoFairyTributedDestroysNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCounterFollower);
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(PlainCounterTrap(board, me))
      .Trigger(c)
      .Resolve();  // the destruction is not offered
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_MZONE));
}

// A negated Spell of the other player's summons it and damages that player: mine, or in the
// opponent's hand, theirs.
TEST(ChainSelfSummons, NegatedSpellOfTheOpponentsDealsDamage) {
  for (Player holder : {me, opponent}) {
    SCOPED_TRACE(holder == me ? "in my hand" : "in the opponent's hand");
    Board board;
    Card c = board.Place(holder, LOCATION_HAND, kNegationFollower);
    Card counter = CounterTrap(board, holder);
    board.Activate(board.PlaceQuick(holder.Opponent(), TYPE_SPELL))
        .By(holder)
        .Respond(counter)
        .Trigger(c)
        .Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsControler(holder));
    EXPECT_EQ(Duel::GetLP(holder.Opponent()), 8000 - 1500);
  }
}

TEST(ChainSelfSummons, NegatedMonsterEffectRevivesAndNegatedTrapDestroys) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNegationFollower);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_NORMAL});
    Card dead = board.Place(me, LOCATION_GRAVE, {.type = TYPE_NORMAL});
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_NORMAL});
    board.Fill(opponent, LOCATION_MZONE, 4);  // only the opponent's field is full
    Card counter = CounterTrap(board, me);
    board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER))
        .By(me)
        .Respond(counter)
        .Trigger(c)
        .Choose({dead})
        .Resolve();
    EXPECT_TRUE(dead.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNegationFollower);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card counter = CounterTrap(board, me);
    board.Activate(board.PlaceQuick(opponent)).By(me).Respond(counter).Trigger(c).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  }
}

TEST(ChainSelfSummons, NegationFollowerRecordsOnlyYourCounterTrapsNegatingTheOpponent) {
  {  // your own activation, negated by your own Counter Trap
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNegationFollower);
    Card counter = CounterTrap(board, me);
    board.Activate(board.PlaceQuick(me, TYPE_SPELL)).Respond(counter).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  }
  {  // your own activation, negated by the opponent's Counter Trap
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNegationFollower);
    Card counter = CounterTrap(board, opponent);
    board.Activate(board.PlaceQuick(me, TYPE_SPELL)).By(opponent).Respond(counter).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  }
  {  // a negation by a Trap that is not a Counter Trap
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNegationFollower);
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Activation(trap, EVENT_CHAINING).Does(action::NegateActivation()).Register();
    board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).By(me).Respond(trap).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  }
}

TEST(ChainSelfSummons, DeclinedNegationFollowerForgetsWhatItSaw) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kNegationFollower);
  Card counter = CounterTrap(board, me);
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL))
      .By(me)
      .Respond(counter)
      .Decline(c)
      .Resolve();
  board.Activate(board.PlaceQuick(me)).Resolve();  // the record was used up: not offered again
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

}  // namespace
