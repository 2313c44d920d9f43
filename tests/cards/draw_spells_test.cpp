/*
 * Checks Spell and Trap cards that draw, by building small duels and comparing the counts and
 * places of cards afterwards. A test places cards on a fresh Board, asks CanActivate whether the
 * state allows the card, or calls Activate, scripts the choices on the returned Play and ends with
 * Resolve. Steps given to Meanwhile act between activation and resolution, which is how a lost
 * target or an emptied hand is tested. Duel calls read and change the same duel that the Board set
 * up, so setup has to be finished before activation. Unless a test says otherwise, the expected
 * numbers start from empty hands, five-card decks and 8000 Life Points.
 */
#include "board.h"

namespace {

constexpr Plain kWater = {.attribute = ATTRIBUTE_WATER};
constexpr Plain kDark = {.attribute = ATTRIBUTE_DARK};
// For a Link Monster the level field carries the Link Rating, so a card that draws by rating is
// expected to draw two from this one.
constexpr Plain kLink = {.type = TYPE_LINK | TYPE_EFFECT, .level = 2};
constexpr Plain kSynchro = {.type = TYPE_SYNCHRO};
constexpr Plain kEffect = {.type = TYPE_EFFECT};

int Hand(Player p) { return Duel::GetFieldGroupCount(p, LOCATION_HAND); }

// What each plain draw of 2 needs, and the near miss of it.
enum Setup { kMet, kMissed };
// Builds the state one card is tested in. The two setups of a card differ in one detail only, so a
// refusal under kMissed can be put down to that detail. It neither places nor activates the card
// itself; the caller does that afterwards.
void Prepare(Board& board, Passcode code, Setup setup) {
  bool met = setup == kMet;
  switch (code) {
    case 1073952:
      board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                  {.position = met ? POS_FACEUP : POS_FACEDOWN});
      break;
    case 18756904:
      // A default Plain is a monster without TYPE_EFFECT, which serves as the price; an Effect
      // Monster in the same place does not.
      board.Place(me, LOCATION_MZONE, met ? Plain{} : kEffect);
      break;
    case 11830996:
      // The limit is inclusive: 9000 is enough and 8999 is not.
      Duel::SetLP(me, met ? 9000 : 8999);
      break;
    case 16720314: {
      Card strong = board.Place(opponent, LOCATION_MZONE);
      // The monster counts because its attack is 100 above its base, not because it is strong. The
      // boost stays in the near miss too, where the occupied Monster Zone on my side is what stops
      // the card, even though its occupant is a face-down Spell.
      board.Affect(strong, EFFECT_UPDATE_ATTACK, 100);
      if (!met) board.Place(me, LOCATION_MZONE, {.type = TYPE_SPELL}, {.position = POS_FACEDOWN});
      break;
    }
  }
}

TEST(DrawSpells, EachPlainDrawOfTwoNeedsItsPriceOrItsState) {
  for (Passcode code : {1073952, 18756904, 11830996, 16720314}) {
    SCOPED_TRACE(code);
    Board board;
    Prepare(board, code, kMissed);
    // The refusals are checked from the hand and the draws below from the Spell & Trap Zone, where
    // the card itself never counts in Hand(me).
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, code)));
  }
  for (Passcode code : {1073952, 18756904, 11830996, 16720314}) {
    SCOPED_TRACE(code);
    Board board;
    Prepare(board, code, kMet);
    // Read after Prepare, which may set the Life Points itself: for 11830996 it is 9000 here and
    // 7000 is expected after the payment.
    int lp = Duel::GetLP(me);
    board.Activate(board.Place(me, LOCATION_SZONE, code)).Resolve();
    EXPECT_EQ(Hand(me), 2);
    EXPECT_EQ(Hand(opponent), 0);
    EXPECT_EQ(Duel::GetLP(me), code == 11830996 ? lp - 2000 : lp);
    if (code == 1073952 || code == 18756904) {
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);  // the price and the card
    }
  }
}

// Neither monster has had its attack changed, so the 2000 attack of the first does not help, nor
// does the face-down one.
TEST(DrawSpells, AnOpponentsMonsterAtItsBaseAttackDoesNotCount) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 16720314)));
}

TEST(DrawSpells, EachOathCardIsActivatedOncePerTurn) {
  struct Case {
    Passcode code;
    std::function<void(Board&)> setup;
  };
  // The first element spells out Case because a range-for over a braced list has to deduce its
  // element type, and the bare braces after it have no type of their own.
  for (const Case& c :
       {Case{16720314, [](Board& b) { Prepare(b, 16720314, kMet); }},
        {22414174, [](Board& b) { b.Place(opponent, LOCATION_MZONE, kSynchro); }},
        {16598965,
         [](Board& b) { b.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FIEND}); }},
        {24940422, [](Board&) {}}}) {
    SCOPED_TRACE(c.code);
    Board board;
    c.setup(board);
    Card first = board.Place(me, LOCATION_SZONE, c.code);
    // Both copies are on the field before the first is activated, and the setup still holds
    // afterwards, so the refusal of the second comes from the limit per turn.
    Card second = board.Place(me, LOCATION_SZONE, c.code);
    board.Activate(first).Resolve();
    Duel::SendtoDeck(first, SEQ_DECKBOTTOM,
                     REASON_EFFECT);  // a Spell in the Graveyard would bar one
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(DrawSpells, TheLinkRatingIsDrawnAndTwoCardsGoUnderTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 11434258);
  Card own = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 0});
  (void)own;
  // A Link Monster on my own field is no target, so the card stays unusable until the opponent's
  // Graveyard holds one.
  EXPECT_FALSE(board.CanActivate(spell));
  Card link = board.Place(opponent, LOCATION_GRAVE, kLink);
  Card kept = board.Place(me, LOCATION_HAND);
  board.Activate(spell).Choose(link).ChooseAny(2).Resolve();
  // One card is held, the rating of 2 draws two and two go back: 1 + 2 - 2 = 1. The deck goes 5 -
  // 2 + 2 = 5 for the same reason.
  EXPECT_EQ(Hand(me), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
  // ChooseAny(2) leaves open which cards go back, so the card held before the draw may end in
  // either place.
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND) || kept.IsLocation(LOCATION_DECK));
  Card second = board.Place(me, LOCATION_SZONE, 11434258);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(DrawSpells, AHandOfOneCardAfterTheDrawKeepsIt) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 11434258);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  // No choice is scripted: with a rating of 1 and an empty hand, the single card drawn is all
  // there is, and it stays.
  board.Activate(spell).Resolve();
  EXPECT_EQ(Hand(me), 1);
}

TEST(DrawSpells, ALinkTargetThatLeftDrawsNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 11434258);
  Card link = board.Place(opponent, LOCATION_MZONE, kLink, {.sequence = 5});
  // The target is legal at activation and leaves before resolution, so the card resolves without a
  // rating to draw by.
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(link, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Hand(me), 0);
}

TEST(DrawSpells, BothHandsGoUnderTheDecksForThreeHundredACard) {
  {
    Board board({.deck = 10});  // enough for the copy to draw again
    Card spell = board.Place(me, LOCATION_SZONE, 14057297);
    Card copy = board.Place(me, LOCATION_SZONE, 14057297);
    board.Fill(me, LOCATION_HAND, 3);
    board.Fill(opponent, LOCATION_HAND, 4);
    board.Activate(spell).Resolve();
    // Both players hold five cards again and their decks could supply another draw, so the copy is
    // not refused for want of cards.
    EXPECT_FALSE(board.CanActivate(copy));
    // Seven cards go back, three of mine and four of the opponent's: 7 x 300 = 2100.
    EXPECT_EQ(Duel::GetLP(me), 8000 - 2100);
    EXPECT_EQ(Hand(me), 5);
    EXPECT_EQ(Hand(opponent), 5);
    // Each deck takes in the old hand and gives up five: 10 + 3 - 5 = 8 for me, 10 + 4 - 5 = 9 for
    // the opponent.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 8);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 9);
  }
  {  // from the hand, the card itself counts among the three; the loss leaves no Life Points
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 14057297);
    board.Fill(me, LOCATION_HAND, 2);
    board.Fill(opponent, LOCATION_HAND, 2);
    EXPECT_FALSE(board.CanActivate(spell));
    board.Place(opponent, LOCATION_HAND);
    Duel::SetLP(me, 1000);
    // Once activated, the card is no longer in the hand, so 2 + 3 = 5 cards are charged for. The
    // loss takes the Life Points below zero, and neither player draws.
    board.Activate(spell).Resolve();
    EXPECT_LE(Duel::GetLP(me), 0);  // 1500 lost
    EXPECT_EQ(Hand(me) + Hand(opponent), 0);
  }
}

TEST(DrawSpells, HandsEmptiedBeforeResolutionDrawNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 14057297);
  board.Fill(me, LOCATION_HAND, 3);
  board.Fill(opponent, LOCATION_HAND, 3);
  board.Activate(spell)
      .Meanwhile([&] {
        // The two location arguments cover my hand and the opponent's, so both are empty at
        // resolution. With no card returned there is neither a loss nor a draw.
        Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_HAND, LOCATION_HAND), REASON_EFFECT);
      })
      .Resolve();
  EXPECT_EQ(Hand(me) + Hand(opponent), 0);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(DrawSpells, OnlyThePlayerMustBeAbleToDraw) {
  for (Passcode code : {22589918, 22123627, 1475311}) {
    for (Player barred : BOTH_PLAYERS) {
      SCOPED_TRACE(code);
      Board board;
      Card spell = board.Place(me, LOCATION_SZONE, code);
      // Two WATER cards meet the hand requirement of every code in the list, leaving the draw ban
      // as the only difference between the runs.
      board.Fill(me, LOCATION_HAND, 2, kWater);
      board.Affect(barred, EFFECT_CANNOT_DRAW);
      EXPECT_EQ(board.CanActivate(spell), barred == opponent);
    }
  }
}

TEST(DrawSpells, EachPlayerWhoWouldDrawMustBeAbleTo) {
  struct Case {
    Passcode code;
    std::function<void(Board&)> setup;
    bool me_draws, opponent_draws;
  };
  for (const Case& c :
       {Case{14057297,
             [](Board& b) {
               b.Fill(me, LOCATION_HAND, 3);
               b.Fill(opponent, LOCATION_HAND, 3);
             },
             true, true},
        {16435215,
         [](Board& b) {
           b.Place(me, LOCATION_HAND);
           b.Place(opponent, LOCATION_HAND);
         },
         true, true},
        {16598965,
         [](Board& b) { b.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FAIRY}); },
         true, false},
        {16598965,
         [](Board& b) { b.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FIEND}); },
         false, true}}) {
    // The run without a barred player proves that the setup alone allows activation; otherwise a
    // refusal in the other two runs would prove nothing.
    for (std::optional<Player> barred :
         {std::optional<Player>(), std::optional(me), std::optional(opponent)}) {
      SCOPED_TRACE(c.code);
      Board board;
      c.setup(board);
      Card spell = board.Place(me, LOCATION_SZONE, c.code);
      if (barred) board.Affect(*barred, EFFECT_CANNOT_DRAW);
      // The empty optional is tested first, so it is never dereferenced. For the Fiend case,
      // barring me gives false and barring the opponent gives true.
      bool blocked = barred && (*barred == me ? c.me_draws : c.opponent_draws);
      EXPECT_EQ(board.CanActivate(spell), !blocked);
    }
  }
}

TEST(DrawSpells, TheDrawBanishesADarkCardOrTakesTheWholeHand) {
  enum Held { kNone, kDarkCard, kUnbanishable };
  for (Held held : {kNone, kDarkCard, kUnbanishable}) {
    SCOPED_TRACE(held);
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, 1475311);
    Card other = board.Place(me, LOCATION_HAND);
    // Stays an empty Card under kNone, which is why it is looked at only in the branches for the
    // other two cases.
    Card dark;
    if (held != kNone) dark = board.Place(me, LOCATION_HAND, kDark);
    if (held == kUnbanishable) board.Affect(dark, EFFECT_CANNOT_REMOVE);
    board.Activate(spell).Resolve();
    if (held == kNone) {
      // The two cards drawn join the one held, and with no DARK card among them all three leave
      // the hand.
      EXPECT_EQ(Hand(me), 0);
      EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
    } else {
      // Two held and two drawn make four. Banishing the DARK card leaves three; if it cannot be
      // banished, all four stay and the hand is shown to the opponent instead.
      EXPECT_EQ(Hand(me), held == kDarkCard ? 3 : 4);
      EXPECT_EQ(dark.IsLocation(LOCATION_REMOVED), held == kDarkCard);
      EXPECT_EQ(board.WasShown(dark, opponent), held == kUnbanishable);
    }
  }
  Board board;
  board.Affect(me, 30459350);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, 1475311)));
}

TEST(DrawSpells, EachPlayerDiscardsWhatTheOtherPicked) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 16435215);
  Card mine = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(spell));  // an opposing hand is needed too
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.Place(opponent, LOCATION_HAND);
  Card set = board.Place(me, LOCATION_SZONE, 16435215);
  // The copy in the hand does not count itself, but the other card there is enough now that the
  // opponent holds cards as well.
  EXPECT_TRUE(board.CanActivate(spell));
  Card kept = board.Place(me, LOCATION_HAND);
  board.Activate(set).Choose(theirs).By(opponent).Choose(mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Hand(me), 3);  // the card in the hand, the one kept and the draw
  // Two held, one discarded, one drawn: 2 - 1 + 1 = 2.
  EXPECT_EQ(Hand(opponent), 2);
}

TEST(DrawSpells, FromTheFieldOneOtherCardInTheHandIsEnough) {
  {
    Board board;
    board.Place(opponent, LOCATION_HAND);
    // The only card in my hand is the one being activated, so nothing is left for the opponent to
    // pick.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 16435215)));
  }
  Board board;
  Card set = board.Place(me, LOCATION_SZONE, 16435215);
  board.Place(opponent, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(set));
  board.Place(me, LOCATION_HAND);
  EXPECT_TRUE(board.CanActivate(set));
}

TEST(DrawSpells, TheFairyDrawsAndTheFiendMakesTheOpponentDiscard) {
  // kBoth and kShortDeck put the same two monsters on the field and differ only in the size of the
  // deck.
  enum Kind { kFairy, kFiend, kBoth, kShortDeck };
  for (Kind kind : {kFairy, kFiend, kBoth, kShortDeck}) {
    SCOPED_TRACE(kind);
    Board board({.deck = kind == kShortDeck ? 2 : 5});
    Card spell = board.Place(me, LOCATION_SZONE, 16598965);
    if (kind != kFiend) board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FAIRY});
    if (kind != kFairy) board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FIEND});
    board.Fill(opponent, LOCATION_HAND, 2);
    Play play = board.Activate(spell);
    // The choice of two belongs to the Fairy's full draw. With a two-card deck it is not asked
    // for: both cards are drawn and kept, which is why that case expects 2 rather than 1.
    if (kind == kFairy || kind == kBoth) (void)play.ChooseAny(2);
    if (kind != kFairy) (void)play.By(opponent).ChooseAny();
    play.Resolve();
    int drawn = kind == kShortDeck ? 2 : kind == kFiend ? 0 : 1;
    EXPECT_EQ(Hand(me), drawn);
    EXPECT_EQ(Hand(opponent), kind == kFairy ? 2 : 1);
    // With a Fiend the opponent draws one and loses two: 2 + 1 - 2 leaves one card in the hand and
    // puts two in the Graveyard.
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), kind == kFairy ? 0 : 2);
  }
}

TEST(DrawSpells, AFiendMakesNoSecondDiscardFromAnEmptyHand) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 16598965);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FIEND});
  board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});  // not an Effect Monster
  board.Activate(spell).Resolve();
  EXPECT_EQ(Hand(me), 0);
  EXPECT_EQ(Hand(opponent), 0);
  // The single card drawn is the only one that can be discarded. My empty hand shows that the
  // Fairy, lacking TYPE_EFFECT, gave me no draw.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 1);
}

TEST(DrawSpells, TwoWaterCardsAreShownAndShuffledInForThree) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 22123627);
  Card water = board.Place(me, LOCATION_HAND, kWater);
  Card fire = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_FALSE(board.CanActivate(spell));
  Card second = board.Place(me, LOCATION_HAND, kWater);
  board.Activate(spell).Resolve();
  // Being shown is checked rather than the location, since a card shuffled into the deck can come
  // straight back among the three drawn.
  EXPECT_TRUE(board.WasShown(water, opponent) && board.WasShown(second, opponent));
  EXPECT_TRUE(fire.IsLocation(LOCATION_HAND));
  // Three cards remain once the spell has left the hand; two go back and three are drawn: 3 - 2 +
  // 3 = 4.
  EXPECT_EQ(Hand(me), 4);
}

TEST(DrawSpells, AWaterCardGoneBeforeResolutionStopsTheDraw) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 22123627);
  Card water = board.Place(me, LOCATION_HAND, kWater);
  board.Place(me, LOCATION_HAND, kWater);
  board.Activate(spell).Meanwhile([&] { Duel::SendtoGrave(water, REASON_EFFECT); }).Resolve();
  // One WATER card was sent away and the other stays put: without the pair, nothing is shuffled in
  // and nothing is drawn.
  EXPECT_EQ(Hand(me), 1);
}

TEST(DrawSpells, TheWholeHandIsShuffledInAndAsManyDrawn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 22589918);
  EXPECT_FALSE(board.CanActivate(spell));  // the card itself does not count
  Group hand = board.Fill(me, LOCATION_HAND, 3);
  board.Activate(spell).Resolve();
  EXPECT_EQ(Hand(me), 3);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
  // Any of the three may be redrawn after the shuffle, so they are counted over deck and hand
  // together; none may end anywhere else.
  EXPECT_EQ(hand.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); }) +
                hand.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); }),
            3);
}

TEST(DrawSpells, TwoBanishedPsychicsReturnForADraw) {
  enum Change { kNone, kOneGone };
  for (Change change : {kNone, kOneGone}) {
    SCOPED_TRACE(change);
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, 24707869);
    Group psychics = board.Fill(me, LOCATION_REMOVED, 1, {.race = RACE_PSYCHIC});
    board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC}, {.position = POS_FACEDOWN});
    board.Place(opponent, LOCATION_REMOVED, {.race = RACE_PSYCHIC});
    board.Place(me, LOCATION_REMOVED, {.race = RACE_ZOMBIE});
    // Only one banished card qualifies so far. The face-down Psychic, the opponent's and the
    // Zombie do not count.
    EXPECT_FALSE(board.CanActivate(spell));
    psychics.AddCard(board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC}));
    Card spare = board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC});
    board.Activate(spell)
        .Choose({psychics[0], psychics[1]})
        .Meanwhile([&] {
          if (change == kOneGone) Duel::SendtoHand(psychics[0], REASON_EFFECT);
        })
        .Resolve();
    // The count is 1 in both runs for different reasons: the draw under kNone, the returned target
    // itself under kOneGone. The untouched deck of five below tells them apart.
    EXPECT_EQ(Hand(me), 1);
    EXPECT_EQ(psychics[1].IsLocation(LOCATION_GRAVE), change == kNone);
    EXPECT_TRUE(spare.IsLocation(LOCATION_REMOVED));
    if (change == kOneGone) {
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
    }
  }
}

TEST(DrawSpells, TheSynchroDrawAsksForMoreOnlyWithThree) {
  for (int synchros : {2, 3}) {
    for (bool more : {false, true}) {
      // With two Synchro Monsters the question is not asked, so there is no answer to vary.
      if (synchros == 2 && more) continue;
      SCOPED_TRACE(synchros * 10 + more);
      Board board;
      Card spell = board.Place(me, LOCATION_SZONE, 22414174);
      board.Fill(me, LOCATION_MZONE, synchros - 1, kSynchro);
      // One of the Synchro Monsters is the opponent's, so the totals of 2 and 3 hold only if both
      // fields are counted.
      board.Place(opponent, LOCATION_MZONE, kSynchro);
      Play play = board.Activate(spell);
      if (synchros == 3) (void)(more ? play.Yes() : play.No());
      play.Resolve();
      EXPECT_EQ(Hand(me), more ? 2 : 1);
    }
  }
  Board board;
  board.Place(me, LOCATION_MZONE, kSynchro, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, 22414174)));
}

TEST(DrawSpells, TheLockSparesItsNameAndMonstersAndEndsWithTheTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 24940422);
  Card spent = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(spell));
  // The Spell in the Graveyard barred the activation; moving it to the deck clears the way.
  Duel::SendtoDeck(spent, SEQ_DECKTOP, REASON_EFFECT);
  Card other = board.Place(me, LOCATION_SZONE, 1073952);
  // The price for the other draw card is on the field, so its refusal further down is due to the
  // lock and not to a missing cost.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_HAND);
  Card quick = board.PlaceQuick(me, TYPE_MONSTER);
  Card theirs = board.PlaceQuick(opponent);
  Card mine = board.PlaceQuick(me);
  board.Activate(spell).Resolve();
  EXPECT_EQ(Hand(me), 3);
  EXPECT_FALSE(board.CanActivate(other));
  EXPECT_TRUE(board.CanActivate(quick));
  EXPECT_FALSE(board.CanActivate(mine));
  EXPECT_TRUE(board.CanActivate(theirs));
  EXPECT_TRUE(board.CanActivate(spell, 1));  // from the Graveyard, by its own name
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(mine));
}

TEST(DrawSpells, FromTheGraveyardAHandMonsterIsExchangedOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, 24940422);
  Card second = board.Place(me, LOCATION_GRAVE, 24940422);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // The hand holds only a Spell, and the exchange needs a monster.
  EXPECT_FALSE(board.CanActivate(first, 1));
  Card monster = board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_HAND);
  board.Activate(first, 1).Choose(monster).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(monster, opponent) && monster.IsLocation(LOCATION_DECK));
  // One monster goes to the deck and one card is drawn: 3 - 1 + 1 = 3. The limit is shared by
  // name, so the second copy is refused although the hand could still pay.
  EXPECT_EQ(Hand(me), 3);
  EXPECT_FALSE(board.CanActivate(second, 1));
  Card spell = board.Place(me, LOCATION_SZONE, 24940422);
  // The second copy still lies in the Graveyard and is itself a Spell, which would bar the
  // activation checked next.
  Duel::SendtoDeck(Duel::GetFieldGroup(me, LOCATION_GRAVE), SEQ_DECKTOP, REASON_EFFECT);
  EXPECT_TRUE(board.CanActivate(spell));  // the activation counts apart
}

TEST(DrawSpells, TheRightGuessDrawsForTheOpponent) {
  // These enumerators hide the kMissed of Setup, so within this test the name cannot be passed to
  // Prepare.
  enum Outcome { kGuessed, kMissed, kTurnedUp };
  for (Outcome outcome : {kGuessed, kMissed, kTurnedUp}) {
    SCOPED_TRACE(outcome);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 27340877);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    // The only monster is face-up; there has to be a face-down one whose attribute can be guessed.
    EXPECT_FALSE(board.CanActivate(trap));
    Card hidden = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK},
                              {.position = POS_FACEDOWN_DEFENSE});
    // One shared attribute makes the guess right: DARK | WATER meets LIGHT | DARK in DARK, while
    // FIRE | WIND meets nothing. kTurnedUp uses the right guess too, so its lack of a draw is due
    // to the turned monster alone.
    Attribute guess =
        outcome == kMissed ? ATTRIBUTE_FIRE | ATTRIBUTE_WIND : ATTRIBUTE_DARK | ATTRIBUTE_WATER;
    board.Activate(trap)
        .By(opponent)
        .Announce(guess)
        .Meanwhile([&] {
          if (outcome == kTurnedUp) Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
        })
        .Resolve();
    EXPECT_EQ(Hand(opponent), outcome == kGuessed ? 2 : 0);
    EXPECT_EQ(Hand(me), outcome == kMissed ? 2 : 0);
    EXPECT_EQ(board.WasShown(hidden, opponent), outcome != kTurnedUp);
  }
}

TEST(DrawSpells, ASpiritLetsThePlayerDrawTwo) {
  struct Case {
    int deck;
    bool spirit;
    int option;  // -1: no choice
    int drawn;
  };
  // The choice is offered only when the opponent has a Spirit and my deck holds at least two
  // cards; option 1 then draws two and option 0 one. The last two cases each take away one of
  // these conditions.
  for (Case c : {Case{5, true, 1, 2}, {5, true, 0, 1}, {1, true, -1, 1}, {5, false, -1, 1}}) {
    SCOPED_TRACE(c.deck * 10 + c.option);
    Board board;
    Duel::SendtoGrave(Duel::GetDecktopGroup(me, 5 - c.deck), REASON_EFFECT);  // mine alone
    Card spell = board.Place(me, LOCATION_SZONE, 30461781);
    board.Place(opponent, LOCATION_MZONE,
                {.type = c.spirit ? TYPE_EFFECT | TYPE_SPIRIT : TYPE_EFFECT});
    // My own Spirit is present in every case, so the run without an opposing one shows that mine
    // does not bring up the choice.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SPIRIT});
    Play play = board.Activate(spell);
    if (c.option >= 0) (void)play.Option(c.option);
    play.Resolve();
    EXPECT_EQ(Hand(me), c.drawn);
  }
}

}  // namespace
