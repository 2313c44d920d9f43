/*
 * Plays Deck-searching cards on a Board in Goat mode and reads back which cards moved and which
 * were shown. Activate, Attack or Destroy starts a play, the calls chained to it give the players'
 * answers, and Resolve carries it through; Inspect looks at the state between activation and
 * resolution. A search that succeeds moves its card and leaves the rest of the Deck unshown. One
 * that finds nothing shows the places it searched, and the tests that compare the Deck's order
 * expect it unchanged.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT, .deck = 12};
constexpr Passcode kField = 504700165;

// Gives a monster of the setcode that kField reacts to, so that tests of that card can vary the
// Level alone.
Plain Member(int level) { return {.setcodes = {Archetype{0x45}}, .level = level}; }
// Asks for more cards than a Deck here ever holds (12 fillers and a few placed ones), so the whole
// Deck comes back in order, its top card at index 0. Comparing two results therefore compares the
// order too, not just the contents.
std::vector<Card> DeckOf(Player player) { return Duel::GetDecktopGroup(player, 99).cards(); }

TEST(GoatSearches, ASearchAddsItsCardOrShowsTheDeckUnshuffled) {
  struct Case {
    Passcode spell;
    Plain wanted, other;
  };
  // The other card must fail the search: Level 5 where Level 4 is accepted, for instance, or a
  // Continuous Spell where a Field Spell is wanted.
  const Case cases[] = {
      {504700009, {.alias = 78193831}, {}},
      {504700011, {.alias = 7512044, .type = TYPE_SPELL}, {}},
      {504700047, {.alias = CARD_POLYMERIZATION, .type = TYPE_SPELL}, {}},
      {504700055, {.level = 4}, {.level = 5}},
      {504700055, {.level = 1}, {.race = RACE_FISH}},
      {504700121, {.type = TYPE_SPELL | TYPE_FIELD}, {.type = TYPE_SPELL | TYPE_CONTINUOUS}},
      {504700156, {.type = TYPE_TRAP, .setcodes = {Archetype{0x62}}}, Member(4)},
  };
  for (const Case& row : cases) {
    for (bool present : {true, false}) {
      SCOPED_TRACE(testing::Message() << row.spell << " " << present);
      Board board(kGoat);
      Card spell = board.Place(me, LOCATION_HAND, row.spell);
      // When the wanted card is banished instead, the Deck holds no match. The spell still
      // resolves, the other card is shown as proof of the failure, and the order must equal the
      // one taken before activation.
      Card wanted = board.Place(me, present ? LOCATION_DECK : LOCATION_REMOVED, row.wanted);
      Card other = board.Place(me, LOCATION_DECK, row.other);
      std::vector<Card> before = DeckOf(me);
      board.Activate(spell).Resolve();
      EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), present);
      EXPECT_EQ(board.WasShown(wanted), present);
      EXPECT_EQ(board.WasShown(other), !present);
      EXPECT_TRUE(present || DeckOf(me) == before);
    }
  }
}

// Played by the opponent in their turn, so that its player is not player 0.
TEST(GoatSearches, EachDeclaresOneCardOfTheSearchedPlayersPlaces) {
  struct Case {
    Passcode spell;
    Category category;
    Player searcher;
    Location places;
  };
  // The last row alone has a searcher who is not the card's player: the opponent plays it, and my
  // Deck is the one declared.
  const Case cases[] = {
      {504700009, CATEGORY_TOHAND, opponent, LOCATION_DECK | LOCATION_GRAVE},
      {504700011, CATEGORY_TOHAND, opponent, LOCATION_DECK},
      {504700047, CATEGORY_TOHAND, opponent, LOCATION_DECK},
      {504700055, CATEGORY_TOHAND, opponent, LOCATION_DECK},
      {504700121, CATEGORY_TOHAND, opponent, LOCATION_DECK},
      {504700156, CATEGORY_TOHAND, opponent, LOCATION_DECK},
      {504700089, CATEGORY_TOGRAVE, me, LOCATION_DECK},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.spell);
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12});
    // The declaration is read after activation and before resolution. No matching card is placed
    // for it, so it must not depend on one being found.
    board.Activate(board.Place(opponent, LOCATION_HAND, row.spell))
        .Inspect([&] { ExpectDeclaredFrom(0, row.category, 1, row.searcher, row.places); })
        .Resolve();
  }
}

TEST(GoatSearches, TheGraveyardIsSearchedButNeverShown) {
  for (bool guarded : {false, true}) {
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, 504700009);
    Card wanted = board.Place(me, LOCATION_GRAVE, {.alias = 78193831});
    Card in_deck = board.Place(me, LOCATION_DECK);
    // Under this effect the card cannot be taken from the Graveyard, so the search fails: the Deck
    // is shown, but the Graveyard card is not. Without it the card is taken, shown as found, and
    // the Deck stays hidden.
    if (guarded) board.Affect(wanted, EFFECT_NECRO_VALLEY);
    board.Activate(spell).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_GRAVE), guarded);
    EXPECT_EQ(board.WasShown(wanted), !guarded);
    EXPECT_EQ(board.WasShown(in_deck), guarded);
  }
}

TEST(GoatSearches, AFailedSearchUsesUpTheTurnsActivation) {
  Board board(kGoat);
  Card first = board.Place(me, LOCATION_HAND, 504700011);
  Card second = board.Place(me, LOCATION_HAND, 504700011);
  board.Activate(first).Resolve();
  // The first copy was activated over the same Deck without a match, so the missing match cannot
  // be why the second is refused; the used-up activation is.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(GoatSearches, OnlyTwoSearchesNeedCardsInTheDeck) {
  Board board({.mode = DUEL_MODE_GOAT, .deck = 0});
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_HAND, 504700055)));
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_SZONE, 504700155)));
  // The two searches below look in the opponent's Deck, which stays empty. A card in my own Deck
  // must not make them playable.
  board.Place(me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 504700089)));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 504700168)));
}

TEST(GoatSearches, TheOpponentSendsAnEquipOrShowsTheDeck) {
  Board board(kGoat);
  Card equip = board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_EQUIP});
  Card other = board.Place(opponent, LOCATION_DECK);
  board.Activate(board.Place(me, LOCATION_HAND, 504700089)).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.WasShown(other));
  // The one Equip Spell has left the Deck, so this second play finds nothing and shows what the
  // first kept hidden.
  board.Activate(board.Place(me, LOCATION_HAND, 504700089)).Resolve();
  EXPECT_TRUE(board.WasShown(other));
}

TEST(GoatSearches, TheOpponentStacksAnInsectOrShowsTheDeck) {
  for (Race race : {RACE_INSECT, RACE_FISH}) {
    Board board(kGoat);
    Card monster = board.Place(opponent, LOCATION_DECK, {.race = race});
    // Goes onto the Deck after the monster, so an Insect has to be moved past it to reach index 0.
    Card top = board.Place(opponent, LOCATION_DECK);
    std::vector<Card> before = DeckOf(opponent);
    board.Activate(board.Place(me, LOCATION_HAND, 504700168)).Resolve();
    EXPECT_TRUE(board.WasShown(monster));
    EXPECT_EQ(board.WasShown(top), race == RACE_FISH);
    EXPECT_TRUE(race == RACE_INSECT ? DeckOf(opponent)[0] == monster : DeckOf(opponent) == before);
  }
}

TEST(GoatSearches, TheDeclaredMonsterNeedsBothItsAttributeAndItsType) {
  for (Attribute declared : {ATTRIBUTE_WATER, ATTRIBUTE_FIRE}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, 504700155);
    Card held =
        board.Place(opponent, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .race = RACE_FISH});
    // Fits only the attribute of the second declaration, as the held card fits only its type.
    // Accepting either half alone would send one of them, so both must be shown instead.
    Card in_deck = board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
    board.Activate(trap).Announce(declared).Announce(RACE_FISH).Resolve();
    bool found = declared == ATTRIBUTE_WATER;
    EXPECT_EQ(held.IsLocation(LOCATION_GRAVE), found);
    EXPECT_EQ(board.WasShown(held) && board.WasShown(in_deck), !found);
    // 1000 of the 8000 life points are paid whether or not a card is found.
    EXPECT_EQ(Duel::GetLP(me), 7000);
  }
}

TEST(GoatSearches, EachPlayerSearchesBelowTheHighestLevelTheyLost) {
  Board board(kGoat);
  Card field = board.Place(me, LOCATION_FZONE, kField);
  // One destruction takes all three, and the field spell triggers once for each player. My highest
  // Level lost is 6, counting the card in the hand, so Levels 2 and 5 are offered and 6 is not.
  // The opponent's highest is 3 and the member in their Deck has Level 3 too, so their search
  // fails and shows it.
  Group lost = Group::FromCards({board.Place(me, LOCATION_MZONE, Member(4)),
                                 board.Place(me, LOCATION_HAND, Member(6)),
                                 board.Place(opponent, LOCATION_MZONE, Member(3))});
  Card two = board.Place(me, LOCATION_DECK, Member(2));
  Card five = board.Place(me, LOCATION_DECK, Member(5));
  Card six = board.Place(me, LOCATION_DECK, Member(6));
  Card theirs = board.Place(opponent, LOCATION_DECK, Member(3));
  board.Destroy(me, lost)
      .Trigger(field)
      .Trigger(field)
      .Offering({two, five})
      .Choose(five)
      .Resolve();
  EXPECT_TRUE(five.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(six));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK) && board.WasShown(theirs));
}

// A Level 0 allows no lower Level, so that player is offered no search.
TEST(GoatSearches, AMonsterOfLevelZeroLostOffersNoSearch) {
  Board board(kGoat);
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card member = board.Place(me, LOCATION_DECK, Member(2));
  board.Destroy(me, board.Place(me, LOCATION_MZONE, Member(0))).NeverOffering(field).Resolve();
  EXPECT_FALSE(board.WasShown(member));
}

TEST(GoatSearches, TheFieldSpellIgnoresBattleAndMustStayForItsSearch) {
  Board board(kGoat);
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Group members = board.Fill(me, LOCATION_MZONE, 2, Member(4));
  Card wanted = board.Place(me, LOCATION_DECK, Member(2));
  // Both monsters have 1000 attack, so my member is destroyed by battle and the spell must stay
  // silent. The second member falls to an effect and triggers it, but the spell leaves the field
  // before resolution, so no search takes place.
  board.Attack(members[0], board.Place(opponent, LOCATION_MZONE)).NeverOffering(field).Resolve();
  board.ToMainPhase2().Resolve();
  board.Destroy(opponent, members[1])
      .Trigger(field)
      .Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(board.WasShown(wanted));
}

TEST(GoatSearches, TheFieldSpellWaivesOnlyItsArchetypesStandbyPhaseCosts) {
  struct Case {
    Plain payer;
    Phase phase;
    int life_points;
  };
  const Case cases[] = {
      {Member(4), PHASE_STANDBY, 8000}, {Member(4), PHASE_END, 7500}, {{}, PHASE_STANDBY, 7500}};
  for (const Case& row : cases) {
    Board board(kGoat);
    board.Place(me, LOCATION_FZONE, kField);
    // The payer is the opponent's and the field spell mine, so the waiver must reach both players.
    // A member's 500 in the Standby Phase is waived and leaves 8000; the same payment in the End
    // Phase, or by a plain monster, leaves 7500.
    Watcher(board.Place(opponent, LOCATION_MZONE, row.payer), LOCATION_MZONE,
            EVENT_PHASE + row.phase)
        .SetCountLimit(1)
        .SetOperation([](const Call& call) { Duel::PayLPCost(call.tp, 500); })
        .Register();
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), row.life_points);
  }
}

}  // namespace
