/*
 * Turns Set monsters face-up in a simulated duel and checks where cards, control and life points
 * end up. A test lays out a Board, turns the monster up with Reposition or an attack, scripts the
 * players' answers and lets Resolve play them out; results are then read through Card and Duel.
 * Cards that must stay untouched lie beside the ones that must not, so a filter that is too wide
 * gives a wrong offer or a wrong end state. Loops build a new Board for each case, as a duel's
 * state carries over between plays.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

Card SetMonster(Board& board, Passcode code, Player player = me) {
  return board.Place(player, LOCATION_MZONE, code, kSet);
}

Card DeckTop(Player player) { return Duel::GetDecktopGroup(player, 1).GetFirst(); }

TEST(FlipMonsters, PlainFlipEffectsStartWithNothingToActOn) {
  for (Passcode code : {10389794, 13409151, 13532663, 14506878, 14644902, 16768387, 23927567,
                        28118128, 28933734, 29216198, 3056267}) {
    SCOPED_TRACE(code);
    Board board({.deck = 0});
    Card flip = SetMonster(board, code);
    // The end state would look the same if the effect had not run at all, so this flag, set while
    // the effect waits to resolve, is what proves that it started.
    bool started = false;
    board.Reposition(flip).Inspect([&] { started = true; }).Resolve();
    EXPECT_TRUE(started);
    EXPECT_TRUE(flip.IsFaceup() && flip.IsOnField() && flip.IsControler(me));
  }
}

TEST(FlipMonsters, OnlyFaceupMonstersWithAZeroStatisticAreDestroyed) {
  Board board;
  Card flip = SetMonster(board, 10389794);
  Card no_attack = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card no_defense = board.Place(opponent, LOCATION_MZONE, {.defense = 0});
  // A Link Monster has no DEF, so the zero given here must not count against it.
  Card link = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1, .defense = 0});
  Card hidden = board.Place(opponent, LOCATION_MZONE, {.attack = 0}, kSet);
  board.Reposition(flip).Resolve();
  EXPECT_TRUE(no_attack.IsLocation(LOCATION_GRAVE) && no_defense.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(link.IsOnField() && hidden.IsOnField() && flip.IsOnField());
}

// Of the five monsters on the field, two may be picked. The flip monster and the opponent's copy
// share a name, and a Link Monster cannot be turned face-down, so these three are missing from the
// offer.
TEST(FlipMonsters, AMonsterOfAnotherNameIsTurnedFaceDown) {
  Board board;
  Card flip = SetMonster(board, 13409151);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, 13409151);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
  board.Reposition(flip).Offering({mine, theirs}).Choose(theirs).Resolve();
  EXPECT_EQ(theirs.GetPosition(), POS_FACEDOWN_DEFENSE);
}

TEST(FlipMonsters, WithoutAWarriorOneMonsterGoesOnTopOfTheDeck) {
  Board board;
  Card flip = SetMonster(board, 1347977);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Reposition(flip).Offering({flip, theirs}).Choose(theirs).Resolve();
  EXPECT_EQ(DeckTop(opponent), theirs);
}

// Both monsters are targeted at activation; on resolution one goes on top of the deck and the
// other to the hand. Left alone, theirs[1] is chosen for the deck and theirs[0] reaches the hand.
// Without the Warrior the first step still happens, but theirs[0] stays. Once theirs[0] is
// face-down, theirs[1] goes to the deck without a second choice, and theirs[0] stays.
TEST(FlipMonsters, TheSecondTargetReturnsOnlyWhileFaceupAndWithAWarriorLeft) {
  enum Twist { kNothing, kWarriorGone, kTurnedDown };
  for (Twist twist : {kNothing, kWarriorGone, kTurnedDown}) {
    SCOPED_TRACE(twist);
    Board board;
    Card flip = SetMonster(board, 1347977);
    Card warrior = board.Place(me, LOCATION_MZONE);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
    Play play =
        board.Reposition(flip).Option(aux::Stringid(1347977, 2)).Choose(theirs).Meanwhile([&] {
          if (twist == kWarriorGone) Duel::Destroy(warrior, REASON_EFFECT);
          if (twist == kTurnedDown) Duel::ChangePosition(theirs[0], POS_FACEDOWN_DEFENSE);
        });
    (twist == kTurnedDown ? play : play.Choose(theirs[1])).Resolve();
    EXPECT_EQ(DeckTop(opponent), theirs[1]);
    EXPECT_EQ(theirs[0].GetLocation(), twist == kNothing ? LOCATION_HAND : LOCATION_MZONE);
  }
}

TEST(FlipMonsters, ControlIsSwitchedForGood) {
  for (Passcode code : {13532663, 3056267}) {
    Board board;
    Card flip = SetMonster(board, code);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
    // This third monster cannot change control, so it has to be missing from the offer.
    board.Affect(board.Place(opponent, LOCATION_MZONE), EFFECT_CANNOT_CHANGE_CONTROL);
    // One has the opponent give a monster, the other targets one.
    Play play = board.Reposition(flip);
    (code == 13532663 ? play.By(opponent) : play)
        .Offering({theirs[0], theirs[1]})
        .Choose(theirs[1])
        .Resolve();
    // Ending the turn tells a lasting switch from one that would run out at the end of the turn.
    board.EndTurn().Resolve();
    EXPECT_TRUE(flip.IsControler(opponent) && theirs[1].IsControler(me)) << code;
  }
}

// Banished and returned, the monster is the same Card but no longer the one that started the
// effect, so the resolving effect must leave both monsters where they are.
TEST(FlipMonsters, NoSwitchOnceTheFlipMonsterHasLeftTheField) {
  for (Passcode code : {3056267, 13532663}) {
    Board board;
    Card flip = SetMonster(board, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.Reposition(flip)
        .Meanwhile([&] {
          Duel::Remove(flip, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
          Duel::ReturnToField(flip);
        })
        .Resolve();
    EXPECT_TRUE(flip.IsControler(me) && theirs.IsControler(opponent)) << code;
  }
}

// The flip monster is the opponent's and is turned up by my attack. In the first row it survives
// 100 ATK and trades sides with the attacker; in the second it falls to 3000 ATK and no control
// changes. The third survives 100 ATK but switches nothing. The last is destroyed and must stay in
// the Graveyard instead of moving on to a deck.
TEST(FlipMonsters, WhatAnAttackLeavesOfTheEffectsThatMoveTheCardItself) {
  struct Case {
    Passcode code;
    int attack;
    Location ends_in;
    bool switched;
  };
  // One element has to name Case so that the list's type can be deduced; the bare braces then
  // convert to it.
  for (auto [code, attack, ends_in, switched] : {Case{13532663, 100, LOCATION_MZONE, true},
                                                 {13532663, 3000, LOCATION_GRAVE, false},
                                                 {3056267, 100, LOCATION_MZONE, false},
                                                 {27911549, 3000, LOCATION_GRAVE, false}}) {
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = attack});
    Card flip = SetMonster(board, code, opponent);
    board.Attack(attacker, flip).Resolve();
    EXPECT_EQ(flip.GetLocation(), ends_in) << code;
    EXPECT_EQ(attacker.IsControler(opponent), switched) << code;
  }
}

TEST(FlipMonsters, ACardComesBackFromTheGraveyard) {
  for (Passcode code : {14506878, 28933734}) {
    Board board;
    Card flip = SetMonster(board, code);
    Card monster = board.Place(me, LOCATION_GRAVE);
    Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
    // Neither a Level 3 monster nor a card in the opponent's Graveyard may qualify. No choice is
    // scripted, so the wanted card has to be the one that fits.
    board.Place(me, LOCATION_GRAVE, {.level = 3});
    board.Place(opponent, LOCATION_GRAVE);
    board.Reposition(flip).Resolve();
    Card wanted = code == 14506878 ? monster : trap;
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND)) << code;
    EXPECT_EQ(board.WasShown(wanted), wanted == trap);
  }
}

// Only the effect that spares it saves it; with its own effects negated it is destroyed all the
// same.
TEST(FlipMonsters, TheFusionMonsterLastsUntilTheEndPhaseUnlessSpared) {
  for (auto [under, spared] :
       {std::pair<Code, bool>{0, false}, {Passcode{66235877}, true}, {EFFECT_DISABLE, false}}) {
    Board board;
    Card flip = SetMonster(board, 14644902);
    Group others = board.Fill(me, LOCATION_MZONE, 3);
    // This one cannot be tributed by an effect, which leaves two monsters to offer.
    board.Affect(others[2], EFFECT_UNRELEASABLE_EFFECT, true);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
    // The room that counts is on my field, not on the opponent's full one.
    board.Fill(opponent, LOCATION_MZONE, 5);
    board.Place(opponent, LOCATION_EMZONE, Plain{}, {.sequence = 0});
    board.Reposition(flip)
        .Offering({others[0], others[1]})
        .Choose(others[0])
        .Choose(fusion)
        .Resolve();
    EXPECT_TRUE(others[0].IsReason(REASON_RELEASE) && fusion.IsOnField());
    if (under.value) board.Affect(fusion, under);
    board.EndTurn().Resolve();
    // The first turn end decides between destruction and being spared; the second shows that a
    // spared monster is not destroyed a turn later.
    EXPECT_EQ(fusion.IsOnField(), spared) << under.value;
    board.EndTurn().Resolve();
    EXPECT_EQ(fusion.IsOnField(), spared) << under.value;
  }
}

TEST(FlipMonsters, NothingIsTributedWithoutAFusionMonster) {
  Board board;
  Card flip = SetMonster(board, 14644902);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Reposition(flip).Resolve();
  EXPECT_TRUE(other.IsOnField());
}

TEST(FlipMonsters, UpToFiveCardsOfItsOwnDeckAreOrdered) {
  Board board({.deck = 0});
  Card flip = SetMonster(board, 16768387);
  board.Fill(me, LOCATION_DECK, 4);
  // Cards placed later lie higher, so the four that follow put this one fifth from the top, and
  // five is the smallest number that reaches it. The opponent's three cards could not supply five,
  // which shows that the count is taken from my deck.
  Card fifth = board.Place(me, LOCATION_DECK);
  board.Fill(me, LOCATION_DECK, 4);
  board.Fill(opponent, LOCATION_DECK, 3);
  board.Reposition(flip).Announce(5).First(fifth).Resolve();
  EXPECT_EQ(DeckTop(me), fifth);
}

TEST(FlipMonsters, TheSearchReachesTheHandOnlyUnderTheFieldSpellAndByChoice) {
  enum Way { kNoField, kDeclined, kAccepted };
  for (Passcode code : {23927567, 24140059}) {
    for (Way way : {kNoField, kDeclined, kAccepted}) {
      Board board;
      Card flip = SetMonster(board, code);
      Card field = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD});
      Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
      // These cards cover both candidates, so neither is on top of the deck before the effect puts
      // it there.
      board.Fill(me, LOCATION_DECK, 10);
      if (way == kNoField) {
        board.Reposition(flip).Resolve();
      } else {
        board.Place(opponent, LOCATION_FZONE,
                    {.code = CARD_NECROVALLEY, .type = TYPE_SPELL | TYPE_FIELD});
        Play play = board.Reposition(flip);
        (way == kAccepted ? play.Yes() : play.No()).Resolve();
      }
      Card wanted = code == 23927567 ? field : trap;
      EXPECT_TRUE(way == kAccepted ? wanted.IsLocation(LOCATION_HAND) : DeckTop(me) == wanted)
          << code << " " << way;
      EXPECT_TRUE(board.WasShown(wanted));
    }
  }
}

// With one card in hand nothing is banished and no damage is dealt. With two or three, exactly two
// are banished and the opponent drops from 8000 to 7200.
TEST(FlipMonsters, TheDamageCostsTwoRandomCards) {
  for (int hand : {1, 2, 3}) {
    Board board;
    Card flip = SetMonster(board, 27132350);
    board.Fill(me, LOCATION_HAND, hand);
    board.Reposition(flip).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), hand >= 2 ? 2 : 0);
    EXPECT_EQ(Duel::GetLP(opponent), hand >= 2 ? 7200 : 8000);
  }
}

// Each miss fails a single condition, so dropping any one check widens the filter visibly. In the
// second row the alias gives a card that fits by race and Level but bears the flip monster's own
// name.
TEST(FlipMonsters, OnlyTheFittingMonsterIsSummoned) {
  struct Case {
    Passcode code;
    bool optional;
    Location from;
    Plain fits, near_miss, other_miss;
  };
  const Case cases[] = {
      {27189308,
       true,
       LOCATION_DECK,
       {.type = TYPE_TUNER, .level = 5},
       {.type = TYPE_TUNER},
       {.level = 5}},
      {28118128,
       false,
       LOCATION_DECK,
       {.race = RACE_BEAST, .level = 2},
       {.race = RACE_BEAST, .level = 1},
       {.alias = 28118128, .race = RACE_BEAST, .level = 2}},
      {30608985,
       true,
       LOCATION_GRAVE,
       {.race = RACE_SPELLCASTER},
       {.race = RACE_SPELLCASTER, .level = 5},
       {}},
  };
  for (const Case& c : cases) {
    Board board;
    Card flip = SetMonster(board, c.code);
    Card wanted = board.Place(me, c.from, c.fits);
    board.Place(me, c.from, c.near_miss);
    board.Place(me, c.from, c.other_miss);
    Play play = board.Reposition(flip);
    (c.optional ? play.Trigger(flip) : play).Resolve();
    EXPECT_TRUE(wanted.IsOnField()) << c.code;
  }
}

// The monster goes face-up on top of the opponent's empty deck, so it is the next card drawn. The
// draw brings it to the opponent's field and costs the opponent 1000, from 8000 to 7000. The
// opponent's monsters are Insects only while it stays there.
TEST(FlipMonsters, TheDrawnCardInfestsTheOpponentsField) {
  Board board({.deck = 0});
  Card flip = SetMonster(board, 27911549);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Reposition(flip).Resolve();
  EXPECT_TRUE(DeckTop(opponent) == flip && flip.IsFaceup());
  board.EndTurn().Resolve();
  EXPECT_TRUE(flip.IsOnField() && flip.IsControler(opponent));
  EXPECT_EQ(flip.GetPosition(), POS_FACEUP_DEFENSE);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_TRUE(theirs.IsRace(RACE_INSECT) && !mine.IsRace(RACE_INSECT));
  board.Destroy(me, flip).Resolve();
  EXPECT_FALSE(theirs.IsRace(RACE_INSECT));
}

TEST(FlipMonsters, TheInfestingCardStaysWhereItWentWhenItLeftTheField) {
  Board board;
  Card flip = SetMonster(board, 27911549);
  board.Reposition(flip).Meanwhile([&] { Duel::SendtoHand(flip, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(flip.IsLocation(LOCATION_HAND) && flip.IsControler(me));
}

TEST(FlipMonsters, ThreeMonstersReturnUnlessTheyLeft) {
  Board board;
  Card flip = SetMonster(board, 28357177);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  board.Affect(board.Place(opponent, LOCATION_MZONE), EFFECT_CANNOT_BE_EFFECT_TARGET, true);
  int targeted = 0;
  // Registered before the effect starts, or the targeting would be missed. Three targets picked
  // together must raise the event once for this monster, not once for each card picked.
  Watcher(theirs[1], EVENT_BECOME_TARGET)
      .SetOperation([&targeted](const Call&) { ++targeted; })
      .Register();
  board.Reposition(flip)
      .Trigger(flip)
      .Offering({flip, theirs[0], theirs[1], theirs[2]})
      .Choose({flip, theirs[0], theirs[1]})
      .Meanwhile([&] { Duel::Destroy(theirs[0], REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(flip.IsLocation(LOCATION_HAND) && theirs[1].IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(targeted, 1);
}

TEST(FlipMonsters, TheOpponentsFaceupMonstersChangePosition) {
  Board board;
  Card flip = SetMonster(board, 29216198);
  Card attacking = board.Place(opponent, LOCATION_MZONE);
  Card defending = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, kSet);
  board.Reposition(flip).Resolve();
  EXPECT_TRUE(attacking.IsDefensePos() && defending.IsAttackPos());
  EXPECT_TRUE(hidden.IsFacedown() && flip.IsAttackPos());
}

TEST(FlipMonsters, TheTokenBurnsItsControllerOnlyWhenDestroyed) {
  for (bool destroyed : {true, false}) {
    Board board;
    // Only the one who makes the token must be free to summon.
    board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);
    board.Reposition(SetMonster(board, 30069398)).Resolve();
    Card token = Duel::GetFieldGroup(opponent, LOCATION_MZONE).GetFirst();
    ASSERT_TRUE(token && token.IsCode(30069399) && token.IsDefensePos());
    board
        .Do(me,
            [&](const Call&) {
              destroyed ? Duel::Destroy(token, REASON_EFFECT) : Duel::Release(token, REASON_EFFECT);
            })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), destroyed ? 7700 : 8000);
  }
}

TEST(FlipMonsters, TheTokenIsAskedForWithItsOwnProperties) {
  Board board;
  Card lock = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  // I may Special Summon nothing but a Level 1 EARTH Plant with 0 ATK and 0 DEF.
  PlayerEffect(lock, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetTarget([](Effect, Card m) {
        // The filter returns true for what is forbidden, hence the negation. If the effect asked
        // about the token with even one other value, the summon would be refused and no token
        // would appear.
        return !(m.IsLevel(1) && m.IsRace(RACE_PLANT) && m.IsAttribute(ATTRIBUTE_EARTH) &&
                 m.GetAttack() == 0 && m.GetDefense() == 0);
      })
      .Register();
  board.Reposition(SetMonster(board, 30069398)).Resolve();
  Card token = Duel::GetFieldGroup(opponent, LOCATION_MZONE).GetFirst();
  EXPECT_TRUE(token && token.IsCode(30069399));
}

// The opponent plays the flip monster here, so its token lands on my field. Inspect reads the
// declarations while the effect still waits to resolve.
TEST(FlipMonsters, TheTokenIsDeclaredOfNoPlayerAndItsSummonOfTheFlipMonstersPlayer) {
  Board board({.turn_player = opponent});
  board.Reposition(SetMonster(board, 30069398, opponent))
      .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, opponent); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

}  // namespace
