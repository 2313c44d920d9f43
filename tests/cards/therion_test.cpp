#include "board.h"

namespace {

constexpr Passcode kNegator = 10604644, kBouncer = 21727231, kSpell = 21887075;

const Plain kTherion = {.setcodes = {SET_THERION}};

// Each takes a Therion monster or one of its own second race; a monster of the other's race or a
// Therion Spell does not do.
TEST(Therion, TheEquipSummonTakesATherionOrAMonsterOfItsRace) {
  struct Row {
    Passcode code;
    Plain piece;
    bool offered;
  };
  for (Row row : {Row{kNegator, kTherion, true},
                  {kNegator, {.race = RACE_MACHINE}, true},
                  {kNegator, {.race = RACE_AQUA}, false},
                  {kBouncer, {.race = RACE_AQUA}, true},
                  {kBouncer, {.race = RACE_MACHINE}, false},
                  {kBouncer, {.type = TYPE_SPELL, .setcodes = {SET_THERION}}, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, row.code);
    board.Place(me, LOCATION_GRAVE, row.piece);
    EXPECT_EQ(board.CanActivate(c, 0), row.offered) << row.code << row.piece.race;
  }
}

// Takes the card out of the Graveyard as an Equip Card of the monster, as the equip summon would.
void EquipFromGrave(Board& board, Card piece, Card monster) {
  board
      .Do(me,
          [&](const Call& call) {
            Duel::Equip(me, piece, monster);
            SingleEffect(call.Handler(), EFFECT_EQUIP_LIMIT)
                .SetValue(1)
                .SetReset(RESET_EVENT | RESETS_STANDARD)
                .RegisterOn(piece);
          })
      .Resolve();
  ASSERT_EQ(piece.GetEquipTarget(), monster);
}

// The equip summon brings the monster out and equips the piece to it, which gives 700 ATK.
TEST(Therion, TheEquipSummonEquipsAPieceThatStrengthensIt) {
  Board board;
  Card body = board.Place(me, LOCATION_HAND, kBouncer);
  Card piece = board.Place(me, LOCATION_GRAVE, kNegator);
  board.Place(me, LOCATION_GRAVE, kTherion);
  board.Activate(body, 0).Choose({piece}).Resolve();
  ASSERT_TRUE(body.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(piece.GetEquipTarget(), body);
  EXPECT_EQ(body.GetAttack(), 1800 + 700);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBouncer), 0));

  // With the piece gone meanwhile, the monster still comes.
  Board gone;
  Card other = gone.Place(me, LOCATION_HAND, kNegator);
  Card lost = gone.Place(me, LOCATION_GRAVE, kTherion);
  gone.Activate(other, 0)
      .Meanwhile([&] { Duel::Remove(lost, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

// Equipped to a Therion monster, the card gives 700 ATK and its quick effect, used from that
// monster once per turn; equipped to any other monster, it gives neither.
TEST(Therion, AnEquippedTherionLendsItsNegationOnlyToATherion) {
  for (bool therion : {true, false}) {
    Board board({.turn_player = opponent});
    Card piece = board.Place(me, LOCATION_GRAVE, kNegator);
    Card monster = board.Place(me, LOCATION_MZONE, therion ? kTherion : Plain{});
    Card paid = board.Place(me, LOCATION_HAND, kTherion);
    board.Place(me, LOCATION_HAND, kTherion);
    EquipFromGrave(board, piece, monster);
    EXPECT_EQ(monster.GetAttack(), therion ? 1700 : 1000);
    Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
    if (therion) {
      board.Activate(quick).By(me).Respond(monster).Choose({paid}).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
      EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE) && piece.IsLocation(LOCATION_SZONE));
      Card again = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
      board.Activate(again).NeverOffering(monster).Resolve();
    } else {
      board.Activate(quick).NeverOffering(monster).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8500);
    }
  }
}

// The negation may pay with the Equip Card itself, and answers only the opponent.
TEST(Therion, TheNegatorPaysWithATherionMonsterCard) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card piece = board.Place(me, LOCATION_GRAVE, kTherion);
  EquipFromGrave(board, piece, negator);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_THERION}});
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(quick)
      .By(me)
      .Respond(negator, 1)
      .Offering({negator, piece})
      .Choose({piece})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(piece.IsLocation(LOCATION_GRAVE));

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kNegator);
  own.Place(me, LOCATION_HAND, kTherion);
  Card recover = own.PlaceQuick(me, TYPE_TRAP, action::Recover(500));
  own.Activate(recover).NeverOffering(mine).Resolve();
}

// In the opponent's turn, 1 face-up Therion card in its player's Spell & Trap Zone and 1 of the
// opponent's cards; two of the opponent's are no pair.
TEST(Therion, TheBouncerReturnsOneOwnTherionAndOneOpposingCard) {
  Board board({.turn_player = opponent});
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  Card own = board.Place(me, LOCATION_SZONE,
                         {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_THERION}},
                         {.position = POS_FACEUP});
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Do(opponent, [](const Call&) {}).Respond(bouncer, 1).Choose({own, first}).Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_HAND) && first.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_THERION}},
              {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(bouncer, 1));

  Board lone({.turn_player = opponent});
  Card other = lone.Place(me, LOCATION_MZONE, kBouncer);
  lone.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, {.position = POS_FACEUP});
  lone.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(lone.CanActivate(other, 1));
  Board own_turn;
  Card third = own_turn.Place(me, LOCATION_MZONE, kBouncer);
  own_turn.Place(me, LOCATION_SZONE,
                 {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_THERION}},
                 {.position = POS_FACEUP});
  own_turn.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(own_turn.CanActivate(third, 1));
}

// The Spell fills the Graveyard; from there it takes back a Therion card, one to the hand and the
// other to the bottom of the Deck; one of the two per turn.
TEST(Therion, TheSpellSendsAndRecyclesOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card sent = board.Place(me, LOCATION_DECK, kTherion);
  board.Place(me, LOCATION_DECK, {});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(spell).Choose({sent}).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_HAND) && board.WasShown(sent, opponent));
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK) && spell.GetSequence() == 0);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));

  // With the Spell gone from the Graveyard meanwhile, the target stays.
  Board gone;
  Card left = gone.Place(me, LOCATION_GRAVE, kSpell);
  Card target = gone.Place(me, LOCATION_GRAVE, kTherion);
  gone.Activate(left)
      .Choose({target})
      .Meanwhile([&] { Duel::Remove(left, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
}

// What the Spell sends from the Deck and takes back from the Graveyard is chosen at resolution and
// declared for no player: here it is the opponent's.
TEST(Therion, TheSpellsCardsAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    board.Place(opponent, LOCATION_DECK, kTherion);
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_GRAVE, kSpell);
  Card target = board.Place(opponent, LOCATION_GRAVE, kTherion);
  board.Activate(spell)
      .Choose({target})
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE);
        ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_GRAVE);
      })
      .ChooseAny()
      .Resolve();
}

}  // namespace
