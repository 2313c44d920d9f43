#include "board.h"

namespace {

constexpr Passcode kMonster = 20904475, kLasting = 28669235, kQuickPlay = 29882827;

const Plain kRyuGe = {.setcodes = {SET_RYU_GE}, .race = RACE_WYRM};
const Plain kPendulum = {
    .type = TYPE_PENDULUM | TYPE_EFFECT, .setcodes = {SET_RYU_GE}, .race = RACE_WYRM, .scale = 3};

TEST(RyuGe, TheMonsterDiscardsItselfToSearchTheLastingCard) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kMonster);
  Card copy = board.Place(me, LOCATION_HAND, kMonster);
  Card lasting = board.Place(me, LOCATION_DECK, kLasting);
  board.Place(me, LOCATION_DECK, kLasting);
  board.Place(me, LOCATION_DECK, kRyuGe);
  board.Activate(monster, 0).Choose({lasting}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(lasting.IsLocation(LOCATION_HAND) && board.WasShown(lasting, opponent));
  EXPECT_FALSE(board.CanActivate(copy, 0));
}

// Two monsters gone from a hand or Deck to a Graveyard this turn, of either player and for any
// reason, but none of its own name, let it come back from the Graveyard.
TEST(RyuGe, TheMonsterRevivesOnceTwoMonstersWentToAGraveyardThisTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_GRAVE, kMonster);
  Card copy = board.Place(me, LOCATION_HAND, kMonster);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card first = board.Place(me, LOCATION_HAND);
  board.SendToGrave(me, Group::FromCards({copy, spell, first})).Resolve();
  EXPECT_FALSE(board.CanActivate(monster, 1));
  board.Place(opponent, LOCATION_DECK);
  board.Do(opponent, [&](const Call&) { Duel::DiscardDeck(opponent, 1, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(board.CanActivate(monster, 1));
  board.Activate(monster, 1).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(copy, 1));
  board.EndTurn().Resolve();
  board.Place(opponent, LOCATION_GRAVE, kMonster);
  EXPECT_FALSE(board.CanActivate(copy, 1));  // the tally restarted with the turn
}

// It puts the lasting card on the bottom of the Deck, banishes what of the opponent's hand can be
// banished, and the opponent draws as many.
TEST(RyuGe, TheMonsterBanishesTheOpponentsHandForAsManyDraws) {
  Board board({.deck = 10});
  Card monster = board.Place(me, LOCATION_MZONE, kMonster);
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Group hand = board.Fill(opponent, LOCATION_HAND, 4);
  board.Affect(hand[3], EFFECT_CANNOT_REMOVE);
  board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  board.Activate(monster, 3)
      .Choose({lasting})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_REMOVE, 3, opponent, LOCATION_HAND); })
      .Resolve();
  EXPECT_TRUE(lasting.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetDecktopGroup(me, Duel::GetFieldGroupCount(me, LOCATION_DECK)).cards().back(),
            lasting);
  EXPECT_TRUE(hand[0].IsLocation(LOCATION_REMOVED) && hand[2].IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(hand[3].IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 4);
  EXPECT_FALSE(board.CanActivate(monster, 3)) << "once per turn, with a copy left to return";
  Board other;
  Card without = other.Place(me, LOCATION_MZONE, kMonster);
  other.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEDOWN});
  other.Fill(opponent, LOCATION_HAND, 2);
  EXPECT_FALSE(other.CanActivate(without, 3));
  // Nor with nothing in the opponent's hand, however full their Deck.
  Board empty;
  Card idle = empty.Place(me, LOCATION_MZONE, kMonster);
  empty.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  EXPECT_FALSE(empty.CanActivate(idle, 3));
}

TEST(RyuGe, TheLastingCardShieldsRyuGeMonstersInBattle) {
  for (auto [plain, survives] : {std::pair(kRyuGe, true), {Plain{}, false}}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    Card mine = board.Place(me, LOCATION_MZONE, plain);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.EndTurn().Resolve();
    board.Attack(attacker, mine).Resolve();
    EXPECT_EQ(mine.IsOnField(), survives);
  }
  Board board;
  board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLasting)));
}

// Ryu-Ge Pendulum monsters and Level 10 or higher Sea Serpents become Effect monsters with a bounce
// for the opponent's turn, paid with a Ryu-Ge Continuous Spell.
TEST(RyuGe, TheLastingCardGrantsABounceInTheOpponentsTurn) {
  for (auto [plain, granted] : {std::pair(kPendulum, true),
                                {kRyuGe, false},
                                {Plain{.race = RACE_SEASERPENT, .level = 10}, true},
                                {Plain{.race = RACE_SEASERPENT, .level = 9}, false}}) {
    Board board({.turn_player = opponent});
    Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    Card monster = board.Place(me, LOCATION_MZONE, plain);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(monster.IsType(TYPE_EFFECT), granted || plain.type != TYPE_NONE) << plain.level;
    EXPECT_EQ(board.CanActivate(monster), granted) << plain.level;
    if (!granted) continue;
    board.Activate(monster).Choose({theirs}).Resolve();
    EXPECT_TRUE(lasting.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND) && theirs.IsControler(opponent));
  }
  Board board;
  board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, kPendulum);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(monster));  // not in the player's own turn
}

// Each granted bounce counts for itself; a second Continuous Spell pays for the second.
TEST(RyuGe, TheGrantedBounceIsOncePerTurnAndSpentWithARyuGeContinuousSpell) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card spent = board.Place(me, LOCATION_SZONE,
                           {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_RYU_GE}});
  Card monster = board.Place(me, LOCATION_MZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster).Choose({spent}).Choose({theirs}).Resolve();
  EXPECT_TRUE(spent.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(RyuGe, TheGrantedBounceLeavesATargetThatLeft) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster)
      .Choose({theirs})
      .Meanwhile([&] { Duel::SendtoGrave(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// It searches a Ryu-Ge monster, and may then place a Ryu-Ge Pendulum monster of the hand face-up
// in the Extra Deck.
TEST(RyuGe, TheQuickPlaySearchesAndMayPlaceAPendulumInTheExtraDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kQuickPlay);
  Card added = board.Place(me, LOCATION_DECK, kPendulum);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_RYU_GE}});
  Card copy = board.Place(me, LOCATION_GRAVE, kQuickPlay);
  board.Place(me, LOCATION_MZONE, kPendulum);
  board.Place(me, LOCATION_GRAVE, kRyuGe);
  board.Place(me, LOCATION_DECK, kRyuGe);
  board.Activate(spell)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_TOEXTRA, 1, me, LOCATION_HAND);
      })
      .Choose({added})
      .Yes()
      .Choose({added})
      .Resolve();
  EXPECT_TRUE(board.WasShown(added, opponent));
  EXPECT_TRUE(added.IsLocation(LOCATION_EXTRA) && added.IsFaceup());
  EXPECT_FALSE(board.CanActivate(copy, 1));  // one count for both effects
}

TEST(RyuGe, TheQuickPlayPlacesNothingWhenDeclined) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kQuickPlay);
  Card added = board.Place(me, LOCATION_DECK, kRyuGe);
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  board.Activate(spell).No().Resolve();
  EXPECT_TRUE(added.IsLocation(LOCATION_HAND) && pendulum.IsLocation(LOCATION_HAND));
}

// From the Graveyard it banishes itself and a Ryu-Ge monster for one of the same original Type.
TEST(RyuGe, TheQuickPlaySummonsFromTheDeckByTheBanishedMonstersType) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kQuickPlay);
  board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 0});
  Card serpent =
      board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_RYU_GE}, .race = RACE_SEASERPENT});
  Card match = board.Place(me, LOCATION_DECK, {.setcodes = {SET_RYU_GE}, .race = RACE_SEASERPENT});
  board.Place(me, LOCATION_DECK, kRyuGe);
  board.Place(me, LOCATION_DECK, {.race = RACE_SEASERPENT});
  board.Activate(spell, 1)
      .Choose({serpent})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_DECK); })
      .Offering({match})
      .Choose({match})
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED) && serpent.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(match.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kQuickPlay)));

  Board other;  // without a face-up Ryu-Ge Pendulum card it is not offered
  Card idle = other.Place(me, LOCATION_GRAVE, kQuickPlay);
  other.Place(me, LOCATION_MZONE, kRyuGe);
  other.Place(me, LOCATION_GRAVE, kRyuGe);
  other.Place(me, LOCATION_DECK, kRyuGe);
  EXPECT_FALSE(other.CanActivate(idle, 1));
}

}  // namespace
