/*
 * Exercises five cards that Tribute a monster as a cost to summon another from the player's hand,
 * Deck or Graveyard. Three of them, listed in kNamed, go by fixed codes; kBeastCall and
 * kInsectCall go by race and level and have tests of their own. A play is built by Activate(), may
 * be disturbed before it resolves through Meanwhile(), and runs on Resolve(). WasShown() tells two
 * failures apart: a search that finds nothing reveals cards, one that never takes place reveals
 * none.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT, .deck = 12};
constexpr Passcode kMagicianCall = 504700113, kFireCall = 504700130, kFaceupCall = 504700149,
                   kBeastCall = 504700115, kInsectCall = 504700171;
constexpr Passcode kFireTribute = 423705;

struct Named {
  Passcode card, tributed, summoned;
};
const Named kNamed[] = {{kMagicianCall, CARD_DARK_MAGICIAN, 40737112},
                        {kFireCall, kFireTribute, 57046845},
                        {kFaceupCall, CARD_DARK_MAGICIAN, 50725996}};

TEST(GoatTributeSummons, EachTributesItsMonsterAndSummonsTheOtherOrShowsHandAndDeck) {
  for (const Named& row : kNamed) {
    for (Location from : {LOCATION_HAND, LOCATION_DECK, LOCATION_GRAVE, LOCATION_REMOVED}) {
      SCOPED_TRACE(testing::Message() << row.card << " " << from);
      Board board(kGoat);
      Card spell = board.Place(me, LOCATION_HAND, row.card);
      Card tributed = board.Place(me, LOCATION_MZONE, row.tributed);
      Card wanted = board.Place(me, from, row.summoned);
      Card held = board.Place(me, LOCATION_HAND), in_deck = board.Place(me, LOCATION_DECK);
      Card buried = board.Place(me, LOCATION_GRAVE);
      board.Activate(spell).Resolve();
      // Hand and Deck are searched by all three, the Graveyard by all but kFireCall, and banished
      // cards by none. So with kFireCall and the wanted monster in the Graveyard nothing is
      // summoned, and the hand and Deck are shown to the opponent.
      bool searched = from != LOCATION_REMOVED && (from != LOCATION_GRAVE || row.card != kFireCall);
      EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE) && tributed.IsReason(REASON_RELEASE));
      EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), searched);
      EXPECT_EQ(board.WasShown(held, opponent) && board.WasShown(in_deck, opponent), !searched);
      // The Graveyard is left out of the showing even for the cards that search it.
      EXPECT_FALSE(board.WasShown(buried));
    }
  }
}

TEST(GoatTributeSummons, TheGuardedGraveyardIsPassedOver) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kMagicianCall);
  board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  Card wanted = board.Place(me, LOCATION_GRAVE, 40737112);
  // kMagicianCall would otherwise find this monster in the Graveyard; under the effect it counts
  // as not found, so the failed search shows the Deck.
  board.Affect(wanted, EFFECT_NECRO_VALLEY);
  Card in_deck = board.Place(me, LOCATION_DECK);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(in_deck, opponent));
  EXPECT_FALSE(board.WasShown(wanted));
}

TEST(GoatTributeSummons, TheTributeMustFreeAZoneWhenNoneIsFree) {
  struct Case {
    Player controller;
    Location zone;
    int fillers;
    bool offered;
  };
  // What counts is a free Main Monster Zone on the player's own side. The first row has 1 + 4 = 5
  // monsters there and the Tribute opens one. With five fillers, a Tribute from the Extra Monster
  // Zone or from the opponent's field opens none; with four, one is free already.
  const Case cases[] = {
      {me, LOCATION_MZONE, 4, true},
      {me, LOCATION_EMZONE, 5, false},
      {me, LOCATION_EMZONE, 4, true},
      {opponent, LOCATION_MZONE, 5, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.zone << " " << row.fillers);
    Board board(kGoat);
    Card magician = board.Place(row.controller, row.zone, CARD_DARK_MAGICIAN);
    if (row.controller == opponent) {
      // Without this the opponent's monster could not be Tributed at all, and the refusal would
      // say nothing about zones.
      board.Affect(magician, EFFECT_EXTRA_RELEASE_NONSUM, 1);
    }
    board.Fill(me, LOCATION_MZONE, row.fillers);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kMagicianCall)), row.offered);
  }
  // With room, the opponent's monster that may be Tributed is taken.
  Board board(kGoat);
  Card theirs = board.Place(opponent, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  board.Affect(theirs, EFFECT_EXTRA_RELEASE_NONSUM, 1);
  Card wanted = board.Place(me, LOCATION_DECK, 40737112);
  board.Activate(board.Place(me, LOCATION_HAND, kMagicianCall)).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && wanted.IsLocation(LOCATION_MZONE));
}

TEST(GoatTributeSummons, AFacedownMonsterIsTributedOnlyWhereItsOwnAndTheCardAllowsIt) {
  struct Case {
    Passcode card, tributed;
    bool offered;
  };
  // Face-down, the monster still serves the first two cards; only kFaceupCall refuses it.
  for (auto [card, tributed, offered] :
       {Case{kMagicianCall, CARD_DARK_MAGICIAN, true}, Case{kFireCall, kFireTribute, true},
        Case{kFaceupCall, CARD_DARK_MAGICIAN, false}}) {
    Board board(kGoat);
    board.Place(me, LOCATION_MZONE, tributed, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, card)), offered) << card;
  }
}

TEST(GoatTributeSummons, TwoIgnoreTheSummoningConditionsAndCompleteTheProcedure) {
  for (const Named& row : kNamed) {
    SCOPED_TRACE(row.card);
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, row.card);
    board.Place(me, LOCATION_MZONE, row.tributed);
    Card wanted = board.Place(me, LOCATION_DECK, row.summoned);
    // A condition that is always false forbids the Special Summon to whatever respects it.
    // kMagicianCall does, and leaves the monster in the Deck; the other two summon it anyway and
    // also mark it as properly summoned.
    board.Affect(wanted, EFFECT_SPSUMMON_CONDITION, aux::FALSE);
    board.Activate(spell).Resolve();
    bool ignores = row.card != kMagicianCall;
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), ignores);
    EXPECT_EQ(wanted.IsStatus(STATUS_PROC_COMPLETE), ignores);
  }
  // In the loop kMagicianCall never got its monster out, so the missing status proved little. Here
  // nothing forbids the summon, and the status must still be absent.
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kMagicianCall);
  board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  Card wanted = board.Place(me, LOCATION_DECK, 40737112);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && !wanted.IsStatus(STATUS_PROC_COMPLETE));
}

TEST(GoatTributeSummons, WithoutRoomAtResolutionNothingIsShownAndTheTributeStaysPaid) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kFireCall);
  Card tributed = board.Place(me, LOCATION_MZONE, kFireTribute);
  Group fillers = board.Fill(me, LOCATION_MZONE, 4);
  Card wanted = board.Place(me, LOCATION_DECK, 57046845);
  Card last = board.Place(opponent, LOCATION_HAND);
  // Paying the Tribute takes the field from five monsters to four. Before the card resolves, the
  // opponent's card is summoned to that same side and fills the last zone again.
  board.Activate(spell)
      .Meanwhile([&] { Duel::SpecialSummon(last, opponent, {.to = me}); })
      .Resolve();
  EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  // The wanted monster lies in the Deck, so showing the Deck for a failed search would have shown
  // it as well; with no zone free the search must not start.
  EXPECT_FALSE(board.WasShown(wanted));
}

Plain Member(int level) { return {.setcodes = {Archetype{0x2b}}, .level = level}; }

// Played by the opponent in their turn, so that its player is not player 0.
TEST(GoatTributeSummons, EachDeclaresOneMonsterOfItsPlayersPlaces) {
  constexpr Location kHandDeck = LOCATION_HAND | LOCATION_DECK;
  struct Case {
    Passcode card;
    Plain tributed;
    Location places;
  };
  // The places are the ones each card searches: kFireCall leaves out the Graveyard, and
  // kInsectCall looks in the Deck alone.
  const Case cases[] = {
      {kMagicianCall, {.alias = CARD_DARK_MAGICIAN}, kHandDeck | LOCATION_GRAVE},
      {kFireCall, {.alias = kFireTribute}, kHandDeck},
      {kFaceupCall, {.alias = CARD_DARK_MAGICIAN}, kHandDeck | LOCATION_GRAVE},
      {kBeastCall, Member(4), kHandDeck},
      {kInsectCall, {.level = 3}, LOCATION_DECK},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.card);
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12});
    Card card =
        board.Place(opponent, row.card == kBeastCall ? LOCATION_SZONE : LOCATION_HAND, row.card);
    board.Place(opponent, LOCATION_MZONE, row.tributed);
    board.Activate(card)
        .Inspect([&] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, opponent, row.places); })
        .Resolve();
  }
}

TEST(GoatTributeSummons, TheBeastCallReachesThreeLevelsAboveItsTribute) {
  struct Case {
    Plain monster;
    bool summoned;
  };
  // The Tribute's level is 4, so 4 + 3 = 7 is the highest that can come, and 8 fails by one. A
  // lower level, such as 3, is accepted too. The Beast-Warrior has a fitting level and fails on
  // its race.
  const Case cases[] = {
      {{.race = RACE_BEAST, .level = 7}, true},
      {{.race = RACE_WINGEDBEAST, .level = 3}, true},
      {{.race = RACE_INSECT, .level = 7}, true},
      {{.race = RACE_BEAST, .level = 8}, false},
      {{.race = RACE_BEASTWARRIOR, .level = 4}, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.monster.level << " " << row.summoned);
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kBeastCall);
    Card tributed = board.Place(me, LOCATION_MZONE, Member(4));
    Card monster = board.Place(me, LOCATION_HAND, row.monster);
    Card in_deck = board.Place(me, LOCATION_DECK);
    board.Activate(trap).Resolve();
    EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(monster.IsLocation(LOCATION_MZONE) && monster.IsControler(me), row.summoned);
    EXPECT_EQ(board.WasShown(in_deck, opponent), !row.summoned);
    EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
  }
}

TEST(GoatTributeSummons, TheBeastCallTributesOnlyAFaceupMemberWithALevel) {
  // Each row lacks one demand: the first is face-down, the second has no archetype, and the third
  // is a Link Monster, whose given level of 1 does not count.
  for (auto [plain, position] :
       {std::pair(Member(4), POS_FACEDOWN_DEFENSE), std::pair(Plain{.level = 4}, POS_FACEUP_ATTACK),
        std::pair(
            Plain{.type = TYPE_MONSTER | TYPE_LINK, .setcodes = {Archetype{0x2b}}, .level = 1},
            POS_FACEUP_ATTACK)}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kBeastCall);
    board.Place(me, LOCATION_MZONE, plain, {.position = position});
    EXPECT_FALSE(board.CanActivate(trap));
  }
}

TEST(GoatTributeSummons, TheBeastFallsWithTheCardButNotTheOtherWayRound) {
  for (bool card_first : {true, false}) {
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kBeastCall);
    board.Place(me, LOCATION_MZONE, Member(4));
    Card beast = board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 5});
    board.Activate(trap).Resolve();
    ASSERT_TRUE(beast.IsLocation(LOCATION_MZONE));
    // Placed by hand and not summoned by the Trap, this one must outlive it in either order.
    Card other = board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
    if (card_first) {
      board.Destroy(opponent, trap).Resolve();
      EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE) && beast.IsReason(REASON_DESTROY));
    } else {
      // With its own monster gone first, the Trap is destroyed in a play of its own and takes
      // nothing else along.
      board.Destroy(opponent, beast).Resolve();
      board.Destroy(opponent, trap).Resolve();
    }
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  }
}

TEST(GoatTributeSummons, TheBeastCallLeftBeforeResolvingSummonsNothing) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kBeastCall);
  Card tributed = board.Place(me, LOCATION_MZONE, Member(4));
  Card beast = board.Place(me, LOCATION_DECK, {.race = RACE_BEAST});
  // The Tribute is already paid when the Trap is destroyed. The Trap has to be on the field to
  // take effect, so there is neither a summon nor a showing of the Deck.
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.WasShown(beast));
}

TEST(GoatTributeSummons, TheInsectCallTakesExactlyOneLevelMore) {
  struct Case {
    int level;
    Position position;
    bool summoned;
  };
  // The Tribute has level 3, so 3 + 1 = 4 is the only level accepted; 3 and 5 miss on either side.
  // The position is the player's choice, face-down Defense included.
  for (auto [level, position, summoned] :
       {Case{4, POS_FACEUP_ATTACK, true}, Case{4, POS_FACEDOWN_DEFENSE, true},
        Case{3, POS_FACEUP_ATTACK, false}, Case{5, POS_FACEUP_ATTACK, false}}) {
    SCOPED_TRACE(testing::Message() << level << " " << position);
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, kInsectCall);
    Card tributed = board.Place(me, LOCATION_MZONE, {.level = 3});
    Card insect = board.Place(me, LOCATION_DECK, {.race = RACE_INSECT, .level = level});
    // Right race and level but in the hand, which this card does not search; it is not shown when
    // the search fails either.
    Card level4 = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .level = 4});
    Card other = board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 4});
    Play play = board.Activate(spell);
    // InPosition() changes play itself, so its result can be dropped. It is left out when no
    // monster comes, as there is then no position to choose.
    if (summoned) (void)play.InPosition(position);
    play.Resolve();
    EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(insect.IsLocation(LOCATION_MZONE), summoned);
    EXPECT_TRUE(!summoned || insect.IsPosition(position));
    EXPECT_EQ(board.WasShown(other, opponent), !summoned);
    EXPECT_FALSE(board.WasShown(level4));
  }
}

TEST(GoatTributeSummons, TheInsectCallTributesOnlyAMonsterWithALevel) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kInsectCall);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_LINK, .level = 1});
  // The Link Monster is given a level of 1 here and is still no Tribute; the face-down monster of
  // level 3 placed next makes the card playable.
  EXPECT_FALSE(board.CanActivate(spell));
  Card facedown = board.Place(me, LOCATION_MZONE, {.level = 3}, {.position = POS_FACEDOWN_DEFENSE});
  Card insect = board.Place(me, LOCATION_DECK, {.race = RACE_INSECT, .level = 4});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(facedown.IsLocation(LOCATION_GRAVE) && insect.IsLocation(LOCATION_MZONE));
}

// The opponent's monster that may be Tributed counts only face-up.
TEST(GoatTributeSummons, TheInsectCallTributesAnOpponentsMonsterOnlyFaceup) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, kInsectCall);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 3}, {.position = position});
    board.Affect(theirs, EFFECT_EXTRA_RELEASE_NONSUM, 1);
    EXPECT_EQ(board.CanActivate(spell), position == POS_FACEUP_ATTACK);
  }
}

}  // namespace
