/*
 * Exercises Spells and Traps that mostly take cards out of the Deck: when each may be activated,
 * what it offers and what it leaves behind. A test sets up a Board, scripts the player's answers
 * on the Play that Activate returns, and lets Resolve run the link before it reads where the cards
 * ended up. Where a single card qualifies no Choose is scripted, so the decoys on the board are
 * part of the check. Several refusals near the end of a test keep a legal target around, so that
 * they measure the turn limit.
 */
#include "board.h"

namespace {

TEST(DeckSearches, TheZombieSearchNeedsAnEmptyFieldAndIsAnOath) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 16734927);
  Card second = board.Place(me, LOCATION_HAND, 16734927);
  Card zombie = board.Place(me, LOCATION_DECK, {.race = RACE_ZOMBIE, .level = 6});
  Card named = board.Place(me, LOCATION_DECK, 80749819);
  board.Place(me, LOCATION_DECK, {.race = RACE_ZOMBIE, .level = 5});
  // A face-down Zombie fills the field and so closes the search, yet does not open the boost
  // tested next. The Spell has no use at all until this monster is destroyed.
  Card hidden =
      board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Destroy(opponent, hidden).Resolve();
  board.Activate(spell).Offering({zombie, named}).Choose(named).Resolve();
  EXPECT_TRUE(named.IsLocation(LOCATION_HAND));
  // The Zombie that was not chosen is still in the Deck and the field is empty, so only the turn
  // limit can refuse the second copy.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(DeckSearches, BoostedZombiesDrawOneCardForEachNamedTrap) {
  for (int traps : {0, 2}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 16734927);
    Card zombie = board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE});
    board.Fill(me, LOCATION_SZONE, traps,
               {.alias = CARD_CALL_OF_THE_HAUNTED, .type = TYPE_TRAP | TYPE_CONTINUOUS});
    // Yes is scripted only when named Traps are on the field, because without them no draw is
    // offered. The Spell has left the hand by the end, so the hand count equals the cards drawn: 0
    // or 2.
    Play play = board.Activate(spell);
    (traps ? play.Yes() : play).Resolve();
    EXPECT_EQ(zombie.GetAttack(), 1400);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), traps);
  }
}

TEST(DeckSearches, AnotherSpellIsGivenAwayBeforeTheSearch) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 18809562);
  Card dark = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .level = 8});
  Card seven = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .level = 7});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .level = 9});
  // Both eligible Dark monsters are already in the Deck. What is lacking is another Spell in hand,
  // as the Spell cannot give itself away.
  EXPECT_FALSE(board.CanActivate(spell));
  Card gift = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(spell).Choose(gift).Offering({dark, seven}).Choose(dark).Resolve();
  EXPECT_TRUE(gift.IsLocation(LOCATION_HAND) && gift.IsControler(opponent));
  EXPECT_TRUE(board.WasShown(gift, me));
  EXPECT_TRUE(dark.IsLocation(LOCATION_HAND) && board.WasShown(dark));
}

TEST(DeckSearches, AddingOrSummoningIsAChoiceOnlyWhenBothArePossible) {
  struct Case {
    bool room, addable;
    // -1 stands for no prompt at all. In {true, true, 1, LOCATION_MZONE} both ways are open and
    // answer 1 summons; with only one way open it is taken without asking.
    int option;
    Location result;
  };
  for (Passcode code : {20065322, 27285068}) {
    for (Case row : {Case{true, true, 0, LOCATION_HAND},
                     {true, true, 1, LOCATION_MZONE},
                     {false, true, -1, LOCATION_HAND},
                     {true, false, -1, LOCATION_MZONE},
                     {false, false, -1, LOCATION_DECK}}) {
      SCOPED_TRACE(code);
      Board board;
      Card spell = board.Place(me, LOCATION_HAND, code);
      // Has the name as well as the 300/200 stats, so one card serves both Spells. The decoy after
      // it is given the attack alone and must not turn the pick into a choice.
      Card wanted =
          board.Place(me, LOCATION_DECK, {.alias = CARD_KURIBOH, .attack = 300, .defense = 200});
      board.Place(me, LOCATION_DECK, {.attack = 300});
      board.Place(opponent, LOCATION_MZONE, {.alias = CARD_MEDIUS_THE_PURE});
      // So far only the opponent controls the named monster. That is not enough for 27285068,
      // while 20065322 does not depend on it.
      EXPECT_EQ(board.CanActivate(spell), code == 20065322);
      // One copy meets the field condition and leaves four zones free. Five meet it too but leave
      // no zone to summon into.
      board.Fill(me, LOCATION_MZONE, row.room ? 1 : 5, {.alias = CARD_MEDIUS_THE_PURE});
      if (!row.addable) board.Affect(wanted, EFFECT_CANNOT_TO_HAND);
      if (row.result == LOCATION_DECK) {
        EXPECT_FALSE(board.CanActivate(spell));
        continue;
      }
      Play play = board.Activate(spell);
      (row.option < 0 ? play : play.Option(row.option)).Resolve();
      EXPECT_TRUE(wanted.IsLocation(row.result));
    }
  }
}

TEST(DeckSearches, ThePlayerPicksWhichMonsterIsTaken) {
  for (Passcode code : {20065322, 27285068}) {
    SCOPED_TRACE(code);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, code);
    board.Place(me, LOCATION_MZONE, {.alias = CARD_MEDIUS_THE_PURE});
    Group wanted =
        board.Fill(me, LOCATION_DECK, 2, {.alias = CARD_KURIBOH, .attack = 300, .defense = 200});
    // The monster is picked first and its destination second, so Choose has to come before Option.
    // One monster on the field leaves both destinations open.
    board.Activate(spell).Choose(wanted[1]).Option(0).Resolve();
    EXPECT_TRUE(wanted[1].IsLocation(LOCATION_HAND) && board.WasShown(wanted[1], opponent));
  }
}

TEST(DeckSearches, AMonsterTurnedFaceDownMeanwhileIsNoTuner) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, 27285068);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The type is read with the monster face-up again, so the answer does not rest on its being
  // hidden.
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(monster.IsType(TYPE_TUNER));
}

TEST(DeckSearches, TheGraveyardEffectMakesATunerForTheTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, 27285068);
  // Already a Tuner, so it is no candidate, and the other monster is taken without a Choose.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED) && monster.IsType(TYPE_TUNER));
  // Gives the second copy a monster that is not yet a Tuner, so its refusal comes from the turn
  // limit.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, 27285068)));
  board.EndTurn().Resolve();
  EXPECT_FALSE(monster.IsType(TYPE_TUNER));
}

TEST(DeckSearches, TheWaterSummonFollowsOnlyWithUmiOnEitherField) {
  enum { kNowhere, kTheirFieldZone, kTheirMonsterZone };
  for (int where : {kNowhere, kTheirFieldZone, kTheirMonsterZone}) {
    SCOPED_TRACE(where);
    bool umi = where != kNowhere;
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 22819092);
    Card small = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 7});
    Card big = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 8});
    Card mentions = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
    mentions.GetMetatable().listed_names = {CARD_UMI};
    board.Place(me, LOCATION_DECK, 22819092);
    if (where == kTheirFieldZone) board.Place(opponent, LOCATION_FZONE, CARD_UMI);
    if (where == kTheirMonsterZone) board.Place(opponent, LOCATION_MZONE, {.alias = CARD_UMI});
    // Offers the Level 7 WATER monster and the one that lists Umi, but neither the Level 8 nor the
    // Deck's copy of the Spell itself. The Level 8 is reached only by the summon that Umi adds,
    // hence the extra Yes.
    Play play = board.Activate(spell).Offering({small, mentions}).Choose(small);
    (umi ? play.Yes() : play).Resolve();
    EXPECT_TRUE(small.IsLocation(LOCATION_HAND) && board.WasShown(small));
    EXPECT_EQ(big.IsLocation(LOCATION_MZONE) && big.IsControler(me), umi);
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 7});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 22819092)));
  }
}

TEST(DeckSearches, OnlyARevealedNormalDrawSearchesAndOnlyInMainPhase1) {
  enum Course { kSearch, kWait, kKeepHidden, kFewMonsters, kOwnCard };
  for (Course course : {kSearch, kWait, kKeepHidden, kFewMonsters, kOwnCard}) {
    SCOPED_TRACE(course);
    Board board({.turn_player = opponent});
    Card wanted = board.Place(me, LOCATION_DECK);
    // Placed after the other card so that it lies on top and is the one drawn for the turn.
    Card spell = board.Place(me, LOCATION_DECK, 2295831);
    board.Fill(opponent, LOCATION_MZONE, course == kFewMonsters ? 2 : 3);
    if (course == kOwnCard) board.Place(me, LOCATION_MZONE);
    // Relies on kSearch and kWait being the first two enumerators; a new course that keeps the
    // card hidden belongs after them.
    bool revealed = course <= kWait;
    // Declining and never being asked are different cases: kKeepHidden answers No, while
    // kFewMonsters and kOwnCard script nothing because the reveal is not offered.
    Play turn = board.EndTurn().By(me);
    (revealed ? turn.Yes() : course == kKeepHidden ? turn.No() : turn).Resolve();
    EXPECT_EQ(spell.IsPublic(), revealed);
    EXPECT_EQ(board.CanActivate(spell), revealed);
    if (course == kSearch) {
      board.Activate(spell).Choose(wanted).Resolve();
      EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    } else if (course == kWait) {
      board.ToMainPhase2().Resolve();
      EXPECT_FALSE(spell.IsPublic() || spell.HasFlagEffect(2295831) || board.CanActivate(spell));
    }
  }
}

TEST(DeckSearches, WyrmsAreSearchedOrTradedForOneCardMore) {
  Board board({.deck = 3});
  Card search = board.Place(me, LOCATION_SZONE, 23068051);
  Card draw = board.Place(me, LOCATION_SZONE, 23068051);
  Card wyrm = board.Place(me, LOCATION_DECK, {.race = RACE_WYRM});
  board.Place(me, LOCATION_MZONE, {.race = RACE_WYRM}, {.position = POS_FACEDOWN_DEFENSE});
  // The only Wyrm on the field is face-down and none is in hand, so there is nothing to send. The
  // same monster is also absent from the offer further down.
  EXPECT_FALSE(board.CanActivate(draw, 1));
  board.Activate(search, 0).Resolve();
  Card fielded = board.Place(me, LOCATION_MZONE, {.race = RACE_WYRM});
  // Sending two draws three, exactly the cards left in the Deck. The searched Wyrm was the whole
  // hand, so the hand ends at 0 + 3.
  board.Activate(draw, 1).Offering({wyrm, fielded}).Choose({wyrm, fielded}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
}

TEST(DeckSearches, WyrmsAreTradedOnlyByAPlayerWhoCanDraw) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 23068051);
  board.Place(me, LOCATION_HAND, {.race = RACE_WYRM});
  board.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(board.CanActivate(trap, 1));
}

TEST(DeckSearches, NoMoreWyrmsAreSentThanTheDeckCanAnswer) {
  for (int deck : {1, 2}) {
    Board board({.deck = deck});
    Card trap = board.Place(me, LOCATION_SZONE, 23068051);
    Group wyrms = board.Fill(me, LOCATION_HAND, 1, {.race = RACE_WYRM});
    // One Wyrm sent means two draws, so a Deck of one card already rules out the smallest trade.
    ASSERT_EQ(board.CanActivate(trap, 1), deck == 2);
    if (deck == 1) continue;
    board.Place(me, LOCATION_HAND, {.race = RACE_WYRM});
    board.Fill(opponent, LOCATION_DECK, 3);  // only the player's Deck counts
    // Two Wyrms are in hand, but sending both would need three draws from a Deck of two, so the
    // limit is 1. The hand ends at 2 - 1 + 2 = 3, and nobody loses by drawing from an empty Deck.
    board.Activate(trap, 1).AtMost(1).Choose(wyrms).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
    EXPECT_FALSE(board.Winner());
  }
}

TEST(DeckSearches, TheBorrowedMonsterIsBanishedAtTheEndOfTheNextTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 25224340);
  board.Place(me, LOCATION_DECK, {.race = RACE_ILLUSION});  // drawn in the next turn
  Card borrowed = board.Place(opponent, LOCATION_GRAVE);
  Card spent = board.Place(me, LOCATION_GRAVE, 25224340);
  // There is a monster to borrow, but the player does not yet control the Illusion monster that is
  // placed below.
  EXPECT_FALSE(board.CanActivate(spent));
  Card other = board.Place(me, LOCATION_GRAVE, 25224340);
  board.Place(me, LOCATION_MZONE, {.race = RACE_ILLUSION, .level = 5});
  board.Place(opponent, LOCATION_GRAVE);
  board.Activate(spent).Choose(borrowed).Resolve();
  // Using the Graveyard effect closes the copy in hand as well as the other copy in the Graveyard,
  // although both still have targets.
  EXPECT_FALSE(board.CanActivate(spell) || board.CanActivate(other));
  board.EndTurn().Resolve();
  EXPECT_TRUE(borrowed.IsLocation(LOCATION_MZONE) && borrowed.IsControler(me));
  board.EndTurn().Resolve();
  EXPECT_TRUE(borrowed.IsLocation(LOCATION_REMOVED));
  // The earlier Illusion has been drawn by now, so this is the one candidate and needs no Choose.
  Card illusion = board.Place(me, LOCATION_DECK, {.race = RACE_ILLUSION});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(illusion.IsLocation(LOCATION_GRAVE));
}

// With the next turn skipped whole, the End Phase of the turn after it is the one.
TEST(DeckSearches, TheBorrowedMonsterOutlastsASkippedNextTurn) {
  Board board;
  Card spent = board.Place(me, LOCATION_GRAVE, 25224340);
  Card borrowed = board.Place(opponent, LOCATION_GRAVE);
  board.Place(me, LOCATION_MZONE, {.race = RACE_ILLUSION, .level = 5});
  board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.Activate(spent).Choose(borrowed).Resolve();
  board.EndTurn().Resolve();
  // Confirms that the opponent's turn really was passed over; otherwise the next check would not
  // tell the two End Phases apart.
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(borrowed.IsLocation(LOCATION_MZONE) && borrowed.IsControler(me));
  board.EndTurn().Resolve();
  EXPECT_TRUE(borrowed.IsLocation(LOCATION_REMOVED));
}

TEST(DeckSearches, ThePyroSearchNeedsACardInTheOpponentsFieldZone) {
  for (Player side : {me, opponent}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 30453613);
    Card city = board.Place(me, LOCATION_DECK,
                            {.alias = CARD_OBSIDIM_ASHENED_CITY, .type = TYPE_SPELL | TYPE_FIELD});
    Card replaced = board.Place(side, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    Card pyro = board.Place(me, LOCATION_DECK,
                            {.attribute = ATTRIBUTE_DARK, .race = RACE_PYRO, .level = 5});
    Card small = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_PYRO});
    // Option 0 puts the card in the player's own Field Zone and ends there. Option 1 uses the
    // opponent's, and only then does the search prompt follow.
    Play play = board.Activate(spell);
    (side == me ? play.Option(0) : play.Option(1).Yes()).Resolve();
    EXPECT_EQ(Duel::GetFieldCard(side, LOCATION_FZONE, 0), city);
    EXPECT_TRUE(replaced.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(pyro.IsLocation(LOCATION_HAND) && board.WasShown(pyro, opponent), side == opponent);
    // The lock that remains weighs both origin and kind: the Dark Pyro in the Deck and a plain
    // monster in hand may be summoned, a plain monster in the Deck may not.
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, small));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_DECK)));
    board.Place(me, LOCATION_DECK,
                {.alias = CARD_OBSIDIM_ASHENED_CITY, .type = TYPE_SPELL | TYPE_FIELD});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 30453613)));
  }
}

}  // namespace
