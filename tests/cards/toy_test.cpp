#include "board.h"

namespace {

constexpr Passcode kCopier = 1826676, kBox = 24878656;
constexpr Lying kSet = {.position = POS_FACEDOWN};

// Behind on monsters, face-down ones counted, it comes out of the hand by itself; even or ahead, it
// does not. It never comes out of the Deck.
TEST(Toy, TheCopierSummonsItselfWhileBehind) {
  Board board;
  Card copier = board.Place(me, LOCATION_HAND, kCopier);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanSpecialSummon(copier));
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_TRUE(board.CanSpecialSummon(copier));
  board.SpecialSummon(copier).Resolve();
  EXPECT_TRUE(copier.IsLocation(LOCATION_MZONE));

  Card in_deck = board.Place(me, LOCATION_DECK, kCopier);
  EXPECT_FALSE(in_deck.IsCanBeSpecialSummoned(Effect(), me, {}));
}

// Each summon of a copy may call the next from the hand.
TEST(Toy, EachCopyCallsTheNext) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kCopier);
  Card second = board.Place(me, LOCATION_HAND, kCopier);
  Card third = board.Place(me, LOCATION_HAND, kCopier);
  board.Summon(first).Trigger(first).Choose({second}).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && third.IsLocation(LOCATION_MZONE));
}

// Against an opponent's attack it sends a face-down card of mine and destroys the attacker, once
// per turn; my own attacks it does not answer.
TEST(Toy, TheBoxDestroysAnAttackerForAFacedownCard) {
  Board board({.turn_player = opponent});
  Card box = board.Place(me, LOCATION_SZONE, kBox, {.position = POS_FACEUP});
  Card hidden = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card next = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Attack(attacker).Trigger(box).Choose({hidden}).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  board.Attack(next).NeverOffering(box).Resolve();

  Board mine;
  Card my_box = mine.Place(me, LOCATION_SZONE, kBox, {.position = POS_FACEUP});
  mine.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  mine.Attack(mine.Place(me, LOCATION_MZONE, Plain{})).NeverOffering(my_box).Resolve();

  Board bare({.turn_player = opponent});
  Card lone = bare.Place(me, LOCATION_SZONE, kBox, {.position = POS_FACEUP});
  bare.Attack(bare.Place(opponent, LOCATION_MZONE, Plain{})).NeverOffering(lone).Resolve();
}

// An attacker that changed control before the box resolves stays, though the card was sent.
TEST(Toy, TheBoxSparesAnAttackerThatChangedControl) {
  Board board({.turn_player = opponent});
  Card box = board.Place(me, LOCATION_SZONE, kBox, {.position = POS_FACEUP});
  Card hidden = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Attack(attacker).Trigger(box).Meanwhile([&] { Duel::GetControl(attacker, me); }).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
}

// It Sets up to 2 Toy monsters that may be Set as Spells, face-up ones from the Monster Zone among
// them, never more than the free zones allow.
TEST(Toy, TheBoxSetsToyMonstersAsSpells) {
  Board board;
  Card box = board.Place(me, LOCATION_SZONE, kBox, {.position = POS_FACEUP});
  auto toy = [&](Location where, const Lying& lying = {}) {
    Card monster = board.Place(me, where, {.type = TYPE_EFFECT, .setcodes = {SET_TOY}}, lying);
    board.Affect(monster, EFFECT_MONSTER_SSET, TYPE_SPELL);
    return monster;
  };
  Card in_hand = toy(LOCATION_HAND);
  Card on_field = toy(LOCATION_MZONE);
  Card facedown = toy(LOCATION_MZONE, {.position = POS_FACEDOWN_DEFENSE});
  Card in_grave = toy(LOCATION_GRAVE);
  Card in_deck = toy(LOCATION_DECK);
  Card plain = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_TOY}});
  board.Activate(box, 1)
      .Option(0)
      .Offering({in_hand, on_field, in_grave, in_deck})
      .Choose({in_hand, on_field})
      .Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_SZONE) && in_hand.IsFacedown());
  EXPECT_TRUE(on_field.IsLocation(LOCATION_SZONE) && on_field.IsType(TYPE_SPELL));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(box, 1));
}

// With one free zone it Sets one; the other option destroys up to 2 cards of my Spell & Trap Zone,
// the box itself among them.
TEST(Toy, TheBoxSetsNoMoreThanTheFreeZonesOrDestroysItsOwnRow) {
  Board board;
  Card box = board.Place(me, LOCATION_SZONE, kBox, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL});
  Group toys;
  for (int i = 0; i < 2; ++i) {
    Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_TOY}});
    board.Affect(monster, EFFECT_MONSTER_SSET, TYPE_SPELL);
    toys.AddCard(monster);
  }
  board.Activate(box, 1).Option(0).Choose({toys.GetFirst()}).Resolve();
  EXPECT_TRUE(toys.GetFirst().IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(toys[1].IsLocation(LOCATION_HAND));

  Board other;
  Card lone = other.Place(me, LOCATION_SZONE, kBox, {.position = POS_FACEUP});
  Card spell = other.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  other.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  other.Activate(lone, 1).Choose({lone, spell}).Resolve();
  EXPECT_TRUE(lone.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
}

}  // namespace
