/*
 * Plays out short duel scenarios and checks where the cards end up, with a fresh Board for each
 * scenario so that no spent effect or lock carries over. A test places cards, starts a Play such
 * as a summon, a destruction or an activation, scripts the expected answers on it and runs it with
 * Resolve. Meanwhile changes the board while a link waits, which separates conditions checked once
 * from those checked again at resolution. The tables with an answered column pair one row that
 * triggers with rows that differ from it in a single respect. Declarations are read through
 * Inspect, before the link resolves.
 */
#include "board.h"

namespace {

constexpr Passcode kSpellcasterReturn = 14462257, kFairyTribute = 15079028, kDeckStacker = 17559367,
                   kServantName = 19093698, kTokenMaker = 19280589, kToken = 19280590;

constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Plain kSpellcaster = {.type = TYPE_MONSTER | TYPE_NORMAL, .race = RACE_SPELLCASTER};
constexpr Plain kSpell = {.type = TYPE_SPELL};

// Reads the top card through a group of one. Its callers put other cards in the Deck first, so a
// comparison with a particular card can fail as well as hold.
Card Top(Player player) { return Duel::GetDecktopGroup(player, 1).GetFirst(); }

TEST(GraveyardNames, TheSpellcasterReturnsASpellOnlyWhenDestroyedFaceUpUnderItsOwner) {
  // The answered flag covers both halves of the outcome: the trigger is taken, and the Spell
  // reaches the hand and is shown to the opponent.
  struct Case {
    const char* what;
    Position position;
    int spellcasters;  // besides itself
    bool destroyed, taken, answered;
  };
  // The first row meets every condition and each later row breaks one. Two other Spellcasters plus
  // the card itself make three in the Graveyard, while "too few" leaves two.
  const Case cases[] = {
      {"destroyed", POS_FACEUP_ATTACK, 2, true, false, true},
      {"too few", POS_FACEUP_ATTACK, 1, true, false, false},
      {"sent", POS_FACEUP_ATTACK, 2, false, false, false},
      {"face-down", POS_FACEDOWN_DEFENSE, 2, true, false, false},
      {"controlled by the opponent", POS_FACEUP_ATTACK, 2, true, true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kSpellcasterReturn, {.position = row.position});
    board.Fill(me, LOCATION_GRAVE, row.spellcasters, kSpellcaster);
    Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
    // The change of control is resolved before the destruction, so the card leaves the opponent's
    // field and still lands in the Graveyard, as the location check below requires of every row.
    if (row.taken)
      board.Do(opponent, [card](const Call&) { Duel::GetControl(card, opponent); }).Resolve();
    // Both branches move the card to the Graveyard; they differ in the reason, which is what the
    // "sent" row isolates.
    Play move = row.destroyed ? board.Destroy(me, card) : board.SendToGrave(me, card);
    if (row.answered) {
      move.Trigger(card).Resolve();
    } else {
      move.Resolve();
    }
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    // One comparison serves all rows: in the unanswered ones the Spell must not have reached the
    // hand.
    EXPECT_EQ(spell.IsLocation(LOCATION_HAND), row.answered);
    if (row.answered) {
      EXPECT_TRUE(board.WasShown(spell, opponent));
    }
  }
}

TEST(GraveyardNames, TheSpellcasterAnswersADestructionByBattle) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSpellcasterReturn);
  // The card attacks into this monster, so 3000 ATK has to exceed its own for the battle to
  // destroy it.
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Fill(me, LOCATION_GRAVE, 2, kSpellcaster);
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  board.Attack(card, stronger).Trigger(card).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(GraveyardNames, TheSpellcasterCountsAgainAndCannotBeRevived) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSpellcasterReturn);
  Group others = board.Fill(me, LOCATION_GRAVE, 2, kSpellcaster);
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  // Banishing one of the two others while the link waits leaves one beside the card itself. The
  // trigger was legal when it was activated, so the Spell staying put shows that the count is
  // taken again at resolution.
  board.Destroy(me, card)
      .Trigger(card)
      .Meanwhile([others] { Duel::Remove(others.GetFirst(), POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // The attempt itself resolves without a scripted answer; the card still lying in the Graveyard
  // shows that the Special Summon was refused.
  board.SummonByEffect(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(GraveyardNames, TheFairySearchesByTributingItselfUnlessSpecialSummoned) {
  for (bool special : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kFairyTribute);
    if (special) {
      board.SummonByEffect(card).Resolve();
    } else {
      board.Summon(card).Resolve();
    }
    // These cards go into the Deck in both rounds, so a refusal after the Special Summon cannot
    // come from an empty search. Three of them must not be offered: a copy of the card, a Fairy
    // given the LIGHT attribute and a Warrior.
    board.Place(me, LOCATION_DECK, kFairyTribute);
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY});
    board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR});
    Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_FAIRY});
    // Asserted rather than expected, because activating a card that cannot be activated would make
    // the steps below meaningless.
    ASSERT_EQ(board.CanActivate(card), !special);
    if (special) continue;
    board.Activate(card).Offering({wanted}).Choose({wanted}).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    // The release reason tells a Tribute apart from other ways of reaching the Graveyard, which
    // the location alone would not.
    EXPECT_TRUE(card.IsReason(REASON_RELEASE));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(wanted, opponent));
    // The name's one effect this turn is spent.
    Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
    // A face-up Fairy leaving its player's field would normally let the card return to the Deck,
    // as the next test shows. Staying in the Graveyard means that the search and the return share
    // one use.
    board.Destroy(me, fairy).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
}

TEST(GraveyardNames, TheFairyReturnsToTheDeckTopOnlyAfterAFaceUpFairyOfItsPlayersField) {
  struct Case {
    const char* what;
    Player owner;
    Location from;
    Race race;
    Position position;
    bool answered;
  };
  // Each unanswered row changes one field of the first: the place it leaves, its position, its
  // Race or its owner.
  const Case cases[] = {
      {"own face-up Fairy", me, LOCATION_MZONE, RACE_FAIRY, POS_FACEUP_ATTACK, true},
      {"from the hand", me, LOCATION_HAND, RACE_FAIRY, POS_FACEUP_ATTACK, false},
      {"face-down", me, LOCATION_MZONE, RACE_FAIRY, POS_FACEDOWN_DEFENSE, false},
      {"not a Fairy", me, LOCATION_MZONE, RACE_WARRIOR, POS_FACEUP_ATTACK, false},
      {"the opponent's", opponent, LOCATION_MZONE, RACE_FAIRY, POS_FACEUP_ATTACK, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kFairyTribute);
    // Two other cards in the Deck keep the top-card check from passing merely because the Deck
    // holds nothing else.
    board.Fill(me, LOCATION_DECK, 2);
    Card fairy = board.Place(row.owner, row.from, {.race = row.race}, {.position = row.position});
    Play move = board.SendToGrave(me, fairy);
    if (row.answered) {
      move.Trigger(card).Resolve();
    } else {
      move.Resolve();
    }
    EXPECT_EQ(Top(me) == card, row.answered);
  }
}

TEST(GraveyardNames, TheFairyIgnoresAMoveThatSendsItToo_AndMayDecline) {
  {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kFairyTribute);
    Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
    // Both cards leave the field in one event, so the card was not yet in the Graveyard when the
    // Fairy was destroyed and has no trigger to answer.
    board.Destroy(me, Group::FromCards({card, fairy})).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kFairyTribute);
  Card first = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  // Declining does not spend the use for the turn: the second destruction, in the same turn, is
  // still answered.
  board.Destroy(me, first).Decline(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  board.Destroy(me, second).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
}

// The return asks only that this card can still go to the Deck: wherever it went while the link
// waited, back in the Graveyard as a new card or elsewhere, it is placed on top.
TEST(GraveyardNames, TheFairyReturnsItselfWhereverItWentWhileItsLinkWaited) {
  // The callback is a plain function pointer, so the lambdas in the table cannot capture; the card
  // is handed to them as an argument.
  struct Case {
    const char* what;
    void (*befalls)(Card);
  };
  const Case cases[] = {
      {"banished and put back",
       [](Card c) {
         Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
         Duel::SendtoGrave(c, REASON_EFFECT | REASON_RETURN);
       }},
      {"banished", [](Card c) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); }},
      {"added to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }},
      {"summoned", [](Card c) { Duel::SpecialSummon(c, me); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kFairyTribute);
    board.Fill(me, LOCATION_DECK, 2);
    Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
    // The trigger is activated from the Graveyard first and the row's move happens afterwards, so
    // the return has to find the card in its new place.
    board.SendToGrave(me, fairy).Trigger(card).Meanwhile([&] { row.befalls(card); }).Resolve();
    EXPECT_EQ(Top(me), card);
  }
}

TEST(GraveyardNames, TheStackerPutsAMonsterOnTopAtTheEndOfTheBattlePhase) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kDeckStacker);
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The filler is all Spells, and one more goes in after the wanted monster, so the monster is not
  // already on top. The check after the battle confirms that starting point.
  board.Fill(me, LOCATION_DECK, 3, {.type = TYPE_SPELL});
  Card wanted = board.Place(me, LOCATION_DECK, {});
  board.Place(me, LOCATION_DECK, kSpell);
  board.Attack(card, stronger).Resolve();
  ASSERT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_NE(Top(me), wanted);
  // Forced marks the trigger as mandatory. It comes when the Battle Phase ends and not at the
  // destruction, so the move to Main Phase 2 is what brings it up.
  board.ToMainPhase2().Forced(card).Choose({wanted}).Resolve();
  EXPECT_EQ(Top(me), wanted);
  EXPECT_TRUE(board.WasShown(wanted));
}

TEST(GraveyardNames, TheStackerDoesNothingWhenDestroyedOtherwise) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kDeckStacker);
  board.Fill(me, LOCATION_DECK, 2);
  // The destruction happens inside the Battle Phase but by an effect, so the missing trigger comes
  // from the manner of destruction and not from the phase.
  board.ToBattlePhase().Resolve();
  board.Destroy(opponent, card).Resolve();
  board.ToMainPhase2().Resolve();  // nothing to choose
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(GraveyardNames, TheServantNameSearchesANamedCardAndThenAllowsOnlyZombies) {
  for (bool declined : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kServantName);
    board.Place(me, LOCATION_DECK, kServantName);  // names it, but bears this passcode
    // A Zombie that does not have the searched name, so Race alone must not make a card eligible.
    board.Place(me, LOCATION_DECK, {.race = RACE_ZOMBIE});
    Card servant = board.Place(me, LOCATION_DECK, CARD_SKULL_SERVANT);
    Card warrior = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
    Card zombie = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE, .level = 7});
    // Declining leaves the card on the field without the lock. The Warrior arriving in that round
    // shows that the restriction comes from the effect and not from the card's presence.
    if (declined) {
      board.Summon(card).Decline(card).Resolve();
    } else {
      board.Summon(card).Trigger(card).Resolve();
      EXPECT_TRUE(servant.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(board.WasShown(servant, opponent));
    }
    board.SummonByEffect(warrior).Resolve();
    EXPECT_EQ(warrior.IsLocation(LOCATION_MZONE), declined);
    board.SummonByEffect(zombie).Resolve();
    EXPECT_TRUE(zombie.IsLocation(LOCATION_MZONE));
  }
}

TEST(GraveyardNames, TheServantNameLocksEvenWhenNothingIsFound_OncePerTurn) {
  {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kServantName);
    Card servant = board.Place(me, LOCATION_DECK, CARD_SKULL_SERVANT);
    Card warrior = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
    // The single target leaves the Deck while the link waits, so the search finds nothing, yet the
    // Warrior is still held back afterwards.
    board.Summon(card)
        .Trigger(card)
        .Meanwhile([servant] { Duel::SendtoGrave(servant, REASON_EFFECT); })
        .Resolve();
    board.SummonByEffect(warrior).Resolve();
    EXPECT_TRUE(warrior.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kServantName);
  Card copy = board.Place(me, LOCATION_HAND, kServantName);
  // Two targets, so that one remains in the Deck when the copy arrives and a second search would
  // have something to find. The count of one in the hand proves it did not happen.
  Group servants = board.Fill(me, LOCATION_DECK, 2, {.code = CARD_SKULL_SERVANT});
  board.Summon(first).Trigger(first).ChooseAny().Resolve();
  board.SummonByEffect(copy).Resolve();  // a Zombie: allowed, and its search is spent
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(servants.Filter([](Card c) { return c.IsLocation(LOCATION_HAND); }).size(), 1u);
}

TEST(GraveyardNames, TheServantNameBearsTheNameInTheGraveyardAndGrantsAZombieSummon) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kServantName);
  EXPECT_FALSE(card.IsCode(CARD_SKULL_SERVANT));
  // This uses the turn's Normal Summon. Afterwards the Level 4 Warrior is refused while the Level
  // 4 Zombie is accepted, so the extra summon depends on Race.
  board.Summon(card).Resolve();
  Card zombie = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE, .level = 4});
  Card warrior = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR, .level = 4});
  EXPECT_FALSE(board.CanSummon(warrior));
  ASSERT_TRUE(board.CanSummon(zombie));
  board.Summon(zombie).Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_MZONE));
  board.Destroy(me, card).Resolve();
  EXPECT_TRUE(card.IsCode(CARD_SKULL_SERVANT));
  // The name in the Graveyard replaces the printed one instead of being added to it.
  EXPECT_FALSE(card.IsCode(kServantName));
}

TEST(GraveyardNames, TheTokenMakerAnswersOnlyALeavingOfTheMonsterZone) {
  for (Location from : {LOCATION_MZONE, LOCATION_HAND}) {
    Board board;
    Card card = board.Place(me, from, kTokenMaker);
    Play move = board.SendToGrave(me, card);
    if (from == LOCATION_MZONE) {
      move.Trigger(card).Resolve();
    } else {
      move.Resolve();
    }
    // The query asks for the code, the Token type and a face-up position together, so an ordinary
    // monster left in the zone would not be counted.
    Group tokens = Duel::GetMatchingGroup(Own(me, LOCATION_MZONE).Where([](Card c) {
      return c.IsCode(kToken) && c.IsType(TYPE_TOKEN) && c.IsFaceup();
    }));
    EXPECT_EQ(tokens.size(), from == LOCATION_MZONE ? 1u : 0u);
  }
}

// Both its effects declare their Tokens and summons as of no player, here used by the second
// player.
void ExpectTokensOfNoPlayer(int count) {
  for (Category category : {CATEGORY_TOKEN, CATEGORY_SPECIAL_SUMMON}) {
    std::optional<OperationInfo> info = Duel::GetOperationInfo(1, category);
    // The assertion guards the dereferences below. In GoogleTest it leaves this helper only, and
    // the calling test goes on.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->count, count);
    EXPECT_EQ(info->player, PLAYER_0);
  }
}

TEST(GraveyardNames, TheTokenMakerDeclaresItsTokensOfNoPlayer) {
  Board board;
  Card card = board.Place(opponent, LOCATION_MZONE, kTokenMaker);
  board.SendToGrave(opponent, card)
      .Trigger(card)
      .Inspect([] { ExpectTokensOfNoPlayer(1); })
      .Resolve();
  Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
  // The turn passes to the card's player before the second effect is activated from the Graveyard.
  // The first effect made one Token and this one makes two, which gives the three counted below.
  board.EndTurn().Resolve();
  board.Activate(card).Choose({spell}).Inspect([] { ExpectTokensOfNoPlayer(2); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 3);
}

TEST(GraveyardNames, TheTokenMakerMakesItsFirstTokenOncePerTurnForTheName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kTokenMaker);
  Card second = board.Place(me, LOCATION_MZONE, kTokenMaker);
  board.Destroy(me, first).Trigger(first).Resolve();
  // The second copy also leaves the Monster Zone, so its silence comes from the use already spent
  // by the first, and the total stays at one Token.
  board.Destroy(me, second).Resolve();  // not offered again
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); })),
            1);
}

TEST(GraveyardNames, TheTokenMakerBanishesItselfAndASpellForTwoMoreThenAllowsOnlyTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kTokenMaker);
  // A second Spell makes the payment a real choice and shows that just the chosen one is banished.
  Card kept = board.Place(me, LOCATION_HAND, kSpell);
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(card));  // no token yet
  Card token = board.Place(me, LOCATION_MZONE, kToken);
  ASSERT_TRUE(board.CanActivate(card));
  board.Activate(card).Choose({spell}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  // The Token placed by hand plus the two made by the effect give three.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
  Card revived = board.Place(me, LOCATION_GRAVE, {});
  Card held = board.Place(me, LOCATION_HAND, {});
  // After the effect a monster in the Graveyard cannot be Special Summoned, while one in the hand
  // still can.
  board.SummonByEffect(revived).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
  board.SummonByEffect(held).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
  (void)token;
}

TEST(GraveyardNames, TheTokenMakerNeedsASpellAndLocksWhenTheSummonFails) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kTokenMaker);
  board.Place(me, LOCATION_MZONE, kToken);
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(card));
  board.Place(me, LOCATION_HAND, kSpell);
  Card revived = board.Place(me, LOCATION_GRAVE, {});
  // The effect applied while the link waits stops the summon, so the zone count stays at the one
  // Token placed above. The lock on the Graveyard must apply all the same.
  board.Activate(card).Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  board.SummonByEffect(revived).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
}

}  // namespace

// The searches declare 1 card from the Deck for no player, whoever uses the card: here its user is
// the opponent.
TEST(GraveyardNames, TheSearchesAreDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Fairy");
    // With the opponent as the user, a declaration made for the user would differ from PLAYER_0
    // and fail the check.
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, kFairyTribute);
    board.Summon(card).Resolve();
    board.Place(opponent, LOCATION_DECK, {.race = RACE_FAIRY});
    board.Activate(card)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Servant name");
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, kServantName);
    board.Place(opponent, LOCATION_DECK, CARD_SKULL_SERVANT);
    board.Summon(card)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}
