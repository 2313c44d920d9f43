/*
 * Checks three cards, kBeast, kSleeper and kBedroom, whose effects turn on what lies in the Extra
 * Deck. Face-down cards there are counted or banished as payment, while the dreaming card, or a
 * Pendulum Monster, has to be face-up. The tests therefore stock that zone with kFusion as
 * face-down cards and use kFaceup or PlaceDreaming for the face-up ones. Where a once-per-turn
 * limit is checked, the cards used up are usually replaced first, so that the limit is the reason
 * for the refusal.
 */
#include "board.h"

namespace {

constexpr Passcode kBeast = 16893370, kSleeper = 17550376, kBedroom = 18458255;

const Plain kFusion = {.type = TYPE_MONSTER | TYPE_FUSION};
const Plain kPendulum = {.type = TYPE_MONSTER | TYPE_PENDULUM, .scale = 1};
const Lying kFaceup = {.position = POS_FACEUP};
// Meets both needs of the tests below: the setcode for the destruction replacement, and Beast with
// Level 10 for the search.
const Plain kNemleria = {.setcodes = {SET_NEMLERIA}, .race = RACE_BEAST, .level = 10};

// Sets the condition that the sleeper's effect and the bedroom's replacement depend on. Tests
// about the beast put the same card in the Deck instead.
Card PlaceDreaming(Board& board) {
  return board.Place(me, LOCATION_EXTRA, CARD_DREAMING_NEMLERIA, kFaceup);
}

TEST(Nemleria, TheBeastCountsOnlyFaceDownExtraDeckCards) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  board.Fill(me, LOCATION_EXTRA, 2, kFusion);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  board.Fill(opponent, LOCATION_EXTRA, 3, kFusion);
  // Only 2 of the 6 Extra Deck cards count towards this value: the face-up Pendulum and the
  // opponent's three are left out.
  EXPECT_EQ(beast.GetAttack(), 2700);
}

// It puts a monster of yours at the bottom of the Deck and arrives; its arrival then offers both
// options.
TEST(Nemleria, TheBeastTradesAMonsterForItself) {
  Board board;
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Card dreaming = board.Place(me, LOCATION_DECK, CARD_DREAMING_NEMLERIA);
  // Other cards in the Deck give the sequence check below its meaning: sequence 0 is the bottom,
  // and a monster put on top would have a higher one.
  board.Place(me, LOCATION_DECK, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  // The first choice belongs to the effect in the hand, the second to the arrival trigger. String
  // 3 is the option that turns a monster face-down; string 2, used in the next test, places the
  // dreaming card.
  board.Activate(beast, 0)
      .Choose({monster})
      .Trigger(beast)
      .Option(aux::Stringid(kBeast, 3))
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK) && monster.GetSequence() == 0);
  EXPECT_TRUE(theirs.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(dreaming.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBeast), 0));
}

TEST(Nemleria, TheBeastsArrivalPlacesTheDreamingCardFaceUpInTheExtraDeck) {
  Board board;
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  Card dreaming = board.Place(me, LOCATION_DECK, CARD_DREAMING_NEMLERIA);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  // Summoning by another effect leaves effect 0 unused, so the arrival trigger is tested by
  // itself.
  board.SummonByEffect(beast)
      .Trigger(beast)
      .Option(aux::Stringid(kBeast, 2))
      .Choose({dreaming})
      .Resolve();
  EXPECT_TRUE(dreaming.IsLocation(LOCATION_EXTRA) && dreaming.IsFaceup());
  // Its count binds a second copy.
  Card second = board.Place(me, LOCATION_HAND, kBeast);
  // The first dreaming card has left the Deck, so another is supplied to keep the option possible;
  // only the count can then hold the trigger back.
  board.Place(me, LOCATION_DECK, CARD_DREAMING_NEMLERIA);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

TEST(Nemleria, TheBeastStaysInTheHandWhenItsTargetLeftFirst) {
  Board board;
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  // The beast's summon hangs on returning the target: once the monster is in the Graveyard, the
  // beast does not arrive.
  board.Activate(beast, 0)
      .Choose({monster})
      .Meanwhile([&] { Duel::SendtoGrave(monster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_HAND));
}

TEST(Nemleria, TheBeastNeverTurnsItselfFaceDown) {
  Board board;
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  // The beast is the only monster placed, and no dreaming card was put in the Deck, so a trigger
  // offered here would mean that it had counted itself.
  board.SummonByEffect(beast).NeverOffering(beast).Resolve();
  EXPECT_TRUE(beast.IsFaceup());
}

TEST(Nemleria, TheSleeperComesOutBesideAFaceUpPendulumOncePerTurn) {
  Board board;
  Card sleeper = board.Place(me, LOCATION_HAND, kSleeper);
  Card second = board.Place(me, LOCATION_HAND, kSleeper);
  // The same kind of Pendulum is placed face-down first and face-up after, so position alone
  // decides between refusal and summon.
  board.Place(me, LOCATION_EXTRA, kPendulum);
  EXPECT_FALSE(board.CanSpecialSummon(sleeper));
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  board.SpecialSummon(sleeper).Resolve();
  EXPECT_TRUE(sleeper.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSpecialSummon(second));
}

TEST(Nemleria, TheSleeperGainsForEachOpposingMonster) {
  Board board;
  Card sleeper = board.Place(me, LOCATION_MZONE, kSleeper);
  Card paid = board.Place(me, LOCATION_EXTRA, kFusion);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // The card to banish is already there; what is lacking is the face-up dreaming card, placed
  // next.
  EXPECT_FALSE(board.CanActivate(sleeper));
  PlaceDreaming(board);
  board.Activate(sleeper).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED) && paid.IsFacedown());
  // Two opposing monsters give 1000 in all, 500 each, over the 2000 that is left once the turn
  // ends.
  EXPECT_EQ(sleeper.GetAttack(), 3000);
  board.EndTurn().Resolve();
  EXPECT_EQ(sleeper.GetAttack(), 2000);
}

TEST(Nemleria, TheSearchLocksNonPendulumExtraDeckSummons) {
  Board board;
  Card bedroom = board.Place(me, LOCATION_SZONE, kBedroom, kFaceup);
  Group paid = board.Fill(me, LOCATION_EXTRA, 2, kFusion);
  Card first = board.Place(me, LOCATION_DECK, kNemleria);
  Card second = board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 10});
  // Level 9 misses the search by one, so it serves as a decoy beside the two Level 10 Beasts.
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 9});
  board.Activate(bedroom).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(first, opponent));
  for (Card c : paid) EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && c.IsFacedown());
  // The lock goes by card type: a Fusion Monster in the Extra Deck is barred, a Pendulum Monster
  // is not.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kFusion)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kPendulum)));
  // Once per turn.
  board.Fill(me, LOCATION_EXTRA, 2, kFusion);
  // The search used up both the payment and the found cards, so all four are replaced before
  // asking again.
  board.Place(me, LOCATION_DECK, kNemleria);
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 10});
  EXPECT_FALSE(board.CanActivate(bedroom));
}

// A Deck of 40 Level 10 Beasts: 34 of one name and 6 of names of their own, or all 40 of one name.
TEST(Nemleria, TheSearchTakesTwoNamesFromAFullDeck) {
  for (int others : {6, 0}) {
    SCOPED_TRACE(others);
    Board board;
    Card bedroom = board.Place(me, LOCATION_SZONE, kBedroom, kFaceup);
    Group paid = board.Fill(me, LOCATION_EXTRA, 2, kFusion);
    const Plain beast = {.race = RACE_BEAST, .level = 10};
    Card named = board.Place(me, LOCATION_DECK, beast);
    Group alike = Group::FromCards({named}), distinct;
    // The count starts at 1 because named is already in the group: with 6 others it adds 33
    // copies, making 34, and with none it adds 39, making 40.
    for (int i = 1; i < 40 - others; ++i) {
      Plain copy = beast;
      // The alias gives each copy the name of the first card, while ATK differs from copy to copy,
      // so the cards are alike by name and not by their other values.
      copy.alias = named.GetCode();
      copy.attack = 100 * i;
      alike.AddCard(board.Place(me, LOCATION_DECK, copy));
    }
    for (int i = 0; i < others; ++i) {
      distinct.AddCard(board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 10}));
    }
    // The payment is available, but 40 cards of one name cannot supply two different names.
    // Leaving here also keeps the indexing below away from an empty distinct group.
    if (others == 0) {
      EXPECT_FALSE(board.CanActivate(bedroom));
      continue;
    }
    Card first = alike.cards()[20], second = distinct.cards()[4];
    // All 40 cards are offered at first. Once one of the 34 is taken, the other 33 share its name
    // and drop out, which leaves the 6 distinct ones.
    board.Activate(bedroom)
        .Choose(paid)
        .Offering(alike.Clone().Merge(distinct))
        .Choose({first})
        .Offering(distinct)
        .Choose({second})
        .Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  }
}

TEST(Nemleria, TheSearchIsRefusedAfterANonPendulumExtraDeckSummon) {
  Board board;
  Card bedroom = board.Place(me, LOCATION_SZONE, kBedroom, kFaceup);
  board.Fill(me, LOCATION_EXTRA, 2, kFusion);
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 10});
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 10});
  Card pendulum = board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  board.SummonByEffect(pendulum).Resolve();
  EXPECT_TRUE(board.CanActivate(bedroom));
  // This Fusion Monster is a third one, so the two meant as payment remain and the refusal comes
  // from the summon itself.
  board.SummonByEffect(board.Place(me, LOCATION_EXTRA, kFusion)).Resolve();
  EXPECT_FALSE(board.CanActivate(bedroom));
}

// It spares a Nemleria monster from battle and from the opponent's effects, never from the player's
// own, and only while the dreaming card is face-up in the Extra Deck.
TEST(Nemleria, AFaceDownExtraDeckCardIsBanishedInstead) {
  // A monster taken before it is destroyed is guarded for the player who holds it then: one of the
  // opponent's that I took, by their effect; not one of mine that they took, by my effect.
  enum { kTheirEffect, kMyEffect, kNoDreaming, kTheirsTakenByMe, kMineTakenByThem };
  for (int way : {kTheirEffect, kMyEffect, kNoDreaming, kTheirsTakenByMe, kMineTakenByThem}) {
    SCOPED_TRACE(way);
    Board board;
    board.Place(me, LOCATION_SZONE, kBedroom, kFaceup);
    // The monster starts on its owner's side; for the two taken cases Undergo then moves it across
    // before anything is destroyed.
    Card monster = board.Place(way == kTheirsTakenByMe ? opponent : me, LOCATION_MZONE, kNemleria);
    if (way == kTheirsTakenByMe || way == kMineTakenByThem) Undergo(monster, Disturbance::kTaken);
    Card spent = board.Place(me, LOCATION_EXTRA, kFusion);
    if (way != kNoDreaming) PlaceDreaming(board);
    if (way == kTheirEffect || way == kTheirsTakenByMe) {
      // The destruction is the opponent's, but the question goes to me, who holds the monster, and
      // Yes spends the face-down card.
      board.Destroy(opponent, monster).By(me).Yes().Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(spent.IsLocation(LOCATION_REMOVED) && spent.IsFacedown());
    } else {
      // kNoDreaming keeps the opponent as the destroyer, so it differs from kTheirEffect only by
      // the absent dreaming card. The other two cases use my own effect.
      board.Destroy(way == kNoDreaming ? opponent : me, monster).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(spent.IsLocation(LOCATION_EXTRA));
    }
  }
}

TEST(Nemleria, ABattleDestructionIsReplacedWhoeverAttacked) {
  Board board;
  board.Place(me, LOCATION_SZONE, kBedroom, kFaceup);
  PlaceDreaming(board);
  Card spent = board.Place(me, LOCATION_EXTRA, kFusion);
  // With 500 ATK against 3000 the attacker loses the battle it started, so the replacement also
  // covers a destruction that my own attack brought about.
  Card monster = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NEMLERIA}, .attack = 500});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.ToBattlePhase().Resolve();
  board.Attack(monster, strong).Yes().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spent.IsLocation(LOCATION_REMOVED));
}

}  // namespace
