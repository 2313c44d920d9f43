/*
 * Plays Fusion Spells on a scripted board and checks where each takes materials from, what it may
 * summon, and what follows the summon. The tests place cards first, ask CanActivate whether the
 * position is playable, then script the choices in the order the game asks for them and check
 * locations after Resolve. PlaceFusion supplies summon targets that need two Dragons, so a test
 * steers legality through the number and places of its Dragons and through the race and attribute
 * of the result. Boards are rebuilt for each case, because limits per turn would otherwise carry
 * over.
 */
#include "board.h"

namespace {

constexpr Plain kDragon = {.race = RACE_DRAGON};

// A Fusion Monster in the Extra Deck that takes 2 Dragons.
Card PlaceFusion(Board& board, Race race = RACE_DRAGON, Attribute attribute = ATTRIBUTE_LIGHT) {
  Card fusion =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = attribute, .race = race});
  fusion.EnableReviveLimit();
  Fusion::AddProcMixN(fusion, material::OfRace(RACE_DRAGON), 2);
  return fusion;
}

TEST(FusionSpells, EachTakesMaterialsFromItsOwnPlaces) {
  struct Case {
    Passcode spell;
    Race race;
    Location places, destination;
  };
  // The two masks are independent: one says where materials may lie, the other where they end up.
  // For 11827244, Dragons in the hand are refused, while Dragons on the field or in the Graveyard
  // work and are banished.
  const Case cases[] = {
      {24094653, RACE_FISH, LOCATION_HAND | LOCATION_MZONE, LOCATION_GRAVE},
      {27847700, RACE_FISH, LOCATION_HAND | LOCATION_MZONE, LOCATION_GRAVE},
      {11827244, RACE_SPELLCASTER, LOCATION_MZONE | LOCATION_GRAVE, LOCATION_REMOVED},
      {17236839, RACE_FISH, LOCATION_MZONE, LOCATION_GRAVE},
      {29062925, RACE_WARRIOR, LOCATION_HAND | LOCATION_MZONE, LOCATION_GRAVE}};
  for (const Case& c : cases) {
    for (Location place : {LOCATION_HAND, LOCATION_MZONE, LOCATION_GRAVE, LOCATION_DECK}) {
      SCOPED_TRACE(testing::Message() << c.spell << " from " << +place);
      Board board;
      Card spell = board.Place(me, LOCATION_HAND, c.spell);
      Card fusion = PlaceFusion(board, c.race);
      Card first = board.Place(me, place, kDragon);
      // With this Fish there are two monsters in the place but only one Dragon, so the refusal
      // shows that the Fusion Monster's own requirement is checked, not just a head count.
      board.Place(me, place, {.race = RACE_FISH});
      EXPECT_FALSE(board.CanActivate(spell));
      Card second = board.Place(me, place, kDragon);
      // An assertion that stops the test, since the play scripted below makes no sense if the
      // spell's legality is not as expected. The Deck is in no mask of the table, so that place
      // always ends at the continue.
      ASSERT_EQ(board.CanActivate(spell), (c.places & place) != 0);
      if (!(c.places & place)) continue;
      board.Activate(spell).Choose({first, second}).Resolve();
      EXPECT_TRUE(fusion.IsFusionSummoned());
      EXPECT_TRUE(first.IsLocation(c.destination) && second.IsLocation(c.destination));
    }
  }
}

TEST(FusionSpells, TwoSummonOnlyTheirOwnKindAndOncePerTurn) {
  for (auto [code, race] : {std::pair{11827244, RACE_SPELLCASTER}, {29062925, RACE_WARRIOR}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, code);
    Card copy = board.Place(me, LOCATION_HAND, code);
    // Four Dragons leave two after the first summon, and one of the two matching Fusion Monsters
    // stays behind as well. The copy is therefore refused by the turn limit and not for want of
    // materials or a target.
    Group dragons = board.Fill(me, LOCATION_MZONE, 4, kDragon);
    PlaceFusion(board, RACE_FISH);
    // For 29062925 this decoy has the right race and differs from the valid targets only in its
    // attribute, so its absence from the offer shows that the attribute counts too.
    PlaceFusion(board, RACE_WARRIOR, ATTRIBUTE_DARK);
    Card one = PlaceFusion(board, race), other = PlaceFusion(board, race);
    board.Activate(spell)
        .Offering({one, other})
        .Choose(one)
        .Choose({dragons[0], dragons[1]})
        .Resolve();
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(FusionSpells, ASecondSummonMayUseTheFirstButNoThirdFollows) {
  for (bool again : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 10218411);
    Card first = PlaceFusion(board), second = PlaceFusion(board);
    // After two summons this third target, dragons[3] and the second Fusion Monster, itself a
    // Dragon, would still allow another summon. The play must nevertheless end there.
    PlaceFusion(board);
    Group dragons = board.Fill(me, LOCATION_HAND, 4, kDragon);
    Play play = board.Activate(spell).Choose(first).Choose({dragons[0], dragons[1]});
    (again ? play.Yes().Choose(second).Choose({first, dragons[2]}) : play.No()).Resolve();
    EXPECT_EQ(second.IsLocation(LOCATION_MZONE), again);
    EXPECT_EQ(first.IsLocation(LOCATION_GRAVE), again);
    // The 500 points are paid once, whether or not the second summon is made.
    EXPECT_EQ(Duel::GetLP(me), 7500);
  }
}

TEST(FusionSpells, AnImpossibleSecondSummonIsNotOffered) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 10218411);
  Card fusion = PlaceFusion(board);
  Group dragons = board.Fill(me, LOCATION_HAND, 2, kDragon);
  // The first summon uses up both Dragons and the only Fusion Monster in the Extra Deck, so the
  // script answers no question about a second one.
  board.Activate(spell).Choose(dragons).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
}

TEST(FusionSpells, OnlyTheDarkCallingIgnoresAClosedGraveyard) {
  Board board;
  Card for_spellcasters = board.Place(me, LOCATION_HAND, 11827244);
  Card calling = board.Place(me, LOCATION_HAND, 12071500);
  Card fusion = PlaceFusion(board, RACE_SPELLCASTER);
  Group buried = board.Fill(me, LOCATION_GRAVE, 2, kDragon);
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  // The only two Dragons lie in the Graveyard, which the effect applied above closes to this
  // spell.
  EXPECT_FALSE(board.CanActivate(for_spellcasters));
  EXPECT_FALSE(board.CanActivate(calling));
  // This mark makes the Fusion Monster a legal target for the second spell, which was refused just
  // before.
  fusion.AddMustBeSpecialSummonedByDarkFusion();
  Card held = board.Place(me, LOCATION_HAND, kDragon);
  // The Dragons on the field and in the Deck must stay out of the offer below, which holds only
  // the hand and Graveyard ones.
  board.Place(me, LOCATION_MZONE, kDragon);
  board.Place(me, LOCATION_DECK, kDragon);
  board.Activate(calling)
      .Choose(fusion)
      .Offering({held, buried[0], buried[1]})
      .Choose({held, buried[0]})
      .Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
  EXPECT_TRUE(held.IsLocation(LOCATION_REMOVED) && buried[0].IsLocation(LOCATION_REMOVED));
}

TEST(FusionSpells, TheQuickSummonIsDestroyedUnlessItWasTurnedDown) {
  for (bool turned_down : {false, true}) {
    Board board({.turn_player = opponent});
    Card spell = board.Place(me, LOCATION_SZONE, 17236839);
    Card fusion = PlaceFusion(board);
    Group dragons = board.Fill(me, LOCATION_MZONE, 2, kDragon);
    board.Activate(spell).Choose(dragons).Resolve();
    if (turned_down) {
      // Turning it face-down before the turn ends breaks the link to the delayed destruction, so
      // the monster stays on the field.
      board.ChangePosition(opponent, fusion, POS_FACEDOWN_DEFENSE).Resolve();
    }
    board.EndTurn().Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), turned_down);
    // The reason player is checked only in the case where the monster was destroyed.
    EXPECT_TRUE(turned_down || fusion.GetReasonPlayer() == me);
  }
}

TEST(FusionSpells, AFaceUpKnightOpensTheDeckForOneMaterial) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 29062925);
  Card fusion = PlaceFusion(board, RACE_WARRIOR);
  Group deck = board.Fill(me, LOCATION_DECK, 2, kDragon);
  Card knight = board.Place(me, LOCATION_MZONE, CARD_QUEEN_KNIGHT);
  // The face-up Knight and two Dragons in the Deck are not enough: the Deck gives one material,
  // and the other has to come from elsewhere.
  EXPECT_FALSE(board.CanActivate(spell));
  Card held = board.Place(me, LOCATION_HAND, kDragon);
  EXPECT_TRUE(board.CanActivate(spell));
  board.ChangePosition(opponent, knight, POS_FACEDOWN_DEFENSE).Resolve();
  // Legality follows the Knight's current position, so turning it face-down closes the Deck again
  // at once.
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_MZONE, CARD_KING_KNIGHT);
  board.Activate(spell).Choose({held, deck[0]}).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned() && deck[0].IsLocation(LOCATION_GRAVE));
}

}  // namespace
