#include "board.h"

namespace {

constexpr Passcode kDrawBeast = 16003979, kNameBeast = 2067935, kReviveBeast = 25924653,
                   kSearchBeast = 2619149, kPairBeast = 26582143, kSetBreaker = 29590752,
                   kFetcher = 3030892;

SummonOptions Beast(int value) { return {.type = static_cast<SummonType>(value)}; }

// A Gladiator Beast that battled goes back to the Deck and brings out another, which is marked.
TEST(Gladiator, RotationSwapsTheBattlerForAMarkedBeastOfAnotherName) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kSearchBeast);
  Card same = board.Place(me, LOCATION_DECK, kSearchBeast);
  Card other = board.Place(me, LOCATION_DECK, kPairBeast);
  board.Attack(beast, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  board.ToMainPhase2().Trigger(beast).Offering({other}).Choose(other).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.HasFlagEffect(kPairBeast));
}

TEST(Gladiator, RotationIsOptionalAndNeedsABattle) {
  {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kDrawBeast);
    board.Place(me, LOCATION_DECK, kPairBeast);
    board.Attack(beast, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    board.ToMainPhase2().Decline(beast).Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kDrawBeast);
    Card other = board.Place(me, LOCATION_DECK, kPairBeast);
    board.Attack(beast).Resolve();  // a direct attack battles no monster
    board.ToMainPhase2().Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  }
}

// Offered at the end of the opponent's Battle Phase too; the Gladiator one takes any Gladiator.
TEST(Gladiator, RotationInTheOpponentsTurnAndTheWiderSet) {
  Board board({.turn_player = opponent});
  Card beast = board.Place(me, LOCATION_MZONE, kNameBeast, {.position = POS_FACEUP_DEFENSE});
  Card gladiator = board.Place(me, LOCATION_DECK,
                               {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_GLADIATOR}});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), beast).Resolve();
  board.ToMainPhase2().Trigger(beast).Choose(gladiator).Resolve();
  EXPECT_TRUE(gladiator.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(gladiator.GetControler(), me);
}

// With every zone but its own taken, each rotation may start; the one that counts free zones
// without its own starts too when the Extra Monster Zone is all that is left after it.
TEST(Gladiator, RotationTakesTheZoneThatItsBattlerFrees) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kSearchBeast);
  board.Fill(me, LOCATION_MZONE, 4);
  Card other = board.Place(me, LOCATION_DECK, kPairBeast);
  board.Attack(beast, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  board.ToMainPhase2().Trigger(beast).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(Gladiator, DrawBeastDiscardsABeastToDrawTwo) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kDrawBeast);
  Card discard = board.Place(me, LOCATION_HAND, kNameBeast);
  board.Place(me, LOCATION_HAND, {});  // not a Gladiator Beast
  board.Fill(me, LOCATION_DECK, 3);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SummonByEffect(beast, Beast(104)).Trigger(beast).Choose(discard).Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// Only a summon of a Gladiator Beast effect sets off the arrival triggers.
TEST(Gladiator, ArrivalTriggersNeedAGladiatorBeastSummon) {
  for (auto [value, offered] : {std::pair(99, false), {100, true}, {149, true}, {150, false}}) {
    Board board;
    Card beast = board.Place(me, LOCATION_DECK, kDrawBeast);
    board.Place(me, LOCATION_HAND, kNameBeast);
    board.Fill(me, LOCATION_DECK, 3);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (offered) {
      board.SummonByEffect(beast, Beast(value)).Decline(beast).Resolve();
    } else {
      board.SummonByEffect(beast, Beast(value)).Resolve();
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand) << value;
  }
}

TEST(Gladiator, NameBeastBanishesAGladiatorAndTakesItsOriginalName) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kNameBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.Place(me, LOCATION_GRAVE, {});                // not a Gladiator
  board.Place(opponent, LOCATION_GRAVE, kDrawBeast);  // not mine
  board.SummonByEffect(beast, Beast(112)).Trigger(beast).Offering({fallen}).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(beast.IsCode(kSearchBeast));
  board.EndTurn().Resolve();
  EXPECT_TRUE(beast.IsCode(kNameBeast));
}

TEST(Gladiator, NameBeastKeepsItsNameWhenTheTargetLeft) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kNameBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.SummonByEffect(beast, Beast(112))
      .Trigger(beast)
      .Meanwhile([&] { Duel::SendtoHand(fallen, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(beast.IsCode(kNameBeast));
}

TEST(Gladiator, ReviveBeastRevivesNegatedAndTiesTheMonsterToItself) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kReviveBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.SummonByEffect(beast, Beast(104)).Trigger(beast).Resolve();
  ASSERT_TRUE(fallen.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fallen.IsDisabled());
  EXPECT_FALSE(fallen.HasFlagEffect(kSearchBeast));  // revived, not marked
  board.Destroy(opponent, beast).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_DECK));
}

TEST(Gladiator, ReviveBeastLeavingAfterTheRevivedMonsterMovesNothing) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kReviveBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.SummonByEffect(beast, Beast(104)).Trigger(beast).Resolve();
  board.Destroy(opponent, fallen).Resolve();
  board.Destroy(opponent, beast).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
}

// A revived Search Beast bears no mark and so finds nothing; a Pair Beast's pair are both marked.
TEST(Gladiator, SearchAfterABattleWinNeedsTheMark) {
  {
    Board board;
    Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
    Card searcher = board.Place(me, LOCATION_HAND, kSearchBeast);
    Card wanted = board.Place(me, LOCATION_DECK, kDrawBeast);
    board.Place(me, LOCATION_DECK, {});  // not a Gladiator Beast
    board.Activate(pair).Choose(searcher).Resolve();
    ASSERT_TRUE(pair.IsLocation(LOCATION_MZONE) && searcher.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(board.WasShown(searcher, opponent));
    EXPECT_TRUE(pair.HasFlagEffect(kPairBeast) && searcher.HasFlagEffect(kSearchBeast));
    board.Attack(searcher, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
        .Trigger(searcher)
        .Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
  {
    Board board;
    Card searcher = board.Place(me, LOCATION_DECK, kSearchBeast);
    Card wanted = board.Place(me, LOCATION_DECK, kDrawBeast);
    board.SummonByEffect(searcher, Beast(104)).Resolve();
    board.Attack(searcher, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  }
}

TEST(Gladiator, PairBeastOncePerTurnNeedsTwoZonesAndAnUnrevealedPartner) {
  {
    Board board;
    Card first = board.Place(me, LOCATION_HAND, kPairBeast);
    Card second = board.Place(me, LOCATION_HAND, kPairBeast);
    board.Place(me, LOCATION_HAND, kDrawBeast);
    board.Place(me, LOCATION_HAND, kSearchBeast);
    board.Activate(first).Choose(second).Resolve();
    // both arrived; the copies' searches find nothing here
    EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
    Card third = board.Place(me, LOCATION_HAND, kPairBeast);
    EXPECT_FALSE(board.CanActivate(third));
  }
  {
    Board board;
    board.Fill(me, LOCATION_MZONE, 4);
    Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
    board.Place(me, LOCATION_HAND, kSearchBeast);
    EXPECT_FALSE(board.CanActivate(pair));
  }
  {
    Board board;
    Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
    board.Place(me, LOCATION_HAND, {.type = TYPE_MONSTER, .setcodes = {SET_GLADIATOR}});
    EXPECT_FALSE(board.CanActivate(pair));
  }
}

TEST(Gladiator, PairBeastSummonsNothingWhenThePartnerLeftTheHand) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
  Card partner = board.Place(me, LOCATION_HAND, kSearchBeast);
  board.Activate(pair)
      .Choose(partner)
      .Meanwhile([&] { Duel::SendtoGrave(partner, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(pair.IsLocation(LOCATION_HAND));
}

TEST(Gladiator, PairBeastSearchesAGladiatorSpellOrTrapOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_DECK, kPairBeast);
  Card second = board.Place(me, LOCATION_DECK, kPairBeast);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_GLADIATOR}});
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GLADIATOR}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});  // not a Gladiator
  board.SummonByEffect(first, Beast(100))
      .Trigger(first)
      .Offering({trap, spell})
      .Choose(trap)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  board.SummonByEffect(second, Beast(100)).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
}

TEST(Gladiator, SetBreakerMustDestroyASetCardOutsideTheFieldZone) {
  Board board;
  Card breaker = board.Place(me, LOCATION_DECK, kSetBreaker);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
              {.position = POS_FACEDOWN});
  board.SummonByEffect(breaker, Beast(100)).Forced(breaker).Offering({set}).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
}

TEST(Gladiator, SetBreakerSparesATargetTurnedFaceUp) {
  Board board;
  Card breaker = board.Place(me, LOCATION_DECK, kSetBreaker);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.SummonByEffect(breaker, Beast(100))
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEUP); })
      .Resolve();
  EXPECT_TRUE(set.IsOnField());
}

// At the end of its own Battle Phase it discards, or goes back to the Deck.
TEST(Gladiator, SetBreakerPaysForItsBattle) {
  for (bool discard : {true, false}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kSetBreaker);
    Card card = board.Place(me, LOCATION_HAND, {});
    board.Attack(breaker, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    if (discard) {
      board.ToMainPhase2().Yes().Resolve();
    } else {
      board.ToMainPhase2().No().Resolve();
    }
    EXPECT_EQ(card.IsLocation(LOCATION_GRAVE), discard);
    EXPECT_EQ(breaker.IsLocation(LOCATION_DECK), !discard);
  }
  Board board({.turn_player = opponent});
  Card breaker = board.Place(me, LOCATION_MZONE, kSetBreaker, {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), breaker).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
}

TEST(Gladiator, FetcherSummonsASmallGladiatorWhenDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card fetcher = board.Place(me, LOCATION_MZONE, kFetcher);
  Card big = board.Place(me, LOCATION_DECK,
                         {.type = TYPE_MONSTER, .setcodes = {SET_GLADIATOR}, .level = 5});
  Card small = board.Place(me, LOCATION_DECK, kDrawBeast);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), fetcher)
      .Trigger(fetcher)
      .Offering({small})
      .Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(big.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(small.HasFlagEffect(kDrawBeast));
}

}  // namespace
