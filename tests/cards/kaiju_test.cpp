#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kGatherer = 11163040, kMaker = 28674152, kToken = 28674153, kLocker = 29726552,
                   kFighter = 29913783;

const Plain kKaiju = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_KAIJU}, .level = 7};
const Plain kKaijuSpell = {.type = TYPE_SPELL, .setcodes = {SET_KAIJU}};

// The card's procedure onto its own player's field, which follows the one onto the opponent's.
Effect OwnFieldProcedure(Card kaiju) {
  Effect found;
  for (Effect e : kaiju.GetOwnEffects()) {
    if (e.GetCode() == EFFECT_SPSUMMON_PROC) found = e;
  }
  return found;
}

Card PlaceGatherer(Board& board, Player player, int counters) {
  Card gatherer = board.Place(player, LOCATION_SZONE, kGatherer, {.position = POS_FACEUP});
  if (counters > 0) gatherer.AddCounter(COUNTER_KAIJU, counters);
  return gatherer;
}

// The Tribute procedure puts it on the opponent's side; the other needs a face-up Kaiju there; a
// player controls one Kaiju at a time.
TEST(Kaiju, TheProceduresAndTheOneKaijuRule) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kMaker);
  EXPECT_FALSE(board.CanSpecialSummon(first));
  Card victim = board.Place(opponent, LOCATION_MZONE, {});
  board.SpecialSummon(first).Choose({victim}).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsControler(opponent) && first.IsPosition(POS_FACEUP_ATTACK));
  Card second = board.Place(me, LOCATION_HAND, kLocker);
  Effect own_field = OwnFieldProcedure(second);
  board.SpecialSummon(second, own_field).Resolve();
  EXPECT_TRUE(second.IsControler(me) && second.IsPosition(POS_FACEUP_ATTACK));
  Card third = board.Place(me, LOCATION_HAND, kMaker);
  EXPECT_FALSE(board.CanSpecialSummon(third, OwnFieldProcedure(third)));
}

// One counter for each summon that brings Kaiju from the hand or Graveyard, however many; none
// from the Deck or banishment; at most 5.
TEST(Kaiju, TheGathererCountsSummonsFromTheHandOrGraveyard) {
  Board board;
  Card gatherer = PlaceGatherer(board, me, 0);
  Card a = board.Place(me, LOCATION_HAND, kKaiju);
  Card b = board.Place(opponent, LOCATION_GRAVE, kKaiju);
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummonStep(a, me);
            Duel::SpecialSummonStep(b, opponent, {.to = opponent});
            Duel::SpecialSummonComplete();
          })
      .Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_KAIJU), 1);
  for (Location from : {LOCATION_DECK, LOCATION_REMOVED}) {
    Card other = board.Place(opponent, from, kKaiju);
    board.SummonByEffect(other).Resolve();
  }
  Card plain = board.Place(me, LOCATION_HAND, {});
  board.SummonByEffect(plain).Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_KAIJU), 1);
  gatherer.AddCounter(COUNTER_KAIJU, 3);
  for (int i = 0; i < 2; ++i) {
    Card more = board.Place(me, LOCATION_GRAVE, kKaiju);
    board.SummonByEffect(more).Resolve();
  }
  EXPECT_EQ(gatherer.GetCounter(COUNTER_KAIJU), 5);
}

// An opponent's Kaiju gives way to a Kaiju of another original name from my Deck, on their side.
TEST(Kaiju, TheGathererReplacesAKaijuOnItsOwnSide) {
  Board board;
  Card gatherer = PlaceGatherer(board, me, 0);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMaker);
  board.Place(me, LOCATION_DECK, kMaker);
  Card other = board.Place(me, LOCATION_DECK, kLocker);
  board.Activate(gatherer, 0).Choose({theirs}).Offering({other}).Choose({other}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && other.IsControler(opponent));
  EXPECT_FALSE(board.CanActivate(gatherer, 0));

  // Gone by then, it destroys nothing.
  Board gone;
  Card left = PlaceGatherer(gone, me, 0);
  Card spared = gone.Place(opponent, LOCATION_MZONE, kMaker);
  gone.Place(me, LOCATION_DECK, kLocker);
  gone.Activate(left, 0)
      .Choose({spared})
      .Meanwhile([&] { Duel::Destroy(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_MZONE));

  // Only a Deck card of the same original name: no target.
  Board same;
  Card second = PlaceGatherer(same, me, 0);
  same.Place(opponent, LOCATION_MZONE, kMaker);
  same.Place(me, LOCATION_DECK, kMaker);
  EXPECT_FALSE(same.CanActivate(second, 0));
}

// The replacement goes to the side of the target as it is destroyed: one taken while the link
// waits is replaced on its taker's side, one turned face-down and back on its own; one banished and
// returned is a new card, and nothing is destroyed or summoned.
TEST(Kaiju, TheGathererReplacesTheTargetAsItIsAtResolution) {
  struct Row {
    WhileItWaits befalls;
    bool replaced;
    Player side;
  };
  for (auto [befalls, replaced, side] : {Row{kTaken, true, me},
                                         {kTurnedFaceDownAndUp, true, opponent},
                                         {kBanishedAndReturned, false, opponent}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card gatherer = PlaceGatherer(board, me, 0);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kMaker);
    Card other = board.Place(me, LOCATION_DECK, kLocker);
    Play play =
        board.Activate(gatherer, 0).Choose({theirs}).Meanwhile([&] { befalls.befalls(theirs); });
    (replaced ? play.Choose({other}) : play).Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), replaced);
    EXPECT_EQ(other.IsLocation(LOCATION_MZONE), replaced);
    if (replaced) {
      EXPECT_TRUE(other.IsControler(side));
    }
  }
}

TEST(Kaiju, TheGathererSearchesWithThreeCounters) {
  Board board;
  Card gatherer = PlaceGatherer(board, me, 2);
  Card spell = board.Place(me, LOCATION_DECK, kKaijuSpell);
  board.Place(me, LOCATION_DECK, kGatherer);
  EXPECT_FALSE(board.CanActivate(gatherer, 1));
  gatherer.AddCounter(COUNTER_KAIJU, 1);
  board.Activate(gatherer, 1).Offering({spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(gatherer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && board.WasShown(spell, opponent));
}

// The counters may come from the opponent's card; the Token is no Synchro Material.
TEST(Kaiju, TheMakerSpendsCountersFromEitherSideForItsToken) {
  Board board;
  Card maker = board.Place(me, LOCATION_MZONE, kMaker);
  Card theirs = PlaceGatherer(board, opponent, 2);
  board.Activate(maker).Resolve();
  EXPECT_EQ(theirs.GetCounter(COUNTER_KAIJU), 0);
  Card token = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); }));
  ASSERT_TRUE(token);
  EXPECT_EQ(token.GetOwner(), me);
  EXPECT_EQ(token.GetAttack(), 2800);
  EXPECT_EQ(token.GetLevel(), 7);
  EXPECT_TRUE(token.IsRace(RACE_FIEND) && token.IsAttribute(ATTRIBUTE_DARK));
  EXPECT_TRUE(token.IsHasEffect(EFFECT_CANNOT_BE_SYNCHRO_MATERIAL));
  theirs.AddCounter(COUNTER_KAIJU, 2);
  EXPECT_FALSE(board.CanActivate(maker));
}

TEST(Kaiju, TheMakerDeclaresItsTokenOfNoPlayer) {
  Board board({.turn_player = opponent});
  Card maker = board.Place(opponent, LOCATION_MZONE, kMaker);
  PlaceGatherer(board, opponent, 2);
  board.Activate(maker).Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, PLAYER_0); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
}

// Under a lock that lets only DARK Fiends of Level 7 with 2800 ATK and 0 DEF arrive, the Token
// still comes; under one that forbids them all, it is not offered.
TEST(Kaiju, TheMakersTokenHasItsPrintedProperties) {
  for (bool forbids_all : {false, true}) {
    Board board;
    Card maker = board.Place(me, LOCATION_MZONE, kMaker);
    PlaceGatherer(board, me, 2);
    PlayerEffect(maker, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
        .SetTarget([forbids_all](Effect, Card c) {
          bool token_like = c.IsRace(RACE_FIEND) && c.IsAttribute(ATTRIBUTE_DARK) && c.IsLevel(7) &&
                            c.IsAttack(2800) && c.IsDefense(0);
          return forbids_all || !token_like;
        })
        .RegisterFor(me);
    EXPECT_EQ(board.CanActivate(maker), !forbids_all);
  }
}

// The opponent's face-up summons are locked until the end of the next turn; not mine, nor a
// summon that brings this card too.
TEST(Kaiju, TheLockerLocksTheOpponentsSummonedMonsters) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  Card gatherer = PlaceGatherer(board, me, 4);
  Card summoned = board.Place(opponent, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board.Summon(summoned).Trigger(locker).Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_KAIJU), 2);
  EXPECT_TRUE(summoned.IsDisabled());
  Card facedown = board.Place(opponent, LOCATION_HAND, {});
  board.SummonByEffect(facedown, {.position = POS_FACEDOWN_DEFENSE})
      .NeverOffering(locker)
      .Resolve();
  EXPECT_FALSE(board.CanAttack(summoned));
  board.EndTurn().Resolve();
  EXPECT_TRUE(summoned.IsDisabled());
  Card mine = board.Place(me, LOCATION_HAND, {});
  board.Summon(mine).NeverOffering(locker).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(summoned.IsDisabled());
}

// Every related monster is locked and negated without testing that it is still face-up.
TEST(Kaiju, TheLockerLocksAMonsterTurnedFaceDownAllTheSame) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  PlaceGatherer(board, me, 4);
  Card summoned = board.Place(opponent, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board.Summon(summoned)
      .Trigger(locker)
      .Meanwhile([&] { Duel::ChangePosition(summoned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, summoned, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(summoned.IsDisabled() && summoned.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

// An earlier link's cost banishes one of the two summoned monsters and Special Summons it back
// before the locker's link is made: that one is a new card, not one of those summoned, and only the
// other is locked.
TEST(Kaiju, TheLockerPassesOverAMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  PlaceGatherer(board, me, 4);
  Card moved = board.Place(opponent, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_EFFECT});
  Card stayed = board.Place(opponent, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_EFFECT});
  BanishesAndSummonsBackOn(board.Place(opponent, LOCATION_MZONE), EVENT_SPSUMMON_SUCCESS, moved);
  board
      .Do(opponent,
          [&](const Call& call) {
            Duel::SpecialSummonStep(moved, call.tp);
            Duel::SpecialSummonStep(stayed, call.tp);
            Duel::SpecialSummonComplete();
          })
      .Trigger(locker)
      .Resolve();
  ASSERT_TRUE(moved.IsOnField());
  EXPECT_TRUE(stayed.IsDisabled());
  EXPECT_FALSE(moved.IsDisabled() || moved.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

// Summoned in the same event as the opponent's monster, it does not answer.
TEST(Kaiju, TheLockerIgnoresASummonThatBringsItToo) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_HAND, kLocker);
  PlaceGatherer(board, me, 4);
  Card theirs = board.Place(opponent, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board
      .Do(opponent,
          [&](const Call& call) {
            Duel::SpecialSummonStep(theirs, call.tp);
            Duel::SpecialSummonStep(locker, call.tp, {.to = me, .ignore_conditions = true});
            Duel::SpecialSummonComplete();
          })
      .NeverOffering(locker)
      .Resolve();
  EXPECT_TRUE(locker.IsLocation(LOCATION_MZONE) && !theirs.IsDisabled());
}

TEST(Kaiju, TheLockerNeedsTwoCounters) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  PlaceGatherer(board, opponent, 1);
  board.Summon(board.Place(opponent, LOCATION_HAND, {})).NeverOffering(locker).Resolve();
}

// In the opponent's Main Phase it banishes the Kaiju that I control but they own, then may revive.
TEST(Kaiju, TheFighterBanishesAKaijuItsPlayerDoesNotOwn) {
  Board board({.turn_player = opponent});
  Card fighter = board.Place(me, LOCATION_HAND, kFighter);
  Card owned = board.Place(me, LOCATION_MZONE, kMaker);
  EXPECT_FALSE(board.CanActivate(fighter));
  Duel::SendtoGrave(owned, REASON_RULE);
  Card given = board.Place(me, LOCATION_MZONE, kMaker, {.owner = opponent});
  Card revived = board.Place(me, LOCATION_GRAVE, {});
  board.Activate(fighter).Yes().Choose({revived}).Resolve();
  EXPECT_TRUE(given.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fighter.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
}

TEST(Kaiju, TheFighterHoldsAgainstKaiju) {
  Board board({.turn_player = opponent});
  Card fighter = board.Place(me, LOCATION_MZONE, kFighter);
  Card kaiju = board.Place(opponent, LOCATION_MZONE, kMaker);
  board.Attack(kaiju, fighter).Resolve();
  EXPECT_TRUE(fighter.IsLocation(LOCATION_MZONE));
  Card plain = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(plain, fighter).Resolve();
  EXPECT_TRUE(fighter.IsLocation(LOCATION_GRAVE));
  // Kaiju cards' effects do not reach it; others do.
  Board effects;
  Card immune = effects.Place(me, LOCATION_MZONE, kFighter);
  Card gatherer = PlaceGatherer(effects, me, 0);
  Card kaijuspell = effects.Place(me, LOCATION_SZONE, kKaijuSpell, {.position = POS_FACEUP});
  Effect theirs = Effect::CreateEffect(kaijuspell);
  Effect mine = Effect::CreateEffect(gatherer);
  EXPECT_TRUE(immune.IsImmuneToEffect(theirs) && immune.IsImmuneToEffect(mine));
  EXPECT_FALSE(immune.IsImmuneToEffect(
      Effect::CreateEffect(effects.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}))));
}

// Once per duel, in its player's End Phase only.
TEST(Kaiju, TheFighterReturnsOncePerDuel) {
  Board board({.deck = 10});
  Card fighter = board.Place(me, LOCATION_GRAVE, kFighter);
  board.EndTurn().Trigger(fighter).Resolve();
  EXPECT_TRUE(fighter.IsLocation(LOCATION_MZONE));
  Duel::SendtoGrave(fighter, REASON_RULE);
  board.EndTurn().NeverOffering(fighter).Resolve();
  board.EndTurn().NeverOffering(fighter).Resolve();
}

// The Gatherer's summon and search and the Fighter's possible revival are chosen at resolution and
// declared for no player: here the cards are the opponent's.
TEST(Kaiju, TheSearchAndTheRevivalAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card gatherer = PlaceGatherer(board, opponent, 0);
    Card theirs = board.Place(me, LOCATION_MZONE, kMaker);
    Card other = board.Place(opponent, LOCATION_DECK, kLocker);
    board.Activate(gatherer, 0)
        .Choose({theirs})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({other})
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card gatherer = PlaceGatherer(board, opponent, 3);
    Card spell = board.Place(opponent, LOCATION_DECK, kKaijuSpell);
    board.Activate(gatherer, 1)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({spell})
        .Resolve();
  }
  {
    Board board;
    Card fighter = board.Place(opponent, LOCATION_HAND, kFighter);
    board.Place(opponent, LOCATION_MZONE, kMaker, {.owner = me});
    Card revived = board.Place(opponent, LOCATION_GRAVE, {});
    board.Activate(fighter)
        .Inspect([] {
          ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE);
        })
        .Yes()
        .Choose({revived})
        .Resolve();
  }
}

}  // namespace
