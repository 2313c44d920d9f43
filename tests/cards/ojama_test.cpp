/*
 * Plays the Ojama Spells on scripted boards and reads the result from zones, Life Points and the
 * cards shown. A test builds a fresh Board, places its cards, then chains an activation with the
 * choices its player will make; Resolve runs the play, and only after it are the checks
 * meaningful. The Duel queries take no board, so they speak of the duel that the test's Board has
 * set up. Choices are listed in the order in which the card asks for them. Many checks come in
 * pairs: first a state with one condition missing, then the same state with it met.
 */
#include "board.h"

namespace {

constexpr Passcode kDuo = 14470845, kTrio = 29843091;

// The code is left unset. Two monsters placed from this count as having different names, which
// TheDuoSummonsNothingOneAtATime relies on; a test that needs a certain name copies it and sets
// the code.
const Plain kOjama = {.setcodes = {SET_OJAMA}, .attribute = ATTRIBUTE_LIGHT, .race = RACE_BEAST};

// Counts only tokens, because the filler monsters that a test puts on the same field would
// otherwise spoil the number.
Group Tokens(Player player) {
  return Duel::GetMatchingGroup(
      Own(player, LOCATION_MZONE).Where([](Card c) { return c.IsType(TYPE_TOKEN); }));
}

// Each fills the opponent's field in face-up Defense Position with tokens of its own passcodes,
// owned by the player who activated it, and never with one zone too few.
TEST(Ojama, TheSpellsGiveTheOpponentTheirTokens) {
  struct Case {
    Passcode spell;
    // The tokens' passcodes run up from this one: with count 3 they are first, first + 1 and first
    // + 2.
    Passcode first;
    int count;
  };
  for (auto [spell, first, count] : {Case{kDuo, TOKEN_OJAMA_DUO, 2}, Case{kTrio, TOKEN_OJAMA, 3}}) {
    SCOPED_TRACE(spell);
    Board board;
    // Of the five Main Monster Zones, count - 1 stay free. For the Duo, 4 are filled and 1 is
    // free; for the Trio, 3 are filled and 2 are free. Either way the Spell lacks one zone.
    board.Fill(opponent, LOCATION_MZONE, 6 - count);
    Card card = board.Place(me, LOCATION_HAND, spell);
    EXPECT_FALSE(board.CanActivate(card));
    // One monster leaves, so exactly count zones are free and the same card can now be activated.
    Duel::SendtoGrave(Duel::GetFieldGroup(opponent, LOCATION_MZONE).GetFirst(), REASON_RULE);
    board.Activate(card).Resolve();
    Group tokens = Tokens(opponent);
    ASSERT_EQ(tokens.size(), count);
    for (int i = 0; i < count; ++i) {
      // The size is already known to be count, so finding each of the count passcodes proves that
      // there is one token of each and no duplicate.
      EXPECT_TRUE(
          tokens.IsExists([code = first + i](Card t) { return t.GetOriginalCode() == code; }));
    }
    for (Card token : tokens) {
      EXPECT_TRUE(token.IsPosition(POS_FACEUP_DEFENSE) && token.IsSetCard(SET_OJAMA));
      EXPECT_EQ(token.GetOwner(), me);
    }
  }
}

TEST(Ojama, NoTokensOneAtATime) {
  Board board;
  // Under this marker a player may Special Summon only one monster at a time. It is put on the
  // player who activates, not on the one who gets the tokens; the opponent's field is empty, so
  // lack of zones cannot be the reason for the refusal.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kTrio)));
}

// A token cannot be Tributed for a Tribute Summon, and costs its controller 300 only when it is
// destroyed.
TEST(Ojama, ATokenHurtsItsControllerWhenDestroyed) {
  Board board;
  board.Activate(board.Place(me, LOCATION_HAND, kTrio)).Resolve();
  Group tokens = Tokens(opponent);
  ASSERT_EQ(tokens.size(), 3);
  // Level 5 asks for one Tribute, and the three tokens are the opponent's only monsters. That it
  // cannot be summoned means that none of them counts.
  Card big = board.Place(opponent, LOCATION_HAND, {.level = 5});
  EXPECT_FALSE(big.IsSummonable());
  // The ban covers the Tribute Summon alone; the token can still be Tributed for other ends.
  EXPECT_TRUE(tokens.GetFirst().IsReleasable(opponent));

  Duel::GetControl(tokens[0], me);
  board.Destroy(opponent, tokens[0]).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7700);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.Destroy(me, tokens[1]).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7700);
  // Leaving the field without being destroyed costs nothing: the opponent stays at 7700.
  board.Banish(me, tokens[2]).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7700);
}

// From the Graveyard, not in the turn it arrived: 2 Ojama monsters of different names.
TEST(Ojama, TheDuoCallsTwoOjamaOfDifferentNames) {
  Board board;
  Card duo = board.Place(me, LOCATION_HAND, kDuo);
  // Both copies placed from this share one passcode, so together they are only one name.
  Plain named = kOjama;
  named.code = 990100001;
  Card first = board.Place(me, LOCATION_DECK, named);
  board.Place(me, LOCATION_DECK, named);
  board.Fill(me, LOCATION_DECK, 2);
  board.Activate(duo).Resolve();
  ASSERT_TRUE(duo.IsLocation(LOCATION_GRAVE));
  // The Duo reached the Graveyard this turn, which alone would bar it. The names are tested
  // further down, once that reason is gone.
  EXPECT_FALSE(board.CanActivate(duo));
  // Two turn ends lead back to my own turn, with the Duo now in the Graveyard since an earlier
  // one.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(duo));  // one name only
  // This one brings the second name; nothing else has changed since the refusal above.
  Card second = board.Place(me, LOCATION_DECK, kOjama);
  board.Activate(duo)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, me, LOCATION_DECK); })
      .Choose({first, second})
      .Resolve();
  EXPECT_TRUE(duo.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(second, opponent));
}

TEST(Ojama, TheDuoSummonsNothingOneAtATime) {
  Board board;
  Card duo = board.Place(me, LOCATION_GRAVE, kDuo, {});
  board.Place(me, LOCATION_DECK, kOjama);
  board.Place(me, LOCATION_DECK, kOjama);
  board.Fill(me, LOCATION_DECK, 2);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  ASSERT_TRUE(board.CanActivate(duo));
  // The marker arrives after the activation, which was legal, and before the effect resolves. Two
  // monsters can then no longer come together, and the effect summons none instead of just one.
  board.Activate(duo).Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
  // The Duo stays banished although the summon came to nothing.
  EXPECT_TRUE(duo.IsLocation(LOCATION_REMOVED));
}

// ---- The Spell that calls a Fusion monster's materials

constexpr Passcode kAssimilation = 2390019;
// Passcodes for the tests' own materials: the Fusion monster lists them, and Named makes monsters
// that bear them.
constexpr Passcode kGreen = 990200001, kYellow = 990200002, kBlack = 990200003;

// The Fusion monster names its three materials through its Fusion procedure, which is where the
// Spell finds the names it may call.
Card PlaceKing(Board& board) {
  Card king = board.Place(
      me, LOCATION_EXTRA,
      {.type = TYPE_MONSTER | TYPE_FUSION, .attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  Fusion::AddProcMix(king, {kGreen, kYellow, kBlack});
  return king;
}

// The copy keeps the Ojama set code, so a material in the hand or the Graveyard is itself an Ojama
// monster that could be banished. Tests therefore say which cards they banish.
Plain Named(Passcode code) {
  Plain plain = kOjama;
  plain.code = code;
  return plain;
}

// It summons as many named materials, of different names, as it banished Ojama monsters; the
// Fusion monster is only shown.
TEST(Ojama, TheAssimilationCallsAsManyMaterialsAsItBanished) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kAssimilation);
  Card king = PlaceKing(board);
  Card on_field = board.Place(me, LOCATION_MZONE, kOjama);
  Card in_grave = board.Place(me, LOCATION_GRAVE, kOjama);
  Card green = board.Place(me, LOCATION_DECK, Named(kGreen));
  Card yellow = board.Place(me, LOCATION_GRAVE, Named(kYellow));
  Card black = board.Place(me, LOCATION_HAND, Named(kBlack));
  // The choices come in order: the Fusion monster to show, the Ojama to banish, then the
  // materials. Two are banished, so two are called, and the third material stays in the hand.
  board.Activate(spell)
      .Choose({king})
      .Choose({on_field, in_grave})
      .Choose({green, yellow})
      .Resolve();
  EXPECT_TRUE(board.WasShown(king, opponent));
  EXPECT_TRUE(king.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(on_field.IsLocation(LOCATION_REMOVED) && in_grave.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(green.IsLocation(LOCATION_MZONE) && yellow.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(black.IsLocation(LOCATION_HAND));
}

// Forty Ojama monsters in the hand, the Graveyard and all five Main Monster Zones, and three copies
// of each of five named materials: only those that free a zone are banished, and as many materials
// of different names come.
TEST(Ojama, TheAssimilationBanishesFromAFullFieldAndCallsFromEveryCopy) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kAssimilation);
  Card king = board.Place(
      me, LOCATION_EXTRA,
      {.type = TYPE_MONSTER | TYPE_FUSION, .attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  constexpr Passcode kFourth = 990200004, kFifth = 990200005;
  Fusion::AddProcMix(king, {kGreen, kYellow, kBlack, kFourth, kFifth});
  Group on_field = board.Fill(me, LOCATION_MZONE, 5, kOjama);
  // The forty are 5 on the field, 13 here and 14 in the Graveyard, which makes 32, and the 8 named
  // materials that the loop below puts in the hand and the Graveyard, since those are Ojama too.
  board.Fill(me, LOCATION_HAND, 13, kOjama);
  board.Fill(me, LOCATION_GRAVE, 14, kOjama);
  Group materials;
  for (int copy = 0; copy < 3; ++copy) {
    for (Passcode name : {kGreen, kYellow, kBlack, kFourth, kFifth}) {
      Location where = copy == 0 ? LOCATION_HAND : copy == 1 ? LOCATION_GRAVE : LOCATION_DECK;
      // Five cards are added for each copy, so a card's index is copy * 5 plus the place of its
      // name. All three Greens go to the Deck; of the other names one copy goes to each location.
      materials.AddCard(board.Place(me, name == kGreen ? LOCATION_DECK : where, Named(name)));
    }
  }
  // All five zones are full, so the three banished from the field free just the three zones that
  // the materials need.
  Group banished = on_field[0] + on_field[2] + on_field[4];
  // Index 5 is the second Green, from the Deck; 1 is the first Yellow, from the hand; 12 is the
  // third Black, from the Deck: three different names.
  Group called = materials[5] + materials[1] + materials[12];
  board.Activate(spell).Choose({king}).Choose(banished).Choose(called).Resolve();
  for (Card ojama : on_field)
    EXPECT_EQ(ojama.IsLocation(LOCATION_REMOVED), banished.IsContains(ojama));
  for (Card material : materials) EXPECT_EQ(material.IsOnField(), called.IsContains(material));
}

TEST(Ojama, TheAssimilationBanishesOneOneAtATime) {
  Board board;
  // With only one summon allowed at a time, one Ojama is banished and one material called, though
  // two of each are at hand.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card spell = board.Place(me, LOCATION_HAND, kAssimilation);
  Card king = PlaceKing(board);
  Card first = board.Place(me, LOCATION_GRAVE, kOjama);
  Card second = board.Place(me, LOCATION_GRAVE, kOjama);
  Card green = board.Place(me, LOCATION_DECK, Named(kGreen));
  board.Place(me, LOCATION_DECK, Named(kYellow));
  board.Activate(spell).Choose({king}).Choose({first}).Choose({green}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(green.IsLocation(LOCATION_MZONE));
}

TEST(Ojama, TheAssimilationShufflesThreeBanishedOjamaBackAndDraws) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kAssimilation);
  Group banished = board.Fill(me, LOCATION_REMOVED, 2, kOjama);
  // A face-down banished card does not count, so with the two above there are still only two and
  // the effect is refused.
  board.Place(me, LOCATION_REMOVED, kOjama, {.position = POS_FACEDOWN});
  board.Fill(me, LOCATION_DECK, 3);
  EXPECT_FALSE(board.CanActivate(spell, 1));
  Card third = board.Place(me, LOCATION_REMOVED, kOjama);
  // Taken after the last card is placed, so that the one card drawn is the only difference.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell, 1).Choose({banished[0], banished[1], third}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(third.IsLocation(LOCATION_DECK) && banished[0].IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

TEST(Ojama, TheTokenSpellsWorkInTheOpponentsTurn) {
  for (Passcode spell : {kDuo, kTrio}) {
    SCOPED_TRACE(spell);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_SZONE, spell);
    board.Activate(card).Resolve();
    // The opponent's field starts empty, so this plain count is the number of tokens.
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), spell == kDuo ? 2 : 3);
  }
}

}  // namespace
