/*
 * Checks the Igknight cards by playing them on small boards: a knight that summons itself by
 * destroying three of its player's cards and later trades one back, and scales that destroy both
 * Pendulum Zones for a search. Activate starts a play, the answers follow in the order they are
 * asked, and Resolve finishes it before places are checked. Meanwhile changes the field while the
 * link waits, and Inspect reads what the activation declared. Some tests build a further Board for
 * a case that must turn out differently.
 */
#include "board.h"

namespace {

constexpr Passcode kKnight = 23296404, kScale = 24019092, kTwin = 24131534;

const Plain kIgknight = {.setcodes = {SET_IGKNIGHT}, .attribute = ATTRIBUTE_FIRE};
const Plain kIgknightSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_IGKNIGHT}};
// Only the attribute is set; the race is left to Plain's default, which has to pass the scales'
// filter where a FIRE Fiend does not.
const Plain kFireWarrior = {.attribute = ATTRIBUTE_FIRE};

// The three may stand in the Pendulum and Spell & Trap Zones; one that has gone by resolution still
// leaves the summon to the others' destruction.
TEST(Igknight, TheKnightDestroysThreeIgknightCardsToSummonItself) {
  Board board;
  Card knight = board.Place(me, LOCATION_HAND, kKnight);
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card spell = board.Place(me, LOCATION_SZONE, kIgknightSpell, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, kIgknight);
  board.Place(me, LOCATION_MZONE, Plain{});
  // The monster is back in the hand by resolution, so two of the three are destroyed, and that is
  // enough. A destroyed Pendulum Card goes to the Extra Deck and the Spell to the Graveyard, hence
  // the two places checked.
  board.Activate(knight)
      .Choose({scale, spell, monster})
      .Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
}

// Twelve face-up Igknight cards in every zone of a full field: three go, one of them from a Main
// Monster Zone for the knight.
TEST(Igknight, TheKnightDestroysThreeOfAFullField) {
  Board board;
  Card knight = board.Place(me, LOCATION_HAND, kKnight);
  Group field = board.Fill(me, LOCATION_MZONE, 5, kIgknight);
  Plain extra = kIgknight;
  // A Fusion type for the copy in the Extra Monster Zone; the setcode is kept, so it still counts
  // as an Igknight.
  extra.type = TYPE_EFFECT | TYPE_FUSION;
  field.AddCard(board.Place(me, LOCATION_EMZONE, extra));
  field.Merge(board.Fill(me, LOCATION_SZONE, 5, kIgknightSpell, {.position = POS_FACEUP}));
  field.AddCard(board.Place(me, LOCATION_FZONE,
                            {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_IGKNIGHT}}));
  // In the order added, 0 to 4 are the Main Monster Zones, 5 the Extra Monster Zone, 6 to 10 the
  // Spell & Trap Zones and 11 the Field Zone. Of the three picked, only card 2 frees a zone for
  // the knight.
  Group destroyed = field[2] + field[5] + field[11];
  board.Activate(knight).Choose(destroyed).Resolve();
  // Covers all twelve: the 3 chosen must be gone and the other 9 untouched.
  for (Card card : field) EXPECT_EQ(card.IsOnField(), !destroyed.IsContains(card));
  EXPECT_TRUE(knight.IsInMainMZone(me));
}

TEST(Igknight, TheKnightThatLeftTheHandIsNotSummoned) {
  Board board;
  Card knight = board.Place(me, LOCATION_HAND, kKnight);
  Group spells = board.Fill(me, LOCATION_SZONE, 3, kIgknightSpell, {.position = POS_FACEUP});
  // The destruction does not depend on the knight still being in the hand: all three Spells go,
  // and only the summon falls away.
  board.Activate(knight)
      .Choose(spells)
      .Meanwhile([&] { Duel::SendtoGrave(knight, REASON_EFFECT); })
      .Resolve();
  for (Card spell : spells) EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(knight.IsLocation(LOCATION_GRAVE));
}

TEST(Igknight, TheKnightNeedsThreeFaceupIgknightsThatFreeAZone) {
  // In the full row the three Igknights are Spells, so destroying them opens none of the five Main
  // Monster Zones. In the facedown row 2 face-up cards remain, one short of three.
  for (auto [full, facedown, offered] :
       {std::tuple(false, false, true), {true, false, false}, {false, true, false}}) {
    Board board;
    Card knight = board.Place(me, LOCATION_HAND, kKnight);
    board.Fill(me, LOCATION_SZONE, 2, kIgknightSpell, {.position = POS_FACEUP});
    board.Place(me, LOCATION_SZONE, kIgknightSpell,
                {.position = facedown ? POS_FACEDOWN : POS_FACEUP});
    if (full) board.Fill(me, LOCATION_MZONE, 5, Plain{});
    EXPECT_EQ(board.CanActivate(knight), offered) << full << facedown;
  }
}

TEST(Igknight, TheKnightTradesAnIgknightBackForAnOpponentsSpellOrTrap) {
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card igknight = board.Place(me, LOCATION_MZONE, kIgknight);
  // This Igknight and the opponent's Spell stay behind, so after the trade the knight still has a
  // card to return and one to send off; the refusal then comes from its having been used.
  board.Place(me, LOCATION_MZONE, kIgknight);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Activate(knight).Choose({igknight}).Choose({trap}).Resolve();
  EXPECT_TRUE(igknight.IsLocation(LOCATION_HAND));
  // Sequence 0 is the bottom of the Deck.
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK) && trap.GetSequence() == 0);
  EXPECT_FALSE(board.CanActivate(knight));

  Board without;
  Card other = without.Place(me, LOCATION_MZONE, kKnight);
  without.Place(me, LOCATION_MZONE, kIgknight);
  // A monster is no Spell or Trap, so there is nothing to send off although an Igknight is there
  // to return.
  without.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(without.CanActivate(other));
}

TEST(Igknight, TheScalesDestroyBothPendulumZonesToAddAFireWarrior) {
  for (Location place : {LOCATION_DECK, LOCATION_GRAVE}) {
    Board board;
    Card scale = board.Place(me, LOCATION_PZONE, kScale);
    Card twin = board.Place(me, LOCATION_PZONE, kTwin);
    // Each of the two decoys fails one half of the filter, attribute or race. That leaves one card
    // that fits, and the play needs no Choose.
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
    Card warrior = board.Place(me, place, kFireWarrior);
    board.Activate(twin).Resolve();
    EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) && twin.IsLocation(LOCATION_EXTRA));
    EXPECT_TRUE(warrior.IsLocation(LOCATION_HAND)) << place;
    EXPECT_TRUE(board.WasShown(warrior, opponent));
  }
}

TEST(Igknight, TheScalesSearchNothingUnlessBothAreDestroyed) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card other = board.Place(me, LOCATION_PZONE, kIgknight);
  Card warrior = board.Place(me, LOCATION_DECK, kFireWarrior);
  // The other card survives the effect, so one of two is destroyed and the search must not follow,
  // even with a fitting card in the Deck.
  board.Affect(other, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Activate(scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_DECK));

  // One that has left its zone by resolution does nothing.
  Board moved;
  Card gone = moved.Place(me, LOCATION_PZONE, kScale);
  Card kept = moved.Place(me, LOCATION_PZONE, kTwin);
  moved.Place(me, LOCATION_DECK, kFireWarrior);
  Card filler = moved.Place(me, LOCATION_HAND,
                            {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_IGKNIGHT}});
  moved.Activate(gone)
      .Meanwhile([&] {
        Duel::SendtoHand(gone, REASON_EFFECT);
        // The filler takes the empty zone, so both Pendulum Zones hold Igknight cards again at
        // resolution. Neither may be destroyed: what counts is the card that activated, not that
        // the pair is complete.
        Duel::MoveToField(filler, me, {.location = LOCATION_PZONE});
      })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_PZONE) && filler.IsLocation(LOCATION_PZONE));

  Board alone;
  Card single = alone.Place(me, LOCATION_PZONE, kScale);
  // The zone is filled and the Deck holds a card to find, so the Igknight setcode is what this
  // Pendulum Card lacks.
  alone.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  alone.Place(me, LOCATION_DECK, kFireWarrior);
  EXPECT_FALSE(alone.CanActivate(single));
}

// The search after the scales are destroyed is chosen at resolution and declared for no player:
// here the cards are the opponent's.
TEST(Igknight, TheScalesSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card scale = board.Place(opponent, LOCATION_PZONE, kScale);
  board.Place(opponent, LOCATION_PZONE, kTwin);
  board.Place(opponent, LOCATION_DECK, kFireWarrior);
  board.Activate(scale)
      .Inspect([] {
        // Deck and Graveyard are declared together, since the card may come from either.
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
      })
      .Resolve();
}

// The trade declares the targeted Igknight to the hand, and 1 card of the field to the Deck.
TEST(Igknight, TheKnightsTradeIsDeclared) {
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card igknight = board.Place(me, LOCATION_MZONE, kIgknight);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(knight)
      .Choose({igknight})
      .Inspect([igknight] {
        // The Igknight is targeted, so it is declared as a card. The one for the Deck is picked
        // after Inspect, so only a count and a place are known here.
        ExpectDeclared(1, CATEGORY_TOHAND, igknight, PLAYER_0);
        ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_ONFIELD);
      })
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
}

}  // namespace
