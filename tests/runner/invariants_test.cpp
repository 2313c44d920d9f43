#include "invariants.h"
#include "board.h"
#include "chain_links.h"
#include "log.h"
#include "piles.h"

namespace {

using engine::Pile;

// Each way of putting a card out of place behind the rules' back is found, and told of the first
// card that it spoils in the order of the zones and piles, whichever pile it lies in.
TEST(Invariants, ACardOutOfPlaceIsFoundAndNamed) {
  struct Case {
    const char* name;
    Location pile;
    // Spoils the duel; returns the card that is then named, or none for the count of cards.
    Card (*spoil)(Board&, Location);
    const char* found;
  };
  const auto in_two_piles = [](Board& board, Location pile) {
    Card card = board.Place(me, pile);
    Pile(me, pile == LOCATION_GRAVE ? LOCATION_HAND : LOCATION_GRAVE).push_back(card);
    return card;
  };
  const auto renumbered = [](Board& board, Location pile) {
    board.Place(me, pile);
    Card card = board.Place(me, pile);
    card->place.sequence = 0;
    return card;
  };
  const auto another_controler = [](Board& board, Location pile) {
    Card card = board.Place(me, pile);
    card->place.controler = me.Opponent();
    return card;
  };
  const auto token = [](Board& board, Location pile) {
    Card card = board.Place(me, LOCATION_MZONE, {.type = TYPES_TOKEN});
    engine::Put(card, {me, pile, engine::kOnTop, POS_FACEUP});
    return card;
  };
  const auto with_materials = [](Board& board, Location pile) {
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
    board.Attach(xyz);
    Card card = board.Place(me, pile);
    std::swap(card->overlays, xyz->overlays);
    return card;
  };
  const auto left_out = [](Board& board, Location pile) {
    Card card = board.Place(me, pile);
    std::erase(Pile(me, pile), card);
    return Card();
  };
  const Case cases[] = {
      {"in two piles", LOCATION_HAND, in_two_piles, "lies in one place and names another"},
      {"in two piles", LOCATION_GRAVE, in_two_piles, "lies in one place and names another"},
      {"renumbered", LOCATION_DECK, renumbered, "lies in one place and names another"},
      {"renumbered", LOCATION_EXTRA, renumbered, "lies in one place and names another"},
      {"another controler", LOCATION_REMOVED, another_controler,
       "lies in one place and names another"},
      {"token", LOCATION_GRAVE, token, "is a token that outlived the field"},
      {"materials", LOCATION_REMOVED, with_materials, "kept Xyz materials off the field"},
      {"left out", LOCATION_HAND, left_out, "a card names a place that does not hold it"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.name) + " in " + engine::Describe(row.pile));
    Board board;
    board.Fill(me, row.pile, 3);
    ASSERT_EQ(runner::BrokenInvariant(), std::nullopt);
    const Card named = row.spoil(board, row.pile);
    const std::string found = named ? engine::Describe(named) + " " + row.found : row.found;
    EXPECT_EQ(runner::BrokenInvariant(), found);
  }
}

// A card of a zone is held to it wherever in the row it lies: to the place that it names, to its
// materials' places, to the zones that the rules have, to an Extra Monster Zone of its own and to
// the end of its summon; a card in a zone that the rules have passes.
TEST(Invariants, ACardOutOfPlaceInAZoneIsFoundAndNamed) {
  struct Case {
    const char* name;
    DuelFlag mode;
    Location row;
    int sequence;
    // Spoils the card that lies there; returns the card that is then named.
    Card (*spoil)(Board&, Card);
    const char* found;  // none where the card passes
  };
  const auto untouched = [](Board&, Card card) { return card; };
  const auto renumbered = [](Board&, Card card) {
    card->place.sequence ^= 1;
    return card;
  };
  const auto material_renumbered = [](Board& board, Card card) {
    board.Attach(card);
    const Card material = board.Attach(card);
    material->place.sequence = 0;
    return material;
  };
  const auto summoning = [](Board&, Card card) {
    card->being_summoned = true;
    return card;
  };
  const auto facing = [](Board& board, Card card) {
    const Card other = board.Place(me.Opponent(), LOCATION_HAND, {.type = TYPE_MONSTER});
    engine::Put(other, {me.Opponent(), LOCATION_MZONE, engine::OtherExtraZone(card->place.sequence),
                        POS_FACEUP_ATTACK});
    return card;
  };
  const Case cases[] = {
      {"in place", DUEL_MODE_MR5, LOCATION_MZONE, 6, untouched, nullptr},
      {"in place", DUEL_MODE_MR5, LOCATION_SZONE, 5, untouched, nullptr},
      {"in place", DUEL_MODE_MR3, LOCATION_SZONE, 7, untouched, nullptr},
      {"renumbered", DUEL_MODE_MR5, LOCATION_MZONE, 6, renumbered,
       "lies in one place and names another"},
      {"renumbered", DUEL_MODE_MR3, LOCATION_SZONE, 7, renumbered,
       "lies in one place and names another"},
      {"material renumbered", DUEL_MODE_MR5, LOCATION_MZONE, 4, material_renumbered,
       "is an Xyz material and names another place"},
      {"no such zone", DUEL_MODE_SPEED, LOCATION_MZONE, 4, untouched,
       "is in a zone that these rules do not have"},
      {"no such zone", DUEL_MODE_MR3, LOCATION_MZONE, 5, untouched,
       "is in a zone that these rules do not have"},
      {"no such zone", DUEL_MODE_MR5, LOCATION_SZONE, 7, untouched,
       "is in a zone that these rules do not have"},
      {"shared", DUEL_MODE_MR5, LOCATION_MZONE, 5, facing, "shares an Extra Monster Zone"},
      {"summoning", DUEL_MODE_MR5, LOCATION_SZONE, 4, summoning, "is still being summoned"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.name) + " in " + engine::Describe(row.row) + " " +
                 std::to_string(row.sequence));
    Board board({.mode = row.mode});
    // Other cards in the row, in zones that every field has.
    for (int sequence : {1, 2}) {
      engine::Put(board.Place(me, LOCATION_HAND), {me, row.row, sequence, POS_FACEUP});
    }
    const Card card = board.Place(me, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_XYZ});
    engine::Put(card, {me, row.row, row.sequence, POS_FACEUP});
    const Card named = row.spoil(board, card);
    EXPECT_EQ(runner::BrokenInvariant(),
              row.found ? std::optional(engine::Describe(named) + " " + row.found) : std::nullopt);
  }
}

// A flag, a relation between two cards or a chain limit set for a chain while none is open ends as
// the window that follows closes: one still there in an open state outlived what set it. A
// relation that lasts for the phase is none.
TEST(Invariants, WhatIsSetForAChainIsFoundUntilItsWindowCloses) {
  struct Case {
    const char* name;
    // Sets it on the first card, about the second.
    void (*set)(Card, Card);
    bool (*holds)(Card, Card);
    const char* found;  // none where the duel passes
    bool names_card;    // whether what is found begins with the first card
  };
  const auto flag_holds = [](Card card, Card) { return card.HasFlagEffect(700); };
  const auto related = [](Card card, Card other) { return card.IsRelateToCard(other); };
  const Case cases[] = {
      {"flag", [](Card card, Card) { card.RegisterFlagEffect(700, RESET_CHAIN); }, flag_holds,
       "an effect set for a chain outlived it", false},
      {"relation", [](Card card, Card other) { card.CreateRelation(other, RESET_CHAIN); }, related,
       "holds a relation made for a chain that outlived it", true},
      {"chain limit",
       [](Card, Card) { Duel::SetChainLimit([](Effect, Player, Player) { return false; }); },
       [](Card, Card) { return !engine::game().chain.link_limits.empty(); },
       "a chain limit outlived its window", false},
      {"chain limit until the chain ends",
       [](Card, Card) {
         Duel::SetChainLimitTillChainEnd([](Effect, Player, Player) { return false; });
       },
       [](Card, Card) { return !engine::game().chain.chain_limits.empty(); },
       "a chain limit outlived its window", false},
      {"relation for the phase",
       [](Card card, Card other) { card.CreateRelation(other, RESET_PHASE | PHASE_END); }, related,
       nullptr, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    const Card card = board.Place(me, LOCATION_MZONE);
    const Card other = board.Place(me.Opponent(), LOCATION_MZONE);
    ASSERT_EQ(runner::BrokenInvariant(), std::nullopt);
    row.set(card, other);
    if (!row.found) {
      EXPECT_EQ(runner::BrokenInvariant(), std::nullopt);
      continue;
    }
    ASSERT_TRUE(row.holds(card, other));
    EXPECT_EQ(runner::BrokenInvariant(),
              row.names_card ? engine::Describe(card) + " " + row.found : std::string(row.found));
    board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
    EXPECT_FALSE(row.holds(card, other));
    EXPECT_EQ(runner::BrokenInvariant(), std::nullopt);
  }
}

// A card's relation to a link of a chain ends with the link, while one that a script made outside a
// chain stays: a link's relation left behind in an open state is found.
TEST(Invariants, ARelationToAChainLinkIsFoundOnceTheLinkEnded) {
  Board board;
  const Card trap = board.PlaceQuick(opponent);
  board.Activate(trap).Resolve();
  const Card card = board.Place(me, LOCATION_MZONE);
  const Effect effect = Effect::CreateEffect(card);
  card.CreateEffectRelation(effect);
  ASSERT_EQ(runner::BrokenInvariant(), std::nullopt);
  card->effect_relations.push_back({effect, engine::NewChainId()});
  EXPECT_EQ(runner::BrokenInvariant(),
            engine::Describe(card) + " is still related to a chain link that ended");
}

// The cards that name a place are counted as they come and go, so a token that leaves the field
// for nowhere and a card made during the duel leave the check whole, and a card that then drops out
// of its pile is still missed.
TEST(Invariants, CardsThatComeAndGoAreCountedAsTheyMove) {
  Board board;
  board.Fill(me, LOCATION_HAND, 2);
  const Card token = board.Place(me, LOCATION_MZONE, {.type = TYPES_TOKEN});
  ASSERT_EQ(runner::BrokenInvariant(), std::nullopt);
  engine::Put(token, {me, LOCATION_NONE, 0, POS_NONE});
  EXPECT_EQ(runner::BrokenInvariant(), std::nullopt);
  const Card made = board.Place(me.Opponent(), LOCATION_GRAVE);
  EXPECT_EQ(runner::BrokenInvariant(), std::nullopt);
  std::erase(Pile(me.Opponent(), LOCATION_GRAVE), made);
  EXPECT_EQ(runner::BrokenInvariant(), "a card names a place that does not hold it");
}

// The zones that hold a card are kept as cards come and go, so a card that changes zones behind the
// rules' back, naming the zone that it moved to, still leaves the check broken.
TEST(Invariants, AZoneFilledBehindTheRulesBackIsFound) {
  Board board;
  const Card card = board.Place(me, LOCATION_MZONE);
  ASSERT_EQ(runner::BrokenInvariant(), std::nullopt);
  std::swap(engine::Slot(me, LOCATION_MZONE, card->place.sequence),
            engine::Slot(me, LOCATION_MZONE, card->place.sequence + 1));
  ++card->place.sequence;
  EXPECT_EQ(runner::BrokenInvariant(), "the zones counted as taken are not those that hold a card");
}

// A pile that passed is passed over until it changes, so each change that spoils it must mark it:
// materials given to a card in a pile, a card added behind the rules' back, and a pile of a later
// duel spoiled the same way as one of an earlier duel that passed.
TEST(Invariants, APileIsCheckedAgainOnceItChanges) {
  {
    Board board;
    board.Fill(me, LOCATION_GRAVE, 2);
    const Card card = board.Place(me, LOCATION_GRAVE);
    const Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
    const Card material = board.Attach(xyz);
    ASSERT_EQ(runner::BrokenInvariant(), std::nullopt);
    engine::Put(material, {me, LOCATION_OVERLAY, 0, POS_FACEUP}, card);
    EXPECT_EQ(runner::BrokenInvariant(),
              engine::Describe(card) + " kept Xyz materials off the field");
  }
  {
    Board board;
    board.Fill(me, LOCATION_DECK, 3);
    const Card card = board.Place(me, LOCATION_HAND);
    ASSERT_EQ(runner::BrokenInvariant(), std::nullopt);
    Pile(me, LOCATION_DECK).insert(Pile(me, LOCATION_DECK).begin(), card);
    EXPECT_EQ(runner::BrokenInvariant(),
              engine::Describe(card) + " lies in one place and names another");
  }
  // Done twice alike, in two duels: only the second is spoiled.
  for (bool spoiled : {false, true}) {
    Board board;
    const Card top = board.Fill(me, LOCATION_EXTRA, 3)[2];
    if (spoiled) top->place.sequence = 0;
    EXPECT_EQ(runner::BrokenInvariant(),
              spoiled
                  ? std::optional(engine::Describe(top) + " lies in one place and names another")
                  : std::nullopt);
  }
}

}  // namespace
