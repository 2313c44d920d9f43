#include "board.h"

namespace {

constexpr Passcode kPair = 23837054, kToken = 23837055, kSender = 24050692;

// Ogdoadic monsters that are no Reptiles, so that the two counts of the pair can be told apart.
void FillOgdoadic(Board& board, int names) {
  for (int i = 0; i < names; ++i) {
    board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_OGDOADIC}, .race = RACE_FIEND});
  }
}

// Under a lock on all but a monster of the Token's own data, the pair makes two Tokens, and only
// once per turn by name.
TEST(Ogdoadic, ThePairMakesTwoTokensOncePerTurn) {
  Board board;
  Card pair = board.Place(me, LOCATION_SZONE, kPair);
  Card lock = board.Place(opponent, LOCATION_MZONE);
  PlayerEffect(lock, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetTarget(aux::TargetBoolFunction([](Card c) {
        return !(c.IsSetCard(SET_OGDOADIC) && c.IsAttribute(ATTRIBUTE_DARK) &&
                 c.IsRace(RACE_REPTILE) && c.IsLevel(2) && c.IsAttack(0) && c.IsDefense(0));
      }))
      .RegisterFor(opponent);
  board.Activate(pair).Resolve();
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken) && c.IsFaceup(); }));
  EXPECT_EQ(tokens.size(), 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kPair)));
}

// It declares two summons and, as it may make them, two Tokens, and maybe two summons from the
// Graveyard, all of no player's. Here the second player activates it.
TEST(Ogdoadic, ThePairDeclaresItsSummonsOfNoPlayer) {
  Board board;
  Card pair = board.Place(opponent, LOCATION_SZONE, kPair);
  board.Activate(pair)
      .Inspect([] {
        std::optional<OperationInfo> summons = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        std::optional<OperationInfo> tokens = Duel::GetPossibleOperationInfo(1, CATEGORY_TOKEN);
        std::optional<OperationInfo> revived =
            Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(summons && tokens && revived);
        EXPECT_EQ(summons->count, 2);
        EXPECT_EQ(summons->player, PLAYER_0);
        EXPECT_EQ(tokens->count, 2);
        EXPECT_EQ(tokens->player, PLAYER_0);
        EXPECT_EQ(revived->count, 2);
        EXPECT_EQ(revived->player, PLAYER_0);
        EXPECT_EQ(revived->places(), LOCATION_GRAVE);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
}

// It needs two free zones and a player who may summon several at once.
TEST(Ogdoadic, ThePairNeedsTwoZonesAndSeveralAtOnce) {
  {
    Board board;
    for (int i = 0; i < 4; ++i) board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kPair)));
  }
  Board board;
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kPair)));
}

// With 8 Ogdoadic names the player chooses; with Reptiles of one name only, the Tokens come without
// a question; with 7 names the Graveyard way is shut.
TEST(Ogdoadic, ThePairRevivesTwoReptilesOfDifferentNamesOnceEightOgdoadicLie) {
  {
    Board board;
    FillOgdoadic(board, 8);
    Card a = board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
    Card b = board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
    Card same = board.Place(me, LOCATION_GRAVE, {.code = a.GetCode(), .race = RACE_REPTILE});
    board.Place(me, LOCATION_GRAVE, {.race = RACE_FIEND});
    Card pair = board.Place(me, LOCATION_SZONE, kPair);
    board.Activate(pair).Option(aux::Stringid(kPair, 1)).Choose({a, b}).Resolve();
    EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  }
  for (auto [names, reptile_names] : {std::pair(8, 1), {7, 2}}) {
    Board board;
    FillOgdoadic(board, names);
    Card first = board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
    if (reptile_names > 1) board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
    board.Place(me, LOCATION_GRAVE, {.code = first.GetCode(), .race = RACE_REPTILE});
    board.Activate(board.Place(me, LOCATION_SZONE, kPair)).Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE)) << names;
    EXPECT_EQ(Duel::GetMatchingGroupCount(
                  Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); })),
              2);
  }
  // Without the Tokens the Graveyard way alone is taken, without a question.
  Board board;
  PlayerEffect(board.Place(me, LOCATION_MZONE), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(aux::TargetBoolFunction([](Card c) { return c.IsCode(kToken); }))
      .RegisterFor(me);
  FillOgdoadic(board, 8);
  Card a = board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
  Card b = board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
  board.Activate(board.Place(me, LOCATION_SZONE, kPair)).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
}

// The Reptile just sent counts among the five names; with four it asks nothing. A non-Reptile in
// the Deck is not offered.
TEST(Ogdoadic, TheSenderRevivesAReptileOnceFiveNamesLie) {
  for (int others : {3, 4}) {
    Board board;
    for (int i = 0; i < others; ++i) board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
    Card revived = Duel::GetFieldCard(me, LOCATION_GRAVE, 0);
    Card sent = board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE});
    board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR});
    Card spare = board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE});
    Card spell = board.Place(me, LOCATION_HAND, kSender);
    if (others == 4) {
      board.Activate(spell)
          .Offering({sent, spare})
          .Choose({sent})
          .Yes()
          .Choose({revived})
          .Resolve();
    } else {
      board.Activate(spell).Offering({sent, spare}).Choose({sent}).Resolve();
    }
    EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(revived.IsLocation(LOCATION_MZONE), others == 4) << others;
    // A second copy waits for the next turn, with a Reptile still in the Deck.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSender)));
  }
  // Declined, nothing comes back.
  Board board;
  for (int i = 0; i < 4; ++i) board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
  board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE});
  board.Activate(board.Place(me, LOCATION_HAND, kSender)).No().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// The sender's Reptile and the one it may revive are declared for no player: here the cards are
// the opponent's.
TEST(Ogdoadic, TheSendersCardsAreDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  board.Place(opponent, LOCATION_DECK, {.race = RACE_REPTILE});
  Card spell = board.Place(opponent, LOCATION_HAND, kSender);
  board.Activate(spell)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK);
        std::optional<OperationInfo> revived =
            Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(revived.has_value());
        EXPECT_EQ(std::tuple(revived->count, revived->player, revived->places()),
                  std::tuple(1, PLAYER_0, LOCATION_GRAVE));
      })
      .ChooseAny()
      .Resolve();
}

}  // namespace
