/*
 * Plays the effects of four cards on scripted duels and checks where the cards end up, how many
 * are in hand and what was shown. A test builds a Board, puts cards in place, then chains the
 * expected answers onto a Play, and Resolve carries it through. The results are read from the card
 * handles and from the static Duel calls, which speak of the board built last. The order of
 * placing matters in the Deck: a later card lies on top of an earlier one, and this decides which
 * five are excavated.
 */
#include "board.h"
#include "summon_kinds.h"

namespace {

constexpr Passcode kDrawer = 10286023, kSeeker = 11302671, kDigger = 24925387, kScheme = 30068809;

// Carries no setcode, so it is no member of the archetype. Level 4 is the highest that the
// excavation accepts: the case table below refuses a Level 5 Rock.
const Plain kRock = {.race = RACE_ROCK, .level = 4};
const Plain kWaterSynchro = {
    .type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_WATER, .level = 7};

// The bottom `count` cards of the player's Deck, the lowest last.
std::vector<Card> Bottom(Player player, int count) {
  // The whole Deck is fetched from the top down, so its end is the bottom card.
  Group deck = Duel::GetDecktopGroup(player, Duel::GetFieldGroupCount(player, LOCATION_DECK));
  // With six cards and a count of 4 this copies indexes 2 to 5, so front() is the highest of the
  // four. The count must not exceed the Deck, or the start would lie before the first card.
  std::vector<Card> cards(deck.cards().end() - count, deck.cards().end());
  return cards;
}

// ---- Excavations

TEST(Adamancipator, TheExcavationSummonsOnlyALowRockAndSendsTheRestToTheBottom) {
  struct Case {
    Passcode digger;
    Plain top;
    bool offered;
  };
  // A Rock of Level 2 fits by race and Level, so the Tuner type alone decides: the seeker refuses
  // it and the digger takes it.
  const Plain tuner = {.type = TYPE_TUNER | TYPE_EFFECT, .race = RACE_ROCK, .level = 2};
  for (auto [digger, top, offered] : {Case{kSeeker, kRock, true},
                                      {kDigger, kRock, true},
                                      {kSeeker, tuner, false},
                                      {kDigger, tuner, true},
                                      {kDigger, {.race = RACE_ROCK, .level = 5}, false},
                                      {kDigger, {.race = RACE_AQUA, .level = 4}, false}}) {
    SCOPED_TRACE(testing::Message() << digger << (offered ? " offered" : " not offered"));
    Board board({.deck = 0});
    Card card = board.Place(me, LOCATION_MZONE, digger);
    // The Spells go in first and the tested monster on top of them. The five excavated are thus
    // the monster and others[4] down to others[1], while others[0] lies sixth and is not touched.
    Group others = board.Fill(me, LOCATION_DECK, 5, {.type = TYPE_SPELL});
    Card monster = board.Place(me, LOCATION_DECK, top);
    // Index 1 is the excavation; without an index, Activate and CanActivate mean the effect used
    // from the hand.
    Play play = board.Activate(card, 1);
    (offered ? play.Yes() : play).Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), offered);
    // If the monster was summoned, others[0] is on top and the four Spells follow, with others[4]
    // the highest of them. If not, five cards went down in their old order, so the monster leads
    // them.
    EXPECT_EQ(Bottom(me, offered ? 4 : 5).front(), offered ? others[4] : monster);
    // Five or six cards are still in the Deck, so it is the limit of one use per turn that refuses
    // here, not a short Deck.
    EXPECT_FALSE(board.CanActivate(card, 1));
  }
}

TEST(Adamancipator, ADeclinedExcavationPutsAllFiveAtTheBottomInTheChosenOrder) {
  Board board({.deck = 0});
  Card card = board.Place(me, LOCATION_MZONE, kDigger);
  // Placed before the five, it lies under them. Once they have gone to the bottom it must be the
  // top card.
  Card deepest = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Group five = board.Fill(me, LOCATION_DECK, 5, kRock);
  // The Rocks could be summoned, so the question is asked and refused. First then names the card
  // that goes highest among the five returned.
  board.Activate(card, 1).No().First(five[2]).Resolve();
  std::vector<Card> bottom = Bottom(me, 5);
  EXPECT_EQ(bottom.front(), five[2]);
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), deepest);
}

TEST(Adamancipator, TheExcavationNeedsFiveCardsAndAFreeZoneForTheSummon) {
  for (int cards : {4, 5}) {
    Board board({.deck = 0});
    Card card = board.Place(me, LOCATION_MZONE, kSeeker);
    board.Fill(me, LOCATION_DECK, cards, kRock);
    EXPECT_EQ(board.CanActivate(card, 1), cards == 5);
  }
  Board board({.deck = 0});
  Card card = board.Place(me, LOCATION_MZONE, kSeeker);
  // With the seeker itself these four fill the five Main Monster Zones. The excavation may still
  // be activated, as the checks below show, but it can only return the cards.
  board.Fill(me, LOCATION_MZONE, 4);
  Group five = board.Fill(me, LOCATION_DECK, 5, kRock);
  board.Activate(card, 1).Resolve();  // no question: there is no room
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
  EXPECT_FALSE(five.IsExists([](Card c) { return c.IsOnField(); }));
}

// ---- Summons from the hand

TEST(Adamancipator, TheSeekerSummonsItselfOnlyOntoAnEmptyFieldFacingAMonster) {
  for (auto [mine, theirs, offered] :
       {std::tuple(false, true, true), {true, true, false}, {false, false, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kSeeker);
    if (mine) board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
    // The field holds both a Spell and a monster in this case, against an opponent's monster that
    // would otherwise allow the summon.
    if (mine) board.Place(me, LOCATION_MZONE);
    if (theirs) board.Place(opponent, LOCATION_MZONE);
    ASSERT_EQ(board.CanActivate(card), offered);
    if (!offered) continue;
    Card copy = board.Place(me, LOCATION_HAND, kSeeker);
    board.Activate(card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
    // Removing the first seeker empties my field again while the opponent's monster stays, so the
    // condition is met for the copy and only the turn limit can refuse it.
    board.Destroy(opponent, card).Resolve();
    EXPECT_FALSE(board.CanActivate(copy)) << "once per turn";
  }
}

TEST(Adamancipator, TheDiggerPutsAnotherMemberOnTheDeckToSummonItself) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDigger);
  // A Rock without the setcode does not pay for the summon, and neither does the digger itself.
  board.Place(me, LOCATION_HAND, kRock);
  EXPECT_FALSE(board.CanActivate(card));
  Card scheme = board.Place(me, LOCATION_HAND, kScheme);
  Card copy = board.Place(me, LOCATION_HAND, kDigger);
  board.Place(me, LOCATION_HAND, kDrawer);
  board.Activate(card).Choose(scheme).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), scheme);
  EXPECT_TRUE(board.WasShown(scheme, opponent));
  // The opponent's top card was not shown: the reveal concerns the card that was put on my Deck.
  EXPECT_FALSE(board.WasShown(Duel::GetDecktopGroup(opponent, 1).GetFirst()));
  // The drawer is still in hand and could pay for the copy, so the refusal comes from the turn
  // limit.
  EXPECT_FALSE(board.CanActivate(copy));
}

// ---- The drawer

TEST(Adamancipator, TheDrawerDrawsOnlyWhenAMembersEffectSummonsIt) {
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
  Card digger = board.Place(me, LOCATION_MZONE, kDigger);
  // Lies under the four Spells and the second drawer, just outside the first excavation. With the
  // Spells sent to the bottom it becomes the top card, the one that the trigger draws, so it must
  // not be on the field at the end.
  Card first = board.Place(me, LOCATION_DECK, kDrawer);
  board.Fill(me, LOCATION_DECK, 4, {.type = TYPE_SPELL});
  Card second = board.Place(me, LOCATION_DECK, kDrawer);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // Yes accepts the summon out of the excavation, and Trigger then accepts the draw, a separate
  // offer.
  board.Activate(digger, 1).Yes().Trigger(second).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  // Five fresh Spells and another drawer on top set up an excavation for the seeker, since the
  // digger has used its own this turn.
  board.Fill(me, LOCATION_DECK, 5, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, kDrawer);
  Card third = Duel::GetDecktopGroup(me, 1).GetFirst();
  board.Activate(seeker, 1).Yes().Resolve();  // once per turn: no draw is offered
  EXPECT_TRUE(third.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(first.IsOnField());

  // A new duel, in which the drawer's effect has not been used, so the turn limit cannot explain
  // the missing draw.
  Board other;
  Card drawer = other.Place(me, LOCATION_HAND, kDrawer);
  other.SummonByEffect(drawer).Resolve();  // by a card that is no member: nothing is offered
  Card declined = other.Place(me, LOCATION_MZONE, kDigger);
  other.Fill(me, LOCATION_DECK, 4, {.type = TYPE_SPELL});
  Card top = other.Place(me, LOCATION_DECK, kDrawer);
  // Counted after the first drawer left the hand, so that a declined draw must leave the number
  // unchanged.
  int before = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  other.Activate(declined, 1).Yes().Decline(top).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), before);
}

// A Pendulum Summon has no summoning effect, even between two ADAMANCIPATOR Scales: it draws
// nothing. The effect of a member draws; that of another card does not.
TEST(Adamancipator, TheDrawerDrawsForAMembersEffectButNotForAPendulumSummon) {
  // The setcode is all that sets it apart from the Plain{} of the last case, so it alone decides
  // about the draw.
  const Plain member = {.setcodes = {SET_ADAMANCIPATOR}};
  struct Case {
    SummonKind kind;
    Plain source;
    bool draws;
  };
  for (auto [kind, source, draws] : {Case{SummonKind::kPendulum, member, false},
                                     {SummonKind::kEffect, member, true},
                                     {SummonKind::kEffect, Plain{}, false}}) {
    SCOPED_TRACE(NameOf(kind));
    Board board;
    Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
    // The summon is laid out but not yet carried out: the hand counted next still includes the
    // drawer, and the expected answer can still be added to the play.
    LaidSummon summon = LaySummon(board, kind, source, me, drawer);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (draws) {
      summon.play.Trigger(drawer).Resolve();
    } else {
      summon.play.NeverOffering(drawer).Resolve();
    }
    EXPECT_TRUE(drawer.IsLocation(LOCATION_MZONE));
    // The drawer leaves the hand and a draw replaces it. The bool counts as 0 or 1, so the hand is
    // unchanged with a draw and one smaller without.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + draws);
  }
}

TEST(Adamancipator, TheDrawerDrawsEvenWhenTheSummonWasNotTheLastThingDone) {
  Board board;
  Card member =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_ADAMANCIPATOR}});
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Ignition(member, LOCATION_MZONE)
      .SetOperation([drawer](const Call& call) {
        Duel::SpecialSummon(drawer, call.tp);
        // Whatever follows the break counts as happening later, so the summon is no longer the
        // last event. An optional trigger that needs its event to be the last would miss its
        // timing here.
        Duel::BreakEffect();
      })
      .Register();
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(member).Trigger(drawer).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);  // one left, one drawn
}

TEST(Adamancipator, TheDrawerSendsBackAWaterSynchroAndGoesOnTopOfTheDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kDrawer);
  // Each of these two meets half of the condition: a Synchro Monster that is not WATER, and a
  // WATER monster that is not a Synchro. Neither lets the effect be activated.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO, .attribute = ATTRIBUTE_FIRE, .level = 7});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
  EXPECT_FALSE(board.CanActivate(card));
  Card synchro = board.Place(me, LOCATION_MZONE, kWaterSynchro);
  Card copy = board.Place(me, LOCATION_GRAVE, kDrawer);
  // Stays behind as a target for the copy, so that the final refusal is due to the turn limit. It
  // also makes Choose a real choice between field and Graveyard.
  board.Place(me, LOCATION_GRAVE, kWaterSynchro);
  board.Activate(card).Choose(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), card);
  EXPECT_TRUE(board.WasShown(card, opponent));
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Adamancipator, TheDrawerGoesOnTheDeckOnlyIfItIsStillInTheGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kDrawer);
  Card synchro = board.Place(me, LOCATION_GRAVE, kWaterSynchro);
  // Meanwhile runs after the activation and before the resolution. The Synchro still returns
  // although the card has gone; only the step that puts the card on the Deck is dropped.
  board.Activate(card).Meanwhile([&] { Duel::Remove(card, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
}

TEST(Adamancipator, TheDrawerStaysWhenTheSynchroDoesNotReachTheExtraDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kDrawer);
  Card synchro = board.Place(me, LOCATION_GRAVE, kWaterSynchro);
  // The reverse case: the target is gone when the effect resolves, so the second step does not
  // follow and the drawer is neither moved nor shown.
  board.Activate(card)
      .Meanwhile([&] { Duel::Remove(synchro, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.WasShown(card));
}

// ---- The Spell

TEST(Adamancipator, TheSpellSearchesAMonsterAndComesBackForACardOnTheDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kScheme);
  Card copy = board.Place(me, LOCATION_HAND, kScheme);
  // A Spell of the same archetype in the Deck, which the search for a monster must pass over.
  board.Place(me, LOCATION_DECK, kScheme);
  Card member = board.Place(me, LOCATION_DECK, kDrawer);
  board.Place(me, LOCATION_DECK, kDigger);
  board.Activate(card).Choose({member}).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(member, opponent));
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn, with another member in the Deck";
  ASSERT_TRUE(card.IsLocation(LOCATION_GRAVE));
  // The same card now uses its other effect from the Graveyard and pays with the monster just
  // found, which goes back on top of the Deck.
  board.Activate(card).Choose(member).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(card));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), member);

  Board twice;
  Card first = twice.Place(me, LOCATION_GRAVE, kScheme);
  Card second = twice.Place(me, LOCATION_GRAVE, kScheme);
  // Two cards, so that one is left to pay for the second Spell and its refusal can come only from
  // the turn limit.
  Group hand = twice.Fill(me, LOCATION_HAND, 2);
  twice.Activate(first).Choose(hand[0]).Resolve();
  EXPECT_FALSE(twice.CanActivate(second));

  Board gone;
  Card spell = gone.Place(me, LOCATION_GRAVE, kScheme);
  Card paid = gone.Place(me, LOCATION_HAND);
  // The card from the hand is put on the Deck at activation, before Meanwhile banishes the Spell.
  // Losing the Spell therefore stops its return but does not give the payment back.
  gone.Activate(spell).Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), paid) << "the cost stays paid";

  // With the opponent as the user, the declared operation must name that player. Inspect looks at
  // chain link 1 before it resolves.
  Board theirs({.turn_player = opponent});
  Card recovered = theirs.Place(opponent, LOCATION_GRAVE, kScheme);
  theirs.Place(opponent, LOCATION_HAND);
  theirs.Activate(recovered)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_TOHAND, recovered, opponent); })
      .Resolve();
  EXPECT_TRUE(recovered.IsLocation(LOCATION_HAND));
}

}  // namespace
