/*
 * Plays a handful of cards through the scripted Board harness and checks where cards end up and
 * which plays are legal. A test sets up a Board, places monsters and spells described by their
 * traits, then starts an action whose chained calls list the answers in the order the duel asks
 * for them, closed by Resolve. Legality is asked separately through the Can... queries, often
 * before and after one change to the board. Uses per turn and lingering locks belong to a board,
 * so independent cases start on a new one.
 */
#include "board.h"

namespace {

// kBanished is the monster given up to bring out kLord, and kField is the Field Spell that
// kFieldCall activates from the Deck. The effects of the other three are what the tests exercise.
constexpr Passcode kCaller = 14212201, kLord = 22056710, kFieldCall = 22900598,
                   kBanished = 53839837, kField = 62188962;

// Meets the conditions of both the caller and the field call. The decoys in the tests leave out
// one or more of these traits.
const Plain kDarkVampire = {
    .setcodes = {SET_VAMPIRE}, .attribute = ATTRIBUTE_DARK, .race = RACE_ZOMBIE};

TEST(Vampire, TheCallerSummonsADarkVampireAndOnlyThatOneMayAttack) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  // Three decoys for the Deck: another copy of the caller, a Vampire not given DARK, and a DARK
  // monster without the Vampire setcode. None of them may appear in the offer below.
  Card other_caller = board.Place(me, LOCATION_DECK, kCaller);
  Card light = board.Place(me, LOCATION_DECK, {.setcodes = {SET_VAMPIRE}});
  Card dark_plain = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  Card called = board.Place(me, LOCATION_DECK, kDarkVampire);
  Card in_hand = board.Place(me, LOCATION_HAND, kDarkVampire);
  Card standing = board.Place(me, LOCATION_MZONE, Plain{});
  board.Summon(caller).Trigger(caller).Offering({in_hand, called}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other_caller.IsLocation(LOCATION_DECK) && light.IsLocation(LOCATION_DECK) &&
              dark_plain.IsLocation(LOCATION_DECK));
  // Placed after the effect has resolved, to show that the lock also covers monsters that arrive
  // later, not just those present at resolution.
  Card later = board.Place(me, LOCATION_MZONE, Plain{});
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanAttack(caller) || board.CanAttack(standing) || board.CanAttack(later));
  EXPECT_TRUE(board.CanAttack(called));
  // Two turn ends lead back to my own turn, where the lock has run out.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(standing));
}

// The Deck holds a monster that could be called, so nothing is summoned only because the trigger
// is declined. The lock comes with the summon, and the caller itself stays free to attack.
TEST(Vampire, TheCallerLocksNothingWhenItCallsNothing) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card called = board.Place(me, LOCATION_DECK, kDarkVampire);
  board.Summon(caller).Decline(caller).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.CanAttack(caller));
}

TEST(Vampire, TheCallerIsXyzMaterialOnlyForADarkXyzMonster) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  // The two Xyz Monsters differ in attribute alone, so the opposite answers can come from nothing
  // else.
  Card dark = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK});
  Card light = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_LIGHT});
  EXPECT_TRUE(caller.IsCanBeXyzMaterial(dark));
  EXPECT_FALSE(caller.IsCanBeXyzMaterial(light));
}

TEST(Vampire, TheLordComesOutByBanishingAFaceUpNamedMonster) {
  for (auto [position, offered] :
       {std::pair(POS_FACEUP_ATTACK, true), {POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    Card lord = board.Place(me, LOCATION_HAND, kLord);
    Card named = board.Place(me, LOCATION_MZONE, kBanished, {.position = position});
    EXPECT_EQ(board.CanSpecialSummon(lord), offered);
    // A face-down monster cannot be given up, so that row has no summon to carry out.
    if (!offered) continue;
    board.SpecialSummon(lord).Choose({named}).Resolve();
    EXPECT_TRUE(lord.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(named.IsLocation(LOCATION_REMOVED) && named.IsFaceup());
    EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kLord)));
  }
  // The right monster on the opponent's field does not serve: the one banished must be on mine.
  Board board;
  Card lord = board.Place(me, LOCATION_HAND, kLord);
  board.Place(opponent, LOCATION_MZONE, kBanished);
  EXPECT_FALSE(board.CanSpecialSummon(lord));
}

TEST(Vampire, TheLordRevivesAZombieOfLowerLevelThanTheOneDiscarded) {
  Board board;
  Card lord = board.Place(me, LOCATION_MZONE, kLord);
  Card low = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE, .level = 1});
  EXPECT_FALSE(board.CanActivate(lord));  // nothing in the Graveyard
  Card three = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE, .level = 3});
  Card four = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE, .level = 4});
  // Its Level would fit under the bound used below, so only its race keeps it out of the offer.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR, .level = 2});
  EXPECT_FALSE(board.CanActivate(lord));  // Level 1 leaves a bound of 0
  // Discarding Level 4 allows Levels up to 3, so the Level 3 Zombie is offered and the Level 4 one
  // is not. The Level 1 card is not offered as a discard, since it would leave no target.
  Card discarded = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE, .level = 4});
  board.Activate(lord)
      .Offering({discarded})
      .Choose({discarded})
      .Offering({three})
      .Choose({three})
      .Resolve();
  EXPECT_TRUE(three.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
  EXPECT_TRUE(four.IsLocation(LOCATION_GRAVE) && low.IsLocation(LOCATION_HAND));
  // Level 6 would allow the Level 4 Zombies now in the Graveyard, and there is room, so the
  // refusal shows that the effect was already used this turn.
  board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE, .level = 6});
  EXPECT_FALSE(board.CanActivate(lord));

  // The room it needs is on its controller's field, whatever the opponent's holds.
  Board room;
  Card other = room.Place(me, LOCATION_MZONE, kLord);
  room.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE, .level = 4});
  room.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE, .level = 3});
  room.Fill(opponent, LOCATION_MZONE, 5);
  EXPECT_TRUE(room.CanActivate(other));
  // With the Lord these make five monsters, and a discard from the hand frees no zone.
  room.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(room.CanActivate(other));
}

// The discard is paid on activation, before the target is banished, so losing the target does not
// bring it back. Discard and target have one candidate each, and the script needs no Choose.
TEST(Vampire, TheLordsDiscardStaysWhenTheTargetIsGone) {
  Board board;
  Card lord = board.Place(me, LOCATION_MZONE, kLord);
  Card discarded = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE, .level = 5});
  Card target = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE, .level = 2});
  board.Activate(lord)
      .Meanwhile([&] { Duel::Remove(target, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
}

// The field call activates this card straight from the Deck, so it is given an activation to use.
// The helper places it for me only.
Card FieldSpellInDeck(Board& board) {
  Card field = board.Place(me, LOCATION_DECK, kField);
  Activation(field).Register();
  return field;
}

TEST(Vampire, TheFieldCallNeedsAnEmptyFieldZoneAndOnlyFaceUpZombies) {
  struct Case {
    Race race;
    bool faceup;
    bool field_card;
    bool offered;
  };
  // The first row is the legal play. Each other row changes one thing in it: the race, the
  // position, or a card already in my Field Zone.
  for (auto [race, faceup, field_card, offered] :
       {Case{RACE_ZOMBIE, true, false, true}, Case{RACE_WARRIOR, true, false, false},
        Case{RACE_ZOMBIE, false, false, false}, Case{RACE_ZOMBIE, true, true, false}}) {
    Board board;
    FieldSpellInDeck(board);
    board.Place(me, LOCATION_MZONE, {.race = race},
                {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    if (field_card) board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kFieldCall)), offered)
        << race << faceup << field_card;
  }
  // A face-down monster beside the Zombies is not looked at.
  Board board;
  FieldSpellInDeck(board);
  board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE});
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_HAND, kFieldCall)));
}

TEST(Vampire, TheFieldCallActivatesTheFieldSpellAndMayReviveInDefense) {
  Board board;
  Card field = FieldSpellInDeck(board);
  board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE});
  Card passed = board.Place(me, LOCATION_GRAVE, kDarkVampire);
  Card vampire = board.Place(me, LOCATION_GRAVE, kDarkVampire);
  // Not given DARK, so it is missing from the offer below.
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_VAMPIRE}, .race = RACE_ZOMBIE});
  Card spell = board.Place(me, LOCATION_HAND, kFieldCall);
  board.Activate(spell).Yes().Offering({passed, vampire}).Choose({vampire}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE) && field.IsFaceup());
  EXPECT_TRUE(vampire.IsLocation(LOCATION_MZONE) && vampire.IsPosition(POS_FACEUP_DEFENSE));
  // With the Field Zone empty again and another Field Spell in the Deck: once per turn by name.
  Duel::SendtoGrave(field, REASON_EFFECT);
  FieldSpellInDeck(board);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFieldCall)));

  // A new board, because the use for the turn is spent on the first. Refusing the revival does not
  // undo the activation of the Field Spell.
  Board declined;
  Card second_field = FieldSpellInDeck(declined);
  declined.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE});
  Card kept = declined.Place(me, LOCATION_GRAVE, kDarkVampire);
  declined.Activate(declined.Place(me, LOCATION_HAND, kFieldCall)).No().Resolve();
  EXPECT_TRUE(second_field.IsLocation(LOCATION_FZONE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

// A Vampire that could be revived is waiting, yet the script holds no Yes or No: once the Field
// Spell has left the Deck, the question is never asked.
TEST(Vampire, WithoutTheFieldSpellAtResolutionNothingIsRevived) {
  Board board;
  Card field = FieldSpellInDeck(board);
  board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE});
  Card vampire = board.Place(me, LOCATION_GRAVE, kDarkVampire);
  board.Activate(board.Place(me, LOCATION_HAND, kFieldCall))
      .Meanwhile([&] { Duel::SendtoHand(field, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(vampire.IsLocation(LOCATION_GRAVE));
}

// What the caller and the field call summon is chosen at resolution and declared for no player:
// here their user is the opponent.
TEST(Vampire, WhatIsCalledAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the caller");
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    Card called = board.Place(opponent, LOCATION_DECK, kDarkVampire);
    board.Summon(caller)
        .Trigger(caller)
        .Inspect([] {
          // Both locations are declared together, since the monster is picked from either one only
          // at resolution.
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK);
        })
        .Choose({called})
        .Resolve();
  }
  {
    SCOPED_TRACE("the field call");
    Board board({.turn_player = opponent});
    // Done by hand because FieldSpellInDeck would put the card in my Deck, not the opponent's.
    Card field = board.Place(opponent, LOCATION_DECK, kField);
    Activation(field).Register();
    board.Place(opponent, LOCATION_MZONE, {.race = RACE_ZOMBIE});
    board.Place(opponent, LOCATION_GRAVE, kDarkVampire);
    board.Activate(board.Place(opponent, LOCATION_HAND, kFieldCall))
        .Inspect([] {
          // The revival may be refused, as it is here, so it is declared as possible and not as
          // certain.
          ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE);
        })
        .No()
        .Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  }
}

}  // namespace
