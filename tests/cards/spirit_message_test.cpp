#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSpell = 14386013, kSanctuary = 16625614, kMessage = 30170981;

const Plain kOtherMessage = {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_SPIRIT_MESSAGE}};

// It finds the board or a Fiend of Level exactly 8, in the Deck or the Graveyard, for a discard.
TEST(SpiritMessage, TheSpellSearchesTheBoardOrALevel8Fiend) {
  struct Row {
    Plain plain;
    Location from;
    bool offered;
  };
  const Plain fiend = {.race = RACE_FIEND, .level = 8};
  for (auto [plain, from, offered] :
       {Row{fiend, LOCATION_DECK, true}, Row{fiend, LOCATION_GRAVE, true},
        Row{{.race = RACE_FIEND, .level = 7}, LOCATION_DECK, false},
        Row{{.race = RACE_ZOMBIE, .level = 8}, LOCATION_DECK, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    board.Place(me, LOCATION_HAND, Plain{});
    board.Place(me, from, plain);
    EXPECT_EQ(board.CanActivate(spell), offered) << plain.level << " " << from;
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card fodder = board.Place(me, LOCATION_HAND, Plain{});
  Card destiny = board.Place(me, LOCATION_DECK, CARD_DESTINY_BOARD);
  Card fiend_in_grave = board.Place(me, LOCATION_GRAVE, fiend);
  board.Activate(spell)
      .Choose({fodder})
      .Offering({destiny, fiend_in_grave})
      .Choose({destiny})
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(destiny.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(destiny, opponent));
  // Once per turn by name, and never without another card to discard.
  Card second = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

// The found card is shown to the opponent even when it does not stay in the hand.
TEST(SpiritMessage, TheSpellShowsWhatItFinds) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card fodder = board.Place(me, LOCATION_HAND, Plain{});
  Card destiny = board.Place(me, LOCATION_DECK, CARD_DESTINY_BOARD);
  DivertFromHand(destiny);
  board.Activate(spell).Choose({fodder}).Resolve();
  EXPECT_TRUE(destiny.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(destiny, opponent));
}

TEST(SpiritMessage, TheSpellNeedsAnotherCardToDiscard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_DECK, CARD_DESTINY_BOARD);
  EXPECT_FALSE(board.CanActivate(spell));
}

// From the Graveyard it returns cards of different names only, and draws as many as reached the
// Deck; not in the turn it was sent there.
TEST(SpiritMessage, TheSpellReturnsDifferentNamesAndDrawsThatMany) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  board.Fill(me, LOCATION_DECK, 3);
  Card destiny = board.Place(me, LOCATION_HAND, CARD_DESTINY_BOARD);
  Card message = board.Place(me, LOCATION_GRAVE, kMessage);
  Card namesake = board.Place(me, LOCATION_GRAVE, kMessage);
  Card other = board.Place(me, LOCATION_GRAVE, kOtherMessage);
  board.Place(me, LOCATION_GRAVE, Plain{});
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  board.Activate(spell, 1).Choose({destiny, message, other}).First(other).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  for (Card card : {destiny, message, other}) EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(namesake.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck);

  Board fresh;
  Card sent = fresh.Place(me, LOCATION_HAND, kSpell);
  fresh.Place(me, LOCATION_GRAVE, kMessage);
  fresh.Fill(me, LOCATION_DECK, 2);
  fresh.Destroy(opponent, sent).Resolve();
  EXPECT_FALSE(fresh.CanActivate(sent, 1));
  fresh.EndTurn().Resolve();
  fresh.EndTurn().Resolve();
  Card other_copy = fresh.Place(me, LOCATION_GRAVE, kSpell);
  fresh.Activate(sent, 1).Resolve();
  fresh.Place(me, LOCATION_GRAVE, kOtherMessage);
  EXPECT_FALSE(fresh.CanActivate(other_copy, 1));  // once per turn by name
}

// Each attack the opponent declares tosses a coin: heads negates it and burns half the attacker's
// ATK, rounded up; tails does nothing; the controller's own attacks toss nothing.
TEST(SpiritMessage, TheSanctuaryTossesOnTheOpponentsAttacks) {
  for (auto [attack, coin, burn] :
       {std::tuple(1500, COIN_HEADS, 750), {1, COIN_HEADS, 1}, {1500, COIN_TAILS, 0}}) {
    Board board({.turn_player = opponent});
    Card field = board.Place(me, LOCATION_FZONE, kSanctuary);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = attack});
    std::vector<Player> tossers;
    DuelWatcher(field, EVENT_TOSS_COIN)
        .SetOperation([&tossers](const Call& call) { tossers.push_back(call.ep); })
        .RegisterFor(me);
    board.Rig({coin});
    board.Attack(attacker)
        .Inspect([] {
          std::optional<OperationInfo> toss = Duel::GetOperationInfo(1, CATEGORY_COIN);
          ASSERT_TRUE(toss.has_value());
          EXPECT_EQ(std::tuple(toss->player, toss->param), std::tuple(me, 1));
        })
        .Resolve();
    EXPECT_EQ(tossers, std::vector<Player>{me});  // its player tosses
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - burn) << attack << coin;
    EXPECT_EQ(Duel::GetLP(me), coin == COIN_HEADS ? 8000 : 8000 - attack);
    EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, CARD_DARK_SANCTUARY));
    EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, CARD_DARK_SANCTUARY));
  }
  Board board;
  Card sanctuary = board.Place(me, LOCATION_FZONE, kSanctuary);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Attack(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.Destroy(opponent, sanctuary).Resolve();
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(me, CARD_DARK_SANCTUARY));
}

// The attacker moved on while the toss waits: taken, banished and put back, or turned face-down
// (which stops its attack) and back, its attack no longer goes on: the heads negates nothing, and
// nothing burns. One that only gained ATK still attacks, and burns half its ATK as it is then.
TEST(SpiritMessage, TheSanctuaryBurnsOnlyForAnAttackItNegated) {
  struct Case {
    std::function<void(Card)> befalls;
    int burn;
  };
  for (auto [befalls, burn] : {Case{[](Card c) { Undergo(c, Disturbance::kTurnedAndBack); }, 0},
                               {[](Card c) { Undergo(c, Disturbance::kTaken); }, 0},
                               {[](Card c) { Undergo(c, Disturbance::kPutBack); }, 0},
                               {[](Card c) { GiveAttack(c, c, 500); }, 1000}}) {
    SCOPED_TRACE(burn);
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_FZONE, kSanctuary);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    board.Rig({COIN_HEADS});
    board.Attack(attacker).Meanwhile([&] { befalls(attacker); }).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - burn);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(SpiritMessage, TheMessageIsNeitherSetNorActivated) {
  Board board;
  Card message = board.Place(me, LOCATION_HAND, kMessage);
  EXPECT_FALSE(board.CanSet(message));
  EXPECT_FALSE(board.CanActivate(message));
  Card plain = board.Place(me, LOCATION_HAND, kOtherMessage);
  EXPECT_TRUE(board.CanSet(plain));
}

// What the Spell searches and returns is chosen at resolution and declared for no player: here it
// is the opponent's.
TEST(SpiritMessage, TheSpellsCardsAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    Card fodder = board.Place(opponent, LOCATION_HAND, Plain{});
    board.Place(opponent, LOCATION_DECK, CARD_DESTINY_BOARD);
    board.Activate(spell)
        .Choose({fodder})
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
        })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_GRAVE, kSpell);
  board.Fill(opponent, LOCATION_DECK, 3);
  Card message = board.Place(opponent, LOCATION_GRAVE, kMessage);
  board.Activate(spell, 1)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE);
        std::optional<OperationInfo> draw = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        ASSERT_TRUE(draw.has_value());
        EXPECT_EQ(std::tuple(draw->player, draw->param), std::tuple(opponent, 1));  // its player's
      })
      .Choose({message})
      .Resolve();
}

}  // namespace
