/*
 * Plays out short duels to pin down when the effects of one card family are offered, what they may
 * pick and what they leave behind. A case builds a fresh Board, places cards, starts one action
 * and scripts the answers on the chained Play, with Resolve as the last call; locations, counts
 * and declarations are then checked, partly through static Duel calls that take no board. Apart
 * from the constants and Named, the cases share nothing. Within a case order matters: a use spent
 * in one play is what silences a later one on the same Board.
 */
#include "board.h"

namespace {

// Placing one of these codes puts a card under test on the board. The cards around it are mostly
// described by a Plain, with just the fields the case needs.
constexpr Passcode kTriple = 14529511, kTrap = 16227633, kGuard = 17943271, kBreaker = 18165869,
                   kPair = 19181420, kGreat = 23288411, kSearched = 43338320;

// It has the set but no code, so it serves where any member of the set will do. Cases that turn on
// equal or different names use Named instead.
const Plain kMemento = {.setcodes = {SET_MEMENTO}};
// Places a card as if it had been Fusion Summoned. The pair's revival hangs on this: placed with
// SUMMON_TYPE_SPECIAL instead, it is never offered.
const Lying kFused = {.summoned = SUMMON_TYPE_FUSION};

// The code stands for the name: two cards with the same code count as one name wherever an effect
// asks for different names. The level matters in cases with a Level limit, such as 3 against 4 for
// the breaker or 6 against 7 for the pair.
static Plain Named(Passcode code, int level = 4) {
  return {.code = code, .setcodes = {SET_MEMENTO}, .level = level};
}

// With 3 of mine and 1 of theirs only one of each can be picked; with 2 and 2 the player may stop
// at one of each.
TEST(Memento, TheTripleDestroysAsManyOfYoursAsOfTheirs) {
  {
    Board board;
    Card triple = board.Place(me, LOCATION_MZONE, kTriple, kFused);
    Card a = board.Place(me, LOCATION_MZONE, kMemento);
    board.Place(me, LOCATION_MZONE, kMemento);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
    // One Choose names the cards of both sides together. The triple is itself one of my three
    // candidates, but the smaller side, with one card, caps the pick at one each.
    board.Activate(triple, 2).Choose({a, theirs}).Resolve();
    EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
    // The new card gives the destruction an opposing card to pick again, and two Mementos of mine
    // are still there, so the refusal below comes from the turn limit and not from an empty side.
    board.Place(opponent, LOCATION_MZONE, Plain{});
    EXPECT_FALSE(board.CanActivate(triple, 2)) << "once per turn by name";
  }
  {
    Board board;
    Card triple = board.Place(me, LOCATION_MZONE, kTriple, kFused);
    Card a = board.Place(me, LOCATION_MZONE, kMemento);
    board.Place(me, LOCATION_MZONE, Plain{});  // not a Memento
    Card x = board.Place(opponent, LOCATION_MZONE, Plain{});
    // A Spell in the Spell & Trap Zone shows that their side of the pick is not limited to
    // monsters.
    Card y = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
    // The triple is chosen among its own victims: it and the other Memento are my two, matched by
    // their monster and their Spell. The effect still carries out the whole destruction, the
    // triple included.
    board.Activate(triple, 2).Choose({triple, a, x, y}).Resolve();
    EXPECT_TRUE(triple.IsLocation(LOCATION_GRAVE) && y.IsLocation(LOCATION_GRAVE));
  }
}

// Six face-up Mementos of mine, one in an Extra Monster Zone, and twelve cards of theirs on a full
// field, the other Extra Monster Zone theirs: once six of theirs are picked, only mine may join.
TEST(Memento, TheTripleDestroysSixOfEachSideFromTwoFullFields) {
  Board board;
  Card triple = board.Place(me, LOCATION_MZONE, kTriple, kFused);
  Group mine = Group::FromCards({triple});
  mine.Merge(board.Fill(me, LOCATION_MZONE, 4, kMemento));
  mine.AddCard(board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION, .setcodes = {SET_MEMENTO}},
                           {.sequence = 0}));
  // Cards keep the order in which they are added: 0 to 2 are face-up monsters, 3 and 4 face-down
  // ones, 5 the Link, 6 to 8 Spells, 9 and 10 Traps, 11 the Field Spell. The indexes used for the
  // pick rely on this order.
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  theirs.Merge(board.Fill(opponent, LOCATION_MZONE, 2, {}, {.position = POS_FACEDOWN_DEFENSE}));
  theirs.AddCard(
      board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_LINK, .level = 1}, {.sequence = 1}));
  theirs.Merge(board.Fill(opponent, LOCATION_SZONE, 3, {.type = TYPE_SPELL}));
  theirs.Merge(board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_TRAP}));
  theirs.AddCard(board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD}));
  // One card of each kind is taken, so a zone or a position wrongly left out of the pool would
  // make the pick fail.
  Group taken =
      Group::FromCards({theirs[0], theirs[3], theirs[5], theirs[6], theirs[9], theirs[11]});
  // Merge changes the group it is called on, so the full offer is built on a clone; mine must
  // still hold just my six for the second offer and for the count at the end. After six opposing
  // cards are picked, a seventh could not be matched, and the second offer therefore holds none of
  // theirs.
  board.Activate(triple, 2)
      .Offering(mine.Clone().Merge(theirs))
      .Choose(taken)
      .Offering(mine)
      .Choose(mine)
      .Resolve();
  EXPECT_EQ(mine.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 6);
  EXPECT_EQ(taken.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 6);
  // Twelve cards less the six taken leave six.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), 6);
}

// Its Fusion Summon trigger and its destruction share the player's one use in a chain.
TEST(Memento, TheTriplesLastTwoEffectsAreOneInAChain) {
  Board board;
  Card triple = board.Place(me, LOCATION_EXTRA, kTriple);
  // The Deck holds just the three cards that the Fusion Summon trigger sends, so no choice is
  // scripted for it.
  board.Fill(me, LOCATION_DECK, 3, kMemento);
  // With a Memento of mine and an opposing card on the field, the destruction would have one card
  // to pick on each side. Its absence from the offers after the trigger is thus due to the shared
  // use.
  board.Place(me, LOCATION_MZONE, kMemento);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  // The opposing card goes back to the hand while the chain is still open, which leaves the
  // destruction nothing to match on that side until another card is placed further down.
  board.SummonByEffect(triple, {.type = SUMMON_TYPE_FUSION})
      .Trigger(triple)
      .NoLongerOffering(triple)
      .Meanwhile([theirs] { Duel::SendtoHand(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);
  // Once the chain is over the destruction may be used.
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_TRUE(board.CanActivate(triple, 2));
}

// The limit belongs to the name and not to the copy: the second triple is a different card, Fusion
// Summoned in the same way, and still gets no trigger in that turn.
TEST(Memento, TheTriplesFusionTriggerIsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kTriple);
  Card second = board.Place(me, LOCATION_EXTRA, kTriple);
  // Six cards are needed because the first trigger takes three. The other three would be enough
  // for the second copy, so a lack of cards cannot be what keeps it silent.
  board.Fill(me, LOCATION_DECK, 6, kMemento);
  board.SummonByEffect(first, {.type = SUMMON_TYPE_FUSION}).Trigger(first).ChooseAny(3).Resolve();
  board.SummonByEffect(second, {.type = SUMMON_TYPE_FUSION}).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);
}

// The search is paid for by the triple itself, which ends up banished, so testing the turn limit
// takes a second copy in the Graveyard.
TEST(Memento, TheTripleSearchesItsCardFromTheGraveyard) {
  Board board;
  Card triple = board.Place(me, LOCATION_GRAVE, kTriple);
  // This Memento in the Deck is a decoy. No choice is scripted, as the named card is the one
  // match.
  board.Place(me, LOCATION_DECK, kMemento);
  Card searched = board.Place(me, LOCATION_DECK, kSearched);
  Card second = board.Place(me, LOCATION_GRAVE, kTriple);
  board.Activate(triple, 0).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND) && triple.IsLocation(LOCATION_REMOVED));
  // The first search emptied the Deck of the named card. Another copy goes in so that the second
  // triple is refused for the limit and not for want of a card to find.
  board.Place(me, LOCATION_DECK, kSearched);
  EXPECT_FALSE(board.CanActivate(second, 0)) << "once per turn by name";
}

// The opponent's effect takes a face-up Memento monster of mine: the Trap calls the great one from
// the hand or Deck, ignoring its summoning conditions. My own removal does not count.
// The Memento monster is banished from the Graveyard by its own trigger's cost before the trap
// could answer: it still counts as it left the field.
TEST(Memento, TheTrapAnswersAMementoThatMovedOnFirst) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card monster = board.Place(me, LOCATION_MZONE, kMemento);
  Card great = board.Place(me, LOCATION_DECK, kGreat);
  // Gives the monster a trigger that banishes it as soon as it reaches the Graveyard, so by the
  // time the trap is asked the monster has already moved a second time.
  board.BanishesItselfOn(monster, EVENT_TO_GRAVE);
  board.Destroy(opponent, monster).By(me).Trigger(monster).Respond(trap).Resolve();
  // An ASSERT ends the test here: if the monster were still in the Graveyard, the summon checked
  // next would prove nothing about a card that moved on.
  ASSERT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(great.IsLocation(LOCATION_MZONE));
}

TEST(Memento, TheTrapAnswersOnlyTheOpponentsRemoval) {
  for (Player by : {opponent, me}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card monster = board.Place(me, LOCATION_MZONE, kMemento);
    Card great = board.Place(me, LOCATION_DECK, kGreat);
    if (by == opponent) {
      // The second trap, a second Memento and a copy of the great one in the hand are all there
      // for the second destruction. Everything that the first trap used is still available to the
      // second, save the use of the name.
      Card second = board.Place(me, LOCATION_SZONE, kTrap);
      Card other = board.Place(me, LOCATION_MZONE, kMemento);
      Card held = board.Place(me, LOCATION_HAND, kGreat);
      board.Destroy(opponent, monster)
          .Respond(trap)
          .Offering({great, held})
          .Choose({great})
          .Resolve();
      EXPECT_TRUE(great.IsLocation(LOCATION_MZONE));
      // The great one is now on the field and has an effect of its own that may answer the
      // opponent, so it has to be declined explicitly. The second trap must not come up at all.
      board.Destroy(opponent, other).Decline(great).NeverOffering(second).Resolve();
    } else {
      // The board is set up like the other pass, with a trap, a Memento and a great one in the
      // Deck; the player who destroys is what differs.
      board.Destroy(me, monster).NeverOffering(trap).Resolve();
    }
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  // A face-down Memento does not count, even when it is the opponent who destroys it.
  Card hidden = board.Place(me, LOCATION_MZONE, kMemento, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_DECK, kGreat);
  board.Destroy(opponent, hidden).NeverOffering(trap).Resolve();
}

// What counts is who controlled the Memento monster as it left, not who owns it; and any way of
// leaving the field by the opponent's doing counts, a return to the hand too.
TEST(Memento, TheTrapAnswersAMementoOfWhoeverControlledIt) {
  enum Case { kBorrowed, kBounced, kLent };
  for (Case which : {kBorrowed, kBounced, kLent}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card great = board.Place(me, LOCATION_DECK, kGreat);
    // Controller and owner are set apart here. Borrowed is mine to control but the opponent's to
    // own, lent is the reverse, and bounced is mine in both respects. The trap answers the first
    // and the last, so control decides.
    Card monster = which == kLent ? board.Place(opponent, LOCATION_MZONE, kMemento, {.owner = me})
                                  : board.Place(me, LOCATION_MZONE, kMemento,
                                                {.owner = which == kBorrowed ? opponent : me});
    Play play =
        which == kBounced ? board.SendToHand(opponent, monster) : board.Banish(opponent, monster);
    if (which == kLent) {
      play.NeverOffering(trap).Resolve();
      EXPECT_TRUE(great.IsLocation(LOCATION_DECK));
    } else {
      play.By(me).Respond(trap).Resolve();
      EXPECT_TRUE(great.IsLocation(LOCATION_MZONE));
    }
  }
}

// With 3 free zones and two names it summons two; under the one-at-a-time rule only one.
TEST(Memento, TheTrapFromTheGraveyardSummonsOneOfEachName) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    // The trap works from the Graveyard here, and the card it answers is a Memento leaving that
    // same Graveyard, not the field.
    Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
    Card taken = board.Place(me, LOCATION_GRAVE, kMemento);
    // Two of the five Main Monster Zones are filled, leaving three. Three Mementos can be reached,
    // but two of them share a name, so the names hold the summon to two and not the zones.
    board.Fill(me, LOCATION_MZONE, 2, Plain{});
    Card a = board.Place(me, LOCATION_DECK, Named(990200001));
    board.Place(me, LOCATION_DECK, Named(990200001));
    Card b = board.Place(me, LOCATION_HAND, Named(990200002));
    // This puts me under the rule that no more than one monster can be Special Summoned at a time,
    // and the scripted pick shrinks from a and b to b alone.
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Play play = board.Banish(opponent, taken).Trigger(trap);
    if (one_at_a_time) {
      play.Choose({b}).Resolve();
      EXPECT_TRUE(b.IsLocation(LOCATION_MZONE) && a.IsLocation(LOCATION_DECK));
    } else {
      play.Choose({a, b}).Resolve();
      EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
    }
    EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  }
  // A second copy is not offered in the same turn.
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kTrap);
  Card second = board.Place(me, LOCATION_GRAVE, kTrap);
  // Two Mementos are banished one after the other in the same turn. The first copy answers the
  // first removal; the second copy sees the next one with its own use untouched and still must not
  // be offered, as the limit goes by name.
  Group taken = board.Fill(me, LOCATION_GRAVE, 2, kMemento);
  board.Fill(me, LOCATION_DECK, 2, kMemento);
  for (Card card : taken) {
    Play play = board.Banish(opponent, card);
    if (card == taken[0]) {
      play.Trigger(first).ChooseAny().Resolve();
    } else {
      play.NeverOffering(second).Resolve();
    }
  }
}

// Sent to the Graveyard in the same move that takes the Memento monster out, it does not answer.
TEST(Memento, TheTrapDoesNotAnswerWhatHappenedAsItArrived) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card taken = board.Place(me, LOCATION_GRAVE, kMemento);
  board.Place(me, LOCATION_DECK, kMemento);
  // The trap is sent before the Memento is banished, so it already lies in the Graveyard at that
  // moment. Both steps belong to one effect, though, and that is enough to keep it silent; the
  // Memento in the Deck gives it something it could have summoned.
  board
      .Do(opponent,
          [trap, taken](const Call&) {
            Duel::SendtoGrave(trap, REASON_EFFECT);
            Duel::Remove(taken, POS_FACEUP, REASON_EFFECT);
          })
      .NeverOffering(trap)
      .Resolve();
}

// Only the offer shows what may be sent: another guard in the Deck is missing from it, while both
// copies of one name and a Memento Spell are in it. The pick then takes one card per name.
TEST(Memento, TheGuardDestroysItselfToSendTwoNamesButNotItsOwn) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  board.Place(me, LOCATION_DECK, kGuard);
  Card a = board.Place(me, LOCATION_DECK, Named(990200001));
  Card a2 = board.Place(me, LOCATION_DECK, Named(990200001));
  Card b = board.Place(me, LOCATION_DECK,
                       {.code = 990200003, .type = TYPE_SPELL, .setcodes = {SET_MEMENTO}});
  Card second = board.Place(me, LOCATION_MZONE, kGuard);
  board.Activate(guard, 1).Choose({guard}).Offering({a, a2, b}).Choose({a, b}).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  // The unpicked copy of the first name is still in the Deck, so the second guard would have
  // something to send.
  EXPECT_FALSE(board.CanActivate(second, 1)) << "once per turn by name";
}

// Discarded beside the great one, it keeps the opponent's effects from targeting Memento monsters
// for the rest of the turn, after the great one has gone too; the player's own effects still may.
TEST(Memento, TheGuardShieldsMementoMonstersFromTheOpponentsTargeting) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  board.Place(me, LOCATION_MZONE, kMemento);
  board.Place(me, LOCATION_MZONE, kGreat, {.position = POS_FACEDOWN_DEFENSE});
  // Neither an ordinary Memento nor the great one lying face-down is enough; the discard becomes
  // possible once a great one is face-up.
  EXPECT_FALSE(board.CanActivate(guard));
  Card great = board.Place(me, LOCATION_MZONE, kGreat);
  Card monster = board.Place(me, LOCATION_MZONE, kMemento);
  Card second = board.Place(me, LOCATION_HAND, kGuard);
  board.Activate(guard, 0).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
  // This has to be checked before the great one leaves the field, or the refusal could come from
  // its absence.
  EXPECT_FALSE(board.CanActivate(second, 0)) << "once per turn by name";
  board.SendToGrave(me, great).Resolve();
  // Two bare effects, each on a card of one player, stand in for real ones: the targeting question
  // turns on whose effect is asking.
  Effect theirs = Effect::CreateEffect(board.Place(opponent, LOCATION_HAND, Plain{}));
  Effect mine = Effect::CreateEffect(board.Place(me, LOCATION_HAND, Plain{}));
  EXPECT_FALSE(monster.IsCanBeEffectTarget(theirs));
  EXPECT_TRUE(monster.IsCanBeEffectTarget(mine));
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsCanBeEffectTarget(theirs));
}

// Its two summon triggers share one use in the turn.
TEST(Memento, TheBreakersSummonTriggersShareOneUse) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card cost = board.Place(me, LOCATION_HAND, kMemento);
  // A second Memento stays in the hand and an opposing Trap stays on the field after the first
  // use. The second breaker could therefore pay and find a target, and it stays silent because the
  // use is shared.
  board.Place(me, LOCATION_HAND, kMemento);
  Card spell =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Summon(breaker).Trigger(breaker).Choose({cost}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && cost.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_HAND, kBreaker);
  // The first breaker came by Summon and this one by an effect, so the two cases reach different
  // triggers. Their limit is nevertheless a single one.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// It waits for the end of an effect that summons it and goes on. Its destruction targets, and is
// declared.
TEST(Memento, TheBreakerAnswersASummonInTheMiddleOfAnEffect) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  board.Place(me, LOCATION_HAND, kMemento);
  Card spell =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card after = board.Place(me, LOCATION_HAND);
  // The effect summons the breaker and then still has the other card to deal with. The trigger has
  // to survive until that effect is over instead of being lost because the summon was not the last
  // thing to happen.
  board.SummonAmidEffect(breaker, after)
      .Trigger(breaker)
      .Choose({spell})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, spell, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

// The breaker may give itself up as the Memento destroyed. Of the two in the Deck, Level 4 is just
// too high and Level 3 fits, so no second choice is scripted.
TEST(Memento, TheBreakerTradesAMementoForALowOneFromTheDeck) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  board.Place(me, LOCATION_DECK, Named(990200001, 4));
  Card low = board.Place(me, LOCATION_DECK, Named(990200002, 3));
  board.Activate(breaker, 1).Choose({breaker}).Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE) && low.IsLocation(LOCATION_MZONE));
}

// Fusion Summoned, it may destroy a Memento monster from the hand to search two names.
TEST(Memento, ThePairDestroysFromTheHandToSearchTwoNames) {
  Board board;
  Card pair = board.Place(me, LOCATION_EXTRA, kPair);
  Card in_hand = board.Place(me, LOCATION_HAND, kMemento);
  Card faceup = board.Place(me, LOCATION_MZONE, kMemento);
  // This face-down Memento and the plain card in the hand must be missing from the offer, while
  // the pair itself is in it.
  board.Place(me, LOCATION_MZONE, kMemento, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_HAND, Plain{});
  Card a = board.Place(me, LOCATION_DECK, Named(990200001));
  Card b = board.Place(me, LOCATION_DECK, Named(990200002));
  board.SummonByEffect(pair, {.type = SUMMON_TYPE_FUSION})
      .Trigger(pair)
      .Offering({in_hand, faceup, pair})
      .Choose({in_hand})
      .Choose({a, b})
      .Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && b.IsLocation(LOCATION_HAND));
  // What is added from the Deck must have been revealed to the other player.
  EXPECT_TRUE(board.WasShown(a, opponent));
  Card second = board.Place(me, LOCATION_EXTRA, kPair);
  board.Place(me, LOCATION_DECK, Named(990200003));
  board.SummonByEffect(second, {.type = SUMMON_TYPE_FUSION}).NeverOffering(second).Resolve();
}

// Destroyed after a Fusion Summon it revives a Level 6 or lower Memento; a monster it destroys in
// battle is banished.
TEST(Memento, ThePairRevivesWhenDestroyedAndBanishesWhatItDestroys) {
  Board board;
  Card pair = board.Place(me, LOCATION_MZONE, kPair, kFused);
  // Level 7 lies one above the limit and Level 6 right on it, so only the second can be revived.
  board.Place(me, LOCATION_GRAVE, Named(990200001, 7));
  Card low = board.Place(me, LOCATION_GRAVE, Named(990200002, 6));
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  // The battle comes first, while the pair is still on the field: the monster it beats must end up
  // banished instead of in the Graveyard.
  board.Attack(pair, weak).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, pair).Trigger(pair).Choose({low}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_MZONE, kPair, kFused);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  // A fresh board has no use spent and holds a Level 6 Memento to revive. The pair was Special
  // Summoned but not by Fusion, and that alone must stop the trigger.
  Board other;
  Card unfused = other.Place(me, LOCATION_MZONE, kPair, {.summoned = SUMMON_TYPE_SPECIAL});
  other.Place(me, LOCATION_GRAVE, Named(990200002, 6));
  other.Destroy(opponent, unfused).NeverOffering(unfused).Resolve();
}

// From the Graveyard too, by shuffling five Memento monsters of five names other than itself.
TEST(Memento, TheGreatOneComesOutByShufflingFiveNames) {
  Board board;
  Card great = board.Place(me, LOCATION_GRAVE, kGreat);
  Group four;
  for (Passcode code = 990200001; code <= 990200004; ++code) {
    four = four + board.Place(me, LOCATION_HAND, Named(code));
  }
  // This makes five cards but repeats the fourth name, so the count of different names stays at
  // four and the procedure must be refused.
  board.Place(me, LOCATION_GRAVE, Named(990200004));
  EXPECT_FALSE(board.CanSpecialSummon(great)) << "four names";
  Card fifth = board.Place(me, LOCATION_GRAVE, Named(990200005));
  board.SpecialSummon(great).Choose(four + fifth).Resolve();
  EXPECT_TRUE(great.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fifth.IsLocation(LOCATION_DECK));
  // The five shuffled cards are back in the Deck. What is left in hand and Graveyard no longer
  // makes five names.
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kGreat)));

  // The procedure has no count limit: with five more names a second copy comes out too.
  Card second = board.Place(me, LOCATION_HAND, kGreat);
  Group five;
  for (Passcode code = 990200011; code <= 990200015; ++code) {
    five = five + board.Place(me, LOCATION_GRAVE, Named(code));
  }
  // The repeated fourth name still lies in the Graveyard, so there are more than five names to pay
  // with and the five picked here are a real choice.
  board.SpecialSummon(second).Choose(five).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(Memento, TheGreatOneAttacksAllOnlyAlone) {
  Board board;
  Card great = board.Place(me, LOCATION_MZONE, kGreat);
  // The opponent's monsters do not spoil the condition; one more monster on my own side does, and
  // the effect is gone as soon as it is placed.
  board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 0});
  EXPECT_TRUE(great.IsHasEffect(EFFECT_ATTACK_ALL));
  board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(great.IsHasEffect(EFFECT_ATTACK_ALL));
}

TEST(Memento, TheGreatOneCallsAMementoWhenTheOpponentActsOncePerTurn) {
  Board board;
  Card great = board.Place(me, LOCATION_MZONE, kGreat);
  Card called = board.Place(me, LOCATION_GRAVE, kMemento);
  Card second = board.Place(me, LOCATION_HAND, kMemento);
  // Each of these gives the opponent something to activate in answer to my empty effect. The great
  // one reacts to that activation, not to mine.
  Card a = board.PlaceQuick(opponent), b = board.PlaceQuick(opponent);
  board.Do(me, [](const Call&) {}).Respond(a).Trigger(great).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  // The second Memento is still in the hand and could be called, so the silence comes from the use
  // already spent this turn.
  board.Do(me, [](const Call&) {}).Respond(b).NeverOffering(great).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  board.EndTurn().Resolve();
  Card c = board.PlaceQuick(opponent);
  board.ToBattlePhase().Respond(c).Trigger(great).Choose({second}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE)) << "from the hand, in the next turn";
  board.EndTurn().Resolve();
  Card mine = board.PlaceQuick(me);
  // Two turn ends bring the turn back to the same player, with the great one's use renewed by the
  // turns between. My own activation then must not set it off.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(mine).NeverOffering(great).Resolve();
}

// What the family takes at resolution is declared for no player: here the cards are the
// opponent's.
TEST(Memento, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Returns a check to be run later by Inspect. It captures by value because the arguments are
  // gone by then; captured by reference they would dangle.
  auto declared = [](Category category, int count, Location places) {
    return [=] { ExpectDeclaredFrom(1, category, count, PLAYER_0, places); };
  };
  {
    // The effect is started by the opponent on their own turn. Since the owner is not the player
    // expected in the declaration, an effect that declared its own player would be caught.
    Board board({.turn_player = opponent});
    Card triple = board.Place(opponent, LOCATION_GRAVE, kTriple);
    board.Place(opponent, LOCATION_DECK, kSearched);
    board.Activate(triple, 0).Inspect(declared(CATEGORY_TOHAND, 1, LOCATION_DECK)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card triple = board.Place(opponent, LOCATION_EXTRA, kTriple);
    board.Fill(opponent, LOCATION_DECK, 3, kMemento);
    // The declaration names the Extra Deck as well as the Deck, although in this case the cards
    // lie in the Deck alone: it covers the places that may be used, not those that happen to hold
    // something.
    board.SummonByEffect(triple, {.type = SUMMON_TYPE_FUSION})
        .Trigger(triple)
        .Inspect(declared(CATEGORY_TOGRAVE, 3, LOCATION_DECK | LOCATION_EXTRA))
        .Resolve();
  }
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    Card monster = board.Place(opponent, LOCATION_MZONE, kMemento);
    board.Place(opponent, LOCATION_DECK, kGreat);
    board.Destroy(me, monster)
        .By(opponent)
        .Respond(trap)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND | LOCATION_DECK))
        .Resolve();
  }
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_GRAVE, kTrap);
    Card taken = board.Place(opponent, LOCATION_GRAVE, kMemento);
    board.Place(opponent, LOCATION_DECK, Named(990200001));
    board.Banish(me, taken)
        .By(opponent)
        .Trigger(trap)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND | LOCATION_DECK))
        .Resolve();
  }
  {
    // One card is declared although the guard can send two names, as an earlier case does.
    Board board({.turn_player = opponent});
    Card guard = board.Place(opponent, LOCATION_MZONE, kGuard);
    board.Place(opponent, LOCATION_DECK, Named(990200001));
    board.Activate(guard, 1).Inspect(declared(CATEGORY_TOGRAVE, 1, LOCATION_DECK)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card breaker = board.Place(opponent, LOCATION_MZONE, kBreaker);
    board.Place(opponent, LOCATION_DECK, Named(990200002, 3));
    board.Activate(breaker, 1)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, 1, LOCATION_DECK))
        .Resolve();
  }
  {
    Board board;
    Card pair = board.Place(opponent, LOCATION_MZONE, kPair, kFused);
    board.Place(opponent, LOCATION_GRAVE, Named(990200002, 6));
    // Inspect stands before the choice because the card to revive is picked at resolution; at this
    // point just the number and the place can be declared.
    board.Destroy(me, pair)
        .By(opponent)
        .Trigger(pair)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, 1, LOCATION_GRAVE))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card pair = board.Place(opponent, LOCATION_EXTRA, kPair);
    board.Place(opponent, LOCATION_HAND, kMemento);
    board.Place(opponent, LOCATION_DECK, Named(990200001));
    board.Place(opponent, LOCATION_DECK, Named(990200002));
    // One trigger makes two declarations: one card destroyed from the hand or field, and two added
    // from the Deck. The answers follow in that order, first the card to destroy and then the two
    // to add.
    board.SummonByEffect(pair, {.type = SUMMON_TYPE_FUSION})
        .Trigger(pair)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_DESTROY, 1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE);
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK);
        })
        .ChooseAny()
        .ChooseAny(2)
        .Resolve();
  }
  {
    // The sides are reversed: the great one is the opponent's, so it is my activation that sets it
    // off.
    Board board;
    Card great = board.Place(opponent, LOCATION_MZONE, kGreat);
    board.Place(opponent, LOCATION_GRAVE, kMemento);
    Card quick = board.PlaceQuick(me);
    board.Do(opponent, [](const Call&) {})
        .Respond(quick)
        .Trigger(great)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND | LOCATION_GRAVE))
        .Resolve();
  }
}

}  // namespace
