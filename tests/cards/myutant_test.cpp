#include "board.h"

namespace {

constexpr Passcode kMyutant = 26561172;

const Plain kMyutantMonster = {.type = TYPE_EFFECT, .setcodes = {SET_MYUTANT}};
const Plain kMyutantSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_MYUTANT}};
const Plain kMyutantTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_MYUTANT}};

// From the hand it needs a face-up Myutant card of its controller's, a Spell as well as a monster;
// a face-down one, the opponent's or another set code's does not do.
TEST(Myutant, ComesOutBesideAFaceUpMyutantCard) {
  struct Row {
    Player side;
    Plain card;
    Position position;
    bool offered;
  };
  for (const Row& row :
       {Row{me, kMyutantMonster, POS_FACEUP_ATTACK, true}, Row{me, kMyutantSpell, POS_FACEUP, true},
        Row{me, kMyutantMonster, POS_FACEDOWN_DEFENSE, false},
        Row{opponent, kMyutantMonster, POS_FACEUP_ATTACK, false},
        Row{me, Plain{.type = TYPE_EFFECT}, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Location where = row.card.type & TYPE_SPELL ? LOCATION_SZONE : LOCATION_MZONE;
    board.Place(row.side, where, row.card, {.position = row.position});
    Card myutant = board.Place(me, LOCATION_HAND, kMyutant);
    ASSERT_EQ(board.CanActivate(myutant, 0), row.offered) << row.position;
    if (!row.offered) continue;
    board.Activate(myutant, 0).Resolve();
    EXPECT_TRUE(myutant.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kMyutant), 0));
  }
}

// The banished card's printed type calls the monster, which comes from the hand or the Deck, and
// its controller loses that monster's original ATK as a change of Life Points, not as damage.
TEST(Myutant, TheBanishedCardsTypeCallsTheMonster) {
  struct Row {
    Plain banished;
    Location from;
    Passcode called;
    int lp;
  };
  for (const Row& row : {Row{kMyutantMonster, LOCATION_DECK, CARD_MYUTANT_BEAST, 8000 - 2300},
                         Row{kMyutantSpell, LOCATION_HAND, CARD_MYUTANT_MIST, 8000 - 2400},
                         Row{kMyutantTrap, LOCATION_DECK, CARD_MYUTANT_ARSENAL, 8000 - 2300}}) {
    Board board;
    Card myutant = board.Place(me, LOCATION_MZONE, kMyutant);
    Card banished = board.Place(me, row.from, row.banished);
    Card wrong =
        board.Place(me, LOCATION_DECK,
                    row.called == CARD_MYUTANT_BEAST ? CARD_MYUTANT_MIST : CARD_MYUTANT_BEAST);
    Card called = board.Place(me, LOCATION_HAND, row.called);
    board.Affect(me, EFFECT_CHANGE_DAMAGE, 0);
    board.Activate(myutant, 1)
        .Choose({banished})
        .Inspect([] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(info->player, me);
          EXPECT_EQ(info->places(), LOCATION_HAND | LOCATION_DECK);
        })
        .Resolve();
    EXPECT_TRUE(myutant.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsControler(me)) << row.called;
    EXPECT_TRUE(wrong.IsLocation(LOCATION_DECK));
    EXPECT_EQ(Duel::GetLP(me), row.lp);
  }
}

// A card that would call itself does not count: another card of that passcode must be there.
// Each effect has its own count, which binds every copy.
TEST(Myutant, TheCalledMonsterIsAnotherCardAndTheCountsAreByName) {
  Board board;
  Card myutant = board.Place(me, LOCATION_MZONE, kMyutant);
  Card beast = board.Place(me, LOCATION_DECK, CARD_MYUTANT_BEAST);
  EXPECT_FALSE(board.CanActivate(myutant, 1));
  Card second = board.Place(me, LOCATION_DECK, CARD_MYUTANT_BEAST);
  board.Activate(myutant, 1).Choose({beast}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));

  Card other = board.Place(me, LOCATION_MZONE, kMyutant);
  board.Place(me, LOCATION_DECK, kMyutantSpell);
  board.Place(me, LOCATION_DECK, CARD_MYUTANT_MIST);
  EXPECT_FALSE(board.CanActivate(other, 1));
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_HAND, kMyutant), 0));
}

// A monster that has left the Deck before the effect resolves is not summoned and costs no Life
// Points; a Myutant that cannot be Tributed cannot pay.
TEST(Myutant, NothingCalledCostsNothing) {
  Board board;
  Card myutant = board.Place(me, LOCATION_MZONE, kMyutant);
  Card banished = board.Place(me, LOCATION_DECK, kMyutantMonster);
  Card beast = board.Place(me, LOCATION_DECK, CARD_MYUTANT_BEAST);
  board.Activate(myutant, 1)
      .Choose({banished})
      .Meanwhile([&] { Duel::SendtoGrave(beast, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000);

  Board full;
  Card held = full.Place(me, LOCATION_MZONE, kMyutant);
  full.Place(me, LOCATION_DECK, kMyutantMonster);
  full.Place(me, LOCATION_DECK, CARD_MYUTANT_BEAST);
  EXPECT_TRUE(full.CanActivate(held, 1));
  full.Affect(held, EFFECT_UNRELEASABLE_SUM);
  full.Affect(held, EFFECT_UNRELEASABLE_NONSUM);
  EXPECT_FALSE(full.CanActivate(held, 1));
}

// The called monster is declared for no player: here the card is the opponent's.
TEST(Myutant, TheCalledMonsterIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card myutant = board.Place(opponent, LOCATION_MZONE, kMyutant);
  Card banished = board.Place(opponent, LOCATION_DECK, kMyutantMonster);
  board.Place(opponent, LOCATION_HAND, CARD_MYUTANT_BEAST);
  board.Activate(myutant, 1)
      .Choose({banished})
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
      })
      .Resolve();
}

}  // namespace
