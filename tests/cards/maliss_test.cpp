#include "board.h"

namespace {

constexpr Passcode kTrap = 20726052, kPawn = 20938824, kLink = 21848500;

const Plain kMaliss = {
    .type = TYPE_EFFECT, .setcodes = {SET_MALISS}, .race = RACE_CYBERSE, .attack = 1500};

TEST(Maliss, TheTrapRevivesAMalissAndMayGainItsAttack) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_MZONE, kLink);
  Card revived = board.Place(me, LOCATION_REMOVED, kMaliss);
  board.Place(me, LOCATION_REMOVED, kMaliss, {.position = POS_FACEDOWN});
  board.Activate(trap).Yes().Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 9500);
  board.Place(me, LOCATION_GRAVE, kMaliss);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));
}

// Without a Maliss Link Monster nothing is asked.
TEST(Maliss, TheTrapGainsOnlyBesideALink) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card revived = board.Place(me, LOCATION_GRAVE, kMaliss);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Maliss, TheTrapSetThisTurnBanishesAMalissToBeActivated) {
  {
    Board board;
    Card trap = board.Place(me, LOCATION_HAND, kTrap);
    board.Place(me, LOCATION_GRAVE, kMaliss);
    board.Set(trap).Resolve();
    EXPECT_FALSE(board.CanActivate(trap));
  }
  // With every Main Monster Zone taken, the banishment that its Set turn asks frees the zone it
  // needs.
  for (int others : {0, 4}) {
    SCOPED_TRACE(others == 0 ? "room on the field" : "a full field");
    Board board;
    Card trap = board.Place(me, LOCATION_HAND, kTrap);
    board.Fill(me, LOCATION_MZONE, others);
    Card paid = board.Place(me, LOCATION_MZONE, kMaliss);
    Card revived = board.Place(me, LOCATION_GRAVE, kMaliss);
    board.Set(trap).Resolve();
    board.Activate(trap).Choose({revived}).Resolve();
    EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  }
}

// Another card's leave to activate Traps in their Set turn serves it only while a Main Monster Zone
// is free.
TEST(Maliss, TheTrapTakesOtherLeaveOnlyWithRoom) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "a full field" : "room on the field");
    Board board;
    Card leave = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
    FieldEffect(leave, LOCATION_SZONE, EFFECT_TRAP_ACT_IN_SET_TURN)
        .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
        .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
        .Register();
    Card trap = board.Place(me, LOCATION_HAND, kTrap);
    board.Fill(me, LOCATION_MZONE, full ? 5 : 0);
    board.Place(me, LOCATION_GRAVE, kMaliss);
    board.Set(trap).Resolve();
    EXPECT_EQ(board.CanActivate(trap), !full);
  }
}

TEST(Maliss, ThePawnSummonsItselfByBanishingAnotherMaliss) {
  Board board({.turn_player = opponent});
  Card pawn = board.Place(me, LOCATION_HAND, kPawn);
  Card fodder = board.Place(me, LOCATION_GRAVE, kMaliss);
  board.Do(opponent, [](const Call&) {}).By(me).Respond(pawn).Resolve();
  EXPECT_TRUE(pawn.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(pawn.IsControler(me));
  EXPECT_TRUE(fodder.IsLocation(LOCATION_REMOVED));
  Card copy = board.Place(me, LOCATION_HAND, kPawn);
  board.Place(me, LOCATION_GRAVE, kMaliss);
  EXPECT_FALSE(board.CanActivate(copy, 0));
}

// It does not show what it takes back.
TEST(Maliss, TheBanishedPawnPaysToTakeBackAMaliss) {
  Board board;
  Card pawn = board.Place(me, LOCATION_MZONE, kPawn);
  board.Banish(opponent, pawn).By(me).Trigger(pawn).Choose({pawn}).Resolve();
  EXPECT_TRUE(pawn.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(pawn, opponent));
  EXPECT_EQ(Duel::GetLP(me), 7700);
  // Once per turn by name.
  board.Banish(opponent, pawn).NeverOffering(pawn).Resolve();
}

TEST(Maliss, ThePawnShieldsTheLinkThatPointsToIt) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  Card pawn = board.Place(me, LOCATION_MZONE, kPawn, {.sequence = 2});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(trap).Offering({pawn}).Choose({pawn}).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
}

TEST(Maliss, TheLinkRecyclesABanishedMalissToBanishACard) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card recycled = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL, .setcodes = {SET_MALISS}});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Any card on the field may be banished, this card included.
  board.Activate(link, 0).Choose({recycled}).Offering({link, theirs}).Choose({theirs}).Resolve();
  EXPECT_TRUE(recycled.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  // Once per turn by name, with a banished Maliss card and a card on the field still there.
  board.Place(me, LOCATION_REMOVED, kMaliss);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(link, 0));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kLink), 0));
}

// An opposing Trap that negates an activation.
Card Negator(Board& board) {
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap, EVENT_CHAINING).Does(action::NegateActivation()).Register();
  return trap;
}

// While it points to a monster its effect cannot be negated; once it points to none, it can.
TEST(Maliss, TheLinksEffectResistsNegationWhilePointingToAMonster) {
  for (bool pointing : {true, false}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
    if (pointing) board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
    Card recycled = board.Place(me, LOCATION_REMOVED, kMaliss);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card trap = Negator(board);
    if (pointing) {
      board.Activate(link, 0)
          .Choose({recycled})
          .By(opponent)
          .Respond(trap)
          .By(me)
          .Choose({theirs})
          .Resolve();
    } else {
      board.Activate(link, 0).Choose({recycled}).By(opponent).Respond(trap).Resolve();
    }
    EXPECT_EQ(theirs.IsLocation(LOCATION_REMOVED), pointing);
  }
}

// Banished for a while and back in its zone before the negation resolves, it is a new card, and
// the effect of the one that left is negated, whatever the new one points to.
TEST(Maliss, TheEffectOfALinkThatLeftAndCameBackCanBeNegated) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  Card recycled = board.Place(me, LOCATION_REMOVED, kMaliss);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card trap = Negator(board);
  board.Activate(link, 0)
      .Choose({recycled})
      .By(opponent)
      .Respond(trap)
      .Meanwhile([&] {
        Duel::Remove(link, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(link, POS_FACEUP_ATTACK, 1 << 1);
      })
      .Resolve();
  ASSERT_TRUE(link.IsLocation(LOCATION_MZONE) && link.GetLinkedGroupCount() > 0);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(recycled.IsLocation(LOCATION_REMOVED));
}

TEST(Maliss, TheBanishedLinkComesBackWithDoubleAttack) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Banish(opponent, link).By(me).Trigger(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && link.IsControler(me));
  EXPECT_EQ(link.GetAttack(), 4800);
  EXPECT_EQ(Duel::GetLP(me), 7100);
  // Once per turn by name.
  board.Banish(opponent, link).NeverOffering(link).Resolve();
}

TEST(Maliss, TheBanishedLinkThatLeftStaysAway) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Banish(opponent, link)
      .By(me)
      .Trigger(link)
      .Meanwhile([&] { Duel::SendtoDeck(link, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA));
}

// What the trap revives and what the pawn banishes, both chosen at resolution, are declared for no
// player: here the cards are the opponent's.
TEST(Maliss, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    board.Place(opponent, LOCATION_REMOVED, kMaliss);
    board.Activate(trap)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_GRAVE | LOCATION_REMOVED);
        })
        .ChooseAny()
        .Resolve();
  }
  Board board;
  Card pawn = board.Place(opponent, LOCATION_HAND, kPawn);
  board.Place(opponent, LOCATION_GRAVE, kMaliss);
  board.Do(me, [](const Call&) {})
      .By(opponent)
      .Respond(pawn)
      .Inspect([] {
        ExpectDeclaredFrom(2, CATEGORY_REMOVE, 1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE);
      })
      .Resolve();
}

}  // namespace
