#include "board.h"

namespace {

constexpr Passcode kSwapper = 11637481, kField = 12931061, kCaller = 17264592, kStadium = 19814508;

const Plain kUa = {.setcodes = {SET_UA}};
const Plain kHighUa = {.setcodes = {SET_UA}, .level = 6};

// Each procedure returns a face-up U.A. monster of another name to the hand, once per turn by
// name: a second copy is refused, and a copy of its own name cannot pay.
TEST(Ua, TheProceduresReturnAnotherUaMonster) {
  for (Passcode code : {kSwapper, kCaller}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    board.Place(me, LOCATION_MZONE, code);
    EXPECT_FALSE(board.CanSpecialSummon(monster)) << code;
    Card returned = board.Place(me, LOCATION_MZONE, kUa);
    board.Place(me, LOCATION_MZONE, kUa, {.position = POS_FACEDOWN_DEFENSE});
    board.SpecialSummon(monster).Choose({returned}).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(returned.IsLocation(LOCATION_HAND));
    board.Place(me, LOCATION_MZONE, kUa);
    EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, code))) << code;
  }
}

// With every Main Monster Zone taken, a monster in the Extra Monster Zone frees nothing.
TEST(Ua, TheProceduresNeedTheReturnedMonsterToFreeAZone) {
  for (Passcode code : {kSwapper, kCaller}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    board.Place(me, LOCATION_EMZONE, kUa);
    board.Fill(me, LOCATION_MZONE, 5);
    EXPECT_FALSE(board.CanSpecialSummon(monster)) << code;
  }
}

// In the opponent's Main Phase only: a Level 5 or higher U.A. card goes from the hand into the
// Deck for a U.A. card of another name, and the swapper returns to the hand.
TEST(Ua, TheSwapperTradesAHandCardForOneFromTheDeck) {
  Board mine;
  Card own_turn = mine.Place(me, LOCATION_MZONE, kSwapper);
  mine.Place(me, LOCATION_HAND, kHighUa);
  mine.Place(me, LOCATION_DECK, kUa);
  EXPECT_FALSE(mine.CanActivate(own_turn));

  Board board({.turn_player = opponent});
  Card swapper = board.Place(me, LOCATION_MZONE, kSwapper);
  Card shuffled = board.Place(me, LOCATION_HAND, kHighUa);
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_UA}, .level = 4});
  Card same = board.Place(me, LOCATION_DECK, {.code = shuffled.GetCode(), .setcodes = {SET_UA}});
  Card called = board.Place(me, LOCATION_DECK, kUa);
  board.Activate(swapper).Choose({shuffled}).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(board.WasShown(shuffled, opponent));
  EXPECT_TRUE(shuffled.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(swapper.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_MZONE, kSwapper);
  board.Place(me, LOCATION_HAND, kHighUa);
  EXPECT_FALSE(board.CanActivate(second));

  // Gone from the field before it resolves, it does not come back to the hand.
  Board gone({.turn_player = opponent});
  Card banished = gone.Place(me, LOCATION_MZONE, kSwapper);
  gone.Place(me, LOCATION_HAND, kHighUa);
  gone.Place(me, LOCATION_DECK, kUa);
  gone.Activate(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

TEST(Ua, TheSwapperStaysWhenNothingIsSummoned) {
  Board board({.turn_player = opponent});
  Card swapper = board.Place(me, LOCATION_MZONE, kSwapper);
  board.Fill(me, LOCATION_MZONE, 3);
  Card filler = board.Place(me, LOCATION_HAND, Plain{});
  Card shuffled = board.Place(me, LOCATION_HAND, kHighUa);
  Card called = board.Place(me, LOCATION_DECK, kUa);
  board.Activate(swapper).Meanwhile([&] { Duel::SpecialSummon(filler, me); }).Resolve();
  EXPECT_TRUE(shuffled.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(swapper.IsLocation(LOCATION_MZONE));
}

// A Normal Summon calls a U.A. monster of another name from the hand or Graveyard; a Special Summon
// does so only in the opponent's turn, and the two share one use.
TEST(Ua, TheCallerCallsOnANormalSummonOrInTheOpponentsTurn) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card called = board.Place(me, LOCATION_GRAVE, kUa);
  board.Place(me, LOCATION_GRAVE, kCaller);
  board.Summon(caller).Trigger(caller).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));

  Board own;
  Card special = own.Place(me, LOCATION_HAND, kCaller);
  own.Place(me, LOCATION_HAND, kUa);
  own.SummonByEffect(special).NeverOffering(special).Resolve();

  Board theirs({.turn_player = opponent});
  Card first = theirs.Place(me, LOCATION_HAND, kCaller);
  Card second = theirs.Place(me, LOCATION_HAND, kCaller);
  Card ua = theirs.Place(me, LOCATION_HAND, kUa);
  theirs.Place(me, LOCATION_HAND, kUa);
  theirs.SummonByEffect(first).Trigger(first).Choose({ua}).Resolve();
  EXPECT_TRUE(ua.IsLocation(LOCATION_MZONE));
  theirs.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Activated with nothing to add, it asks nothing; with a card to add, it asks.
TEST(Ua, TheFieldSpellSearchesOnActivation) {
  Board empty;
  Card spell = empty.Place(me, LOCATION_HAND, kField);
  empty.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_FZONE));

  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card stadium = board.Place(me, LOCATION_GRAVE, kStadium);
  Card fa = board.Place(me, LOCATION_DECK, {.setcodes = {SET_FA}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_UA}});
  board.Place(me, LOCATION_GRAVE, kUa);
  board.Activate(field).Yes().Offering({stadium, fa}).Choose({stadium}).Resolve();
  EXPECT_TRUE(stadium.IsLocation(LOCATION_HAND));
  board.SendToGrave(me, field).Resolve();
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kField)));
}

// Paid for by revealing a Field Spell and 1000 LP, it grants one more Normal Summon of a U.A. or
// F.A. monster; while its flag stands no copy can use it again.
TEST(Ua, TheFieldSpellGrantsAnotherNormalSummon) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card shown = board.Place(me, LOCATION_HAND, kStadium);
  Card first = board.Place(me, LOCATION_HAND, kUa);
  Card second = board.Place(me, LOCATION_HAND, {.setcodes = {SET_FA}});
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(field).Resolve();
  EXPECT_TRUE(board.WasShown(shown, opponent));
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.Summon(plain).Resolve();
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, Plain{})));
  board.Summon(first).Resolve();
  EXPECT_FALSE(board.CanSummon(second));
  board.SendToHand(me, shown).Resolve();
  EXPECT_FALSE(board.CanActivate(field));

  // Used once, it is refused for the rest of the turn though another Field Spell could be shown
  // and no summon has been made.
  Board twice;
  Card used = twice.Place(me, LOCATION_FZONE, kField);
  Card one = twice.Place(me, LOCATION_HAND, kStadium);
  twice.Place(me, LOCATION_HAND, kStadium);
  twice.Activate(used).Choose({one}).Resolve();
  EXPECT_FALSE(twice.CanActivate(used));

  Board revealed;
  Card other = revealed.Place(me, LOCATION_FZONE, kField);
  Card public_spell = revealed.Place(me, LOCATION_HAND, kStadium);
  revealed.Do(me, [&](const Call&) { Duel::ConfirmCards(opponent, public_spell); }).Resolve();
  revealed.Affect(public_spell, EFFECT_PUBLIC, 1);
  EXPECT_FALSE(revealed.CanActivate(other));
}

// Every Normal Summon of a U.A. monster of mine searches; another monster's, or the opponent's, do
// not.
TEST(Ua, TheStadiumSearchesOnEachNormalSummon) {
  Board board;
  board.Place(me, LOCATION_FZONE, kStadium);
  Card stadium = Duel::GetFieldCard(me, LOCATION_FZONE, 0);
  Group searched = board.Fill(me, LOCATION_DECK, 2, kUa);
  auto summon = [&](Card monster) {
    return board.Do(me, [monster](const Call&) {
      Duel::Summon(me, monster);
      Duel::BreakEffect();
      Duel::Recover(me, 100, REASON_EFFECT);
    });
  };
  for (int i = 0; i < 2; ++i) {
    summon(board.Place(me, LOCATION_HAND, kUa))
        .Trigger(stadium)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({searched[i]})
        .Resolve();
    EXPECT_TRUE(searched[i].IsLocation(LOCATION_HAND));
  }
  board.Fill(me, LOCATION_DECK, 1, kUa);
  summon(board.Place(me, LOCATION_HAND, Plain{})).NeverOffering(stadium).Resolve();

  Board theirs({.turn_player = opponent});
  Card mine = theirs.Place(me, LOCATION_FZONE, kStadium);
  theirs.Place(me, LOCATION_DECK, kUa);
  theirs.Summon(theirs.Place(opponent, LOCATION_HAND, kUa)).NeverOffering(mine).Resolve();
}

// The summon is read as it was made: a U.A. monster of the opponent's that I summoned and that
// banishes itself, back to its owner's side, by the cost of its own trigger before the search is
// offered still searches.
TEST(Ua, TheStadiumReadsTheSummonedMonsterAsItWasSummoned) {
  Board board;
  Card stadium = board.Place(me, LOCATION_FZONE, kStadium);
  Card searched = board.Place(me, LOCATION_DECK, kUa);
  Card borrowed = board.Place(me, LOCATION_HAND, kUa, {.owner = opponent});
  board.BanishesItselfOn(borrowed, EVENT_SUMMON_SUCCESS, /*forced=*/true);
  board.Summon(borrowed).Forced(borrowed).Trigger(stadium).Choose({searched}).Resolve();
  EXPECT_TRUE(borrowed.IsLocation(LOCATION_REMOVED) && borrowed.IsControler(opponent));
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
}

// The first Special Summon of a U.A. monster of mine in a turn raises all my monsters, and the
// raise outlives the Field Spell.
TEST(Ua, TheStadiumRaisesAllMonstersOncePerTurn) {
  Board board;
  Card stadium = board.Place(me, LOCATION_FZONE, kStadium);
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  board.SummonByEffect(board.Place(me, LOCATION_HAND, Plain{})).NeverOffering(stadium).Resolve();
  Card ua = board.Place(me, LOCATION_HAND, kUa);
  board.SummonByEffect(ua).Forced(stadium).Resolve();
  EXPECT_EQ(plain.GetAttack(), 1500);
  EXPECT_EQ(ua.GetAttack(), 1500);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kUa)).NeverOffering(stadium).Resolve();
  board.Destroy(me, stadium).Resolve();
  EXPECT_EQ(plain.GetAttack(), 1500);
}

// What the swapper, the caller and the Field Spell take at resolution is declared for no player:
// here their user is the opponent.
TEST(Ua, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the swapper's trade");
    Board board;
    Card swapper = board.Place(opponent, LOCATION_MZONE, kSwapper);
    Card shuffled = board.Place(opponent, LOCATION_HAND, kHighUa);
    Card called = board.Place(opponent, LOCATION_DECK, kUa);
    board.Activate(swapper)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_HAND);
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
        })
        .Choose({shuffled})
        .Choose({called})
        .Resolve();
  }
  {
    SCOPED_TRACE("the caller's call");
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    Card called = board.Place(opponent, LOCATION_GRAVE, kUa);
    board.Summon(caller)
        .Trigger(caller)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_GRAVE);
        })
        .Choose({called})
        .Resolve();
  }
  {
    SCOPED_TRACE("the Field Spell's search");
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_HAND, kField);
    board.Place(opponent, LOCATION_GRAVE, kStadium);
    board.Activate(field)
        .Inspect([] {
          ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0,
                                     LOCATION_DECK | LOCATION_GRAVE);
        })
        .No()
        .Resolve();
  }
}

}  // namespace
