#include "xyz_fixture.h"

namespace {

constexpr Passcode kSummoner = 10877309, kFeeder = 18678554, kThief = 19891131;

const Plain kMonster = {.setcodes = {SET_TIME_THIEF}};
const Plain kXyz = {.type = TYPE_XYZ | TYPE_EFFECT, .setcodes = {SET_TIME_THIEF}};
const Plain kSpell = {.type = TYPE_SPELL, .setcodes = {SET_TIME_THIEF}};
const Plain kTrap = {.type = TYPE_TRAP, .setcodes = {SET_TIME_THIEF}};

// The Trap summons a Time Thief monster from the hand; its one count covers a second copy and its
// own Graveyard effect.
TEST(TimeThief, TheTrapSummonsFromTheHandOncePerTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSummoner);
  Card second = board.Place(me, LOCATION_SZONE, kSummoner);
  Card thief = board.Place(me, LOCATION_HAND, kMonster);
  board.Place(me, LOCATION_HAND, Plain{});
  Card other = board.Place(me, LOCATION_HAND, kMonster);
  Card grave = board.Place(me, LOCATION_GRAVE, kSummoner);
  board.Place(me, LOCATION_MZONE, kXyz);
  board.Place(me, LOCATION_GRAVE, kMonster);
  board.Place(me, LOCATION_GRAVE, kSpell);
  board.Place(me, LOCATION_GRAVE, kTrap);
  board.Activate(trap).Offering({thief, other}).Choose({thief}).Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_FALSE(board.CanActivate(grave));
}

TEST(TimeThief, TheTrapAttachesAMonsterASpellAndATrapFromTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kSummoner);
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_XYZ | TYPE_EFFECT});
  Card monster = board.Place(me, LOCATION_GRAVE, kMonster);
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  board.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(trap));  // no Time Thief Trap besides itself
  Card second_monster = board.Place(me, LOCATION_GRAVE, kMonster);
  EXPECT_FALSE(board.CanActivate(trap));  // two monsters and a Spell are not a trio
  Card other_trap = board.Place(me, LOCATION_GRAVE, kTrap);
  board.Activate(trap).Choose({monster, spell, other_trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(xyz.GetOverlayCount(), 3);
  EXPECT_TRUE(monster.IsLocation(LOCATION_OVERLAY));
  EXPECT_TRUE(second_monster.IsLocation(LOCATION_GRAVE));
}

TEST(TimeThief, TheSpellAttachesATimeThiefCardFromTheDeckOrHand) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFeeder);
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card card = board.Place(me, LOCATION_DECK, kTrap);
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP});
  board.Activate(spell, 0).Choose({xyz}).Offering({card}).Choose({card}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(card.GetOverlayTarget(), xyz);
  // One count covers a second copy and the Graveyard effect.
  Card second = board.Place(me, LOCATION_HAND, kFeeder);
  Card grave = board.Place(me, LOCATION_GRAVE, kFeeder);
  board.Place(me, LOCATION_DECK, kTrap);
  board.Place(opponent, LOCATION_GRAVE, Plain{});
  EXPECT_FALSE(board.CanActivate(second, 0));
  EXPECT_FALSE(board.CanActivate(grave, 1));
  // Without a Time Thief Xyz monster it cannot be activated.
  Board other;
  Card copy = other.Place(me, LOCATION_HAND, kFeeder);
  other.Place(me, LOCATION_MZONE, Plain{.type = TYPE_XYZ | TYPE_EFFECT});
  other.Place(me, LOCATION_MZONE, kMonster);
  other.Place(me, LOCATION_HAND, kMonster);
  EXPECT_FALSE(other.CanActivate(copy, 0));
}

// From the Graveyard it takes any card from the opponent's Graveyard, in the opponent's turn too.
TEST(TimeThief, TheSpellTakesACardFromTheOpponentsGraveyard) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kFeeder);
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, Plain{.type = TYPE_SPELL});
  board.Do(opponent, [](const Call&) {}).Respond(spell, 1).Choose({theirs}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(theirs.GetOverlayTarget(), xyz);

  // A target turned face-down takes nothing.
  Board hidden;
  Card other = hidden.Place(me, LOCATION_GRAVE, kFeeder);
  Card target = hidden.Place(me, LOCATION_MZONE, kXyz);
  Card left = hidden.Place(opponent, LOCATION_GRAVE, Plain{.type = TYPE_SPELL});
  hidden.Do(opponent, [](const Call&) {})
      .Respond(other, 1)
      .Meanwhile([target] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
}

// Tributed as its controller's only monster, it brings two Time Thief monsters of different names
// in Defense Position; a second monster of its controller's forbids it.
TEST(TimeThief, TheThiefSummonsTwoOfDifferentNames) {
  {
    Board board;
    Card thief = board.Place(me, LOCATION_MZONE, kThief);
    board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_DECK, kMonster);
    board.Place(me, LOCATION_DECK, kMonster);
    EXPECT_FALSE(board.CanActivate(thief, 0));
  }
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  Card first = board.Place(me, LOCATION_DECK, kMonster);
  Card same =
      board.Place(me, LOCATION_DECK, {.alias = first.GetCode(), .setcodes = {SET_TIME_THIEF}});
  Card copy = board.Place(me, LOCATION_DECK, kThief);
  Card second = board.Place(me, LOCATION_DECK, kMonster);
  board.Activate(thief, 0).Offering({first, same, second}).Choose({first, second}).Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(second.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  // Once per turn: alone again, with two more names in the Deck, a second copy cannot.
  Duel::SendtoGrave(Group::FromCards({first, second}), REASON_EFFECT);
  Card again = board.Place(me, LOCATION_MZONE, kThief);
  board.Place(me, LOCATION_DECK, kMonster);
  board.Place(me, LOCATION_DECK, kMonster);
  EXPECT_FALSE(board.CanActivate(again, 0));
}

// Its two summons are declared from its player's Deck, here the opponent's, and need two free
// zones still at resolution.
TEST(TimeThief, TheThiefDeclaresItsPlayersDeckAndWantsTwoZonesAtResolution) {
  Board board({.turn_player = opponent});
  Card thief = board.Place(opponent, LOCATION_MZONE, kThief);
  Card first = board.Place(opponent, LOCATION_DECK, kMonster);
  Card second = board.Place(opponent, LOCATION_DECK, kMonster);
  board.Activate(thief, 0)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, opponent, LOCATION_DECK); })
      .Meanwhile([&board] { board.Fill(opponent, LOCATION_MZONE, 4); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK) && second.IsLocation(LOCATION_DECK));
}

TEST(TimeThief, TheThiefWantsTwoNamesAndNoOneAtATimeRule) {
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  Card first = board.Place(me, LOCATION_DECK, kMonster);
  board.Place(me, LOCATION_DECK, {.alias = first.GetCode(), .setcodes = {SET_TIME_THIEF}});
  EXPECT_FALSE(board.CanActivate(thief, 0));
  board.Place(me, LOCATION_DECK, kMonster);
  EXPECT_TRUE(board.CanActivate(thief, 0));
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(thief, 0));
}

// When an Xyz monster of its controller's is destroyed by battle, in either turn, it comes back,
// and is banished when it leaves the field again.
TEST(TimeThief, TheThiefReturnsWhenAnXyzFallsInBattle) {
  Board board({.turn_player = opponent});
  Card thief = board.Place(me, LOCATION_GRAVE, kThief);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .attack = 1000});
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  board.Attack(attacker, xyz).Trigger(thief).Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, thief).Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_REMOVED));
  // Once per turn, for every copy.
  Card copy = board.Place(me, LOCATION_GRAVE, kThief);
  Card second = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .attack = 1000});
  Card other = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  board.Attack(other, second).NeverOffering(copy).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(TimeThief, TheThiefStaysGoneIfItLeftTheGraveyardMeanwhile) {
  Board board;
  Card thief = board.Place(me, LOCATION_GRAVE, kThief);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .attack = 1000});
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  board.Attack(xyz, defender)
      .Trigger(thief)
      .Meanwhile([thief] { Duel::Remove(thief, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// The fallen monster is asked whether it is an Xyz monster now, not whether it was one on the
// field.
TEST(TimeThief, TheThiefAsksWhetherTheFallenMonsterIsAnXyzNow) {
  for (bool xyz_now : {false, true}) {
    Board board({.turn_player = opponent});
    Card thief = board.Place(me, LOCATION_GRAVE, kThief);
    Card monster = PlaceXyzOnlyOnOneSide(board, xyz_now, {.attack = 1000});
    Play battle = board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2000}), monster);
    (xyz_now ? battle.Trigger(thief) : battle.NeverOffering(thief)).Resolve();
    EXPECT_EQ(thief.IsLocation(LOCATION_MZONE), xyz_now);
  }
}

TEST(TimeThief, TheThiefIgnoresOtherMonstersDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card thief = board.Place(me, LOCATION_GRAVE, kThief);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{.attack = 1000});
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  board.Attack(attacker, monster).NeverOffering(thief).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

}  // namespace
