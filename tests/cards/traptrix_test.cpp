#include "board.h"

namespace {

constexpr Passcode kXyz = 1688285, kField = 12801833, kCaller = 28201945, kSetter = 28868394;

const Plain kTraptrix = {.type = TYPE_EFFECT, .setcodes = {SET_TRAPTRIX}, .race = RACE_INSECT};

// A Set Normal Trap of the Trap Hole cards that destroys every monster on the field.
Card PlaceHole(Board& board, Player player, Archetype set = SET_TRAP_HOLE) {
  Card hole = board.PlaceQuick(player, TYPE_TRAP, action::DestroyAll(Anyones(LOCATION_MZONE)));
  board.Affect(hole, EFFECT_ADD_SETCODE, set);
  return hole;
}

// Unaffected by a Hole Normal Trap, of either player's; its own player's calls a Traptrix monster.
TEST(Traptrix, TheCallerOutlivesAHoleAndCallsAnother) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card setter = board.Place(me, LOCATION_MZONE, kSetter);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_DECK, kCaller);
  Card found = board.Place(me, LOCATION_DECK, kTraptrix);
  Card hole = PlaceHole(board, me);
  board.Activate(hole).Trigger(caller).Offering({found}).Choose({found}).No().Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(setter.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  // Once per turn by name: a second copy is not offered the next Hole.
  Card copy = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_DECK, kTraptrix);
  Card next = PlaceHole(board, me);
  board.Activate(next).NeverOffering(caller).NeverOffering(copy).Resolve();

  Card theirs = PlaceHole(board, opponent, SET_HOLE);
  board.Do(opponent, [](const Call&) {}).Respond(theirs).NeverOffering(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
}

TEST(Traptrix, TheCallerSummonsWhenItHasRoom) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card found = board.Place(me, LOCATION_DECK, kTraptrix);
  Card hole = board.PlaceQuick(me, TYPE_TRAP);
  board.Affect(hole, EFFECT_ADD_SETCODE, SET_TRAP_HOLE);
  board.Activate(hole).Trigger(caller).Choose({found}).Yes().Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_MZONE));
}

TEST(Traptrix, TheSetterComesForASetTrapOrSetsAHoleAgain) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card set = board.Place(me, LOCATION_SZONE, Plain{.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Activate(setter, 0).Choose({set}).Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  Card grave = board.Place(me, LOCATION_GRAVE, kSetter);
  board.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_TRAP, .setcodes = {SET_HOLE}});
  EXPECT_FALSE(board.CanActivate(grave, 1));  // one of the two per turn
  Card copy = board.Place(me, LOCATION_HAND, kSetter);
  board.Place(me, LOCATION_SZONE, Plain{.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(copy, 0));

  Board other;
  Card again = other.Place(me, LOCATION_GRAVE, kSetter);
  Card hole = other.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_TRAP, .setcodes = {SET_HOLE}});
  other.Place(me, LOCATION_GRAVE,
              Plain{.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_HOLE}});
  other.Place(me, LOCATION_FZONE, kField);  // a Field Spell does not count
  other.Activate(again, 1).Choose({hole}).Resolve();
  EXPECT_TRUE(hole.IsLocation(LOCATION_SZONE) && hole.IsFacedown());
  EXPECT_TRUE(again.IsLocation(LOCATION_REMOVED));
  Card third = other.Place(me, LOCATION_GRAVE, kSetter);
  EXPECT_FALSE(other.CanActivate(third, 1));
}

TEST(Traptrix, TheFieldSpellSummonsGivesASummonAndShields) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card fodder = board.Place(me, LOCATION_MZONE, Plain{});
  Card revived = board.Place(me, LOCATION_GRAVE, kTraptrix);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(field, 1)
      .Choose({fodder})
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_HAND | LOCATION_GRAVE);
      })
      .Choose({revived})
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_GRAVE, kTraptrix);
  EXPECT_FALSE(board.CanActivate(field, 1));

  Card first = board.Place(me, LOCATION_HAND, Plain{});
  Card second = board.Place(me, LOCATION_HAND, kTraptrix);
  board.Summon(first).Resolve();
  EXPECT_TRUE(board.CanSummon(second));

  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  board.EndTurn().Resolve();
  board.Attack(attacker, revived).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));

  // A Plant monster is spared as an Insect is.
  Board plants({.turn_player = opponent});
  plants.Place(me, LOCATION_FZONE, kField);
  Card plant = plants.Place(me, LOCATION_MZONE, Plain{.race = RACE_PLANT});
  Card striker = plants.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  plants.Attack(striker, plant).Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_MZONE));
}

// With material it shrugs off Traps and the monster effects of its materials' Types.
TEST(Traptrix, TheXyzIsUnaffectedWhileItHasMaterial) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz, kTraptrix);
  Card hole = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Anyones(LOCATION_MZONE)));
  board.Do(me, [](const Call&) {}).Respond(hole).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));

  Board bare;
  Card alone = bare.Place(me, LOCATION_MZONE, kXyz);
  Card trap = bare.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Anyones(LOCATION_MZONE)));
  bare.Do(me, [](const Call&) {}).Respond(trap).Resolve();
  EXPECT_TRUE(alone.IsLocation(LOCATION_GRAVE));
}

TEST(Traptrix, TheXyzSearchesAndTakesTheOpponentsMonsters) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card material = board.Attach(xyz, Plain{});
  board.Attach(xyz, Plain{});
  Card found = board.Place(me, LOCATION_DECK, kTraptrix);
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP, .setcodes = {SET_TRAPTRIX}});
  board.Activate(xyz, 0).Choose({material}).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  board.Place(me, LOCATION_DECK, kTraptrix);
  EXPECT_FALSE(board.CanActivate(xyz, 0));

  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Destroy(me, theirs)
      .Trigger(xyz)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_LEAVE_GRAVE, 1, opponent, LOCATION_GRAVE); })
      .Resolve();
  EXPECT_EQ(theirs.GetOverlayTarget(), xyz);
  Card another = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Banish(me, another).NeverOffering(xyz).Resolve();
}

// A monster of the opponent's that an effect banished is taken as well, from banishment; one that
// I own is not, though the opponent controlled it.
TEST(Traptrix, TheXyzTakesTheOpponentsMonsterThatAnEffectBanished) {
  for (bool owned_by_them : {true, false}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, Plain{}, {.owner = owned_by_them ? opponent : me});
    Play play = board.Banish(me, theirs);
    if (owned_by_them) {
      play.Trigger(xyz).Resolve();
      EXPECT_EQ(theirs.GetOverlayTarget(), xyz);
    } else {
      play.NeverOffering(xyz).Resolve();
      EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
    }
  }
}

// The opponent's monster that an effect sent to the Graveyard is banished there as the cost of an
// earlier link: no longer one that an effect moved, it is not offered to the Xyz.
TEST(Traptrix, TheXyzDoesNotTakeAMonsterBanishedAsACostSinceItsEvent) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card banisher = board.Place(me, LOCATION_MZONE, Plain{});
  OptionalTrigger(banisher, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetCost(Cost::Banish(Theirs(LOCATION_GRAVE), 1))
      .SetOperation([](const Call&) {})
      .Register();
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Destroy(me, theirs).Trigger(banisher).NoLongerOffering(xyz).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
}

// Of the opponent's monsters that my effect destroyed, one banishes itself by the cost of its own
// trigger before the Xyz's link is made: only the one still in the Graveyard is the link's target,
// and it is the one attached.
TEST(Traptrix, TheXyzTargetsOnlyTheMonstersThatStayedWhereTheEffectSentThem) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card moved = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  Card stayed = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.BanishesItselfOn(moved, EVENT_TO_GRAVE);
  board.Destroy(me, Group::FromCards({moved, stayed}))
      .Trigger(moved)
      .By(me)
      .Trigger(xyz)
      .Inspect([&] { EXPECT_TRUE(Duel::GetChainInfo(0).target_cards.Equal(Group(stayed))); })
      .Resolve();
  EXPECT_TRUE(moved.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(stayed.GetOverlayTarget(), xyz);
}

}  // namespace
