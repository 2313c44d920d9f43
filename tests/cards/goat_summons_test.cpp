/*
 * Plays cards that Special Summon from the Deck, some from the hand too, in Goat mode. Ready lays
 * out what a card's activation asks for, and the tests then take away or change one condition at a
 * time. A search that finds nothing must show its places to the opponent, while a play stopped for
 * another reason, such as a zone taken in the meantime, must show nothing. kReplacement leaves a
 * watcher that answers a later loss, and kDisguise turns Spells or Traps into monsters for the
 * length of a Battle Phase.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT, .deck = 12};
constexpr BoardOptions kTheirTurn = {.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12};
// Without the plain Spells at the bottom of the Deck, which could be disguised.
constexpr BoardOptions kTheirBattle = {.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 0};
constexpr Passcode kLoss = 504700010, kMagician = 504700020, kHero = 504700031, kCopies = 504700104,
                   kDisguise = 504700140, kReplacement = 504700147, kHarpie = 504700157;
constexpr Location kHandAndDeck = LOCATION_HAND | LOCATION_DECK;
const Plain kHeroMember = {.setcodes = {SET_ELEMENTAL_HERO}, .level = 4};

// 99 is more than a Deck here holds, so this is the whole Deck in order, and comparing two results
// compares that order as well.
std::vector<Card> DeckOf(Player player) { return Duel::GetDecktopGroup(player, 99).cards(); }

// Lays out what the card's activation asks for, and gives back the card, ready to activate.
Card Ready(Board& board, Passcode card, Player player = me) {
  switch (card) {
    // The card asks for the loss of a monster of Level 8 or more in the same turn, so one is
    // placed and destroyed by the other player while the trap already lies on the field. Unlike
    // the other cards, which come back in the hand, this one is returned in the Spell & Trap Zone.
    case kLoss: {
      Card trap = board.Place(player, LOCATION_SZONE, card);
      board.Destroy(player.Opponent(), board.Place(player, LOCATION_MZONE, {.level = 8})).Resolve();
      return trap;
    }
    case kMagician:
      board.Place(player, LOCATION_MZONE, CARD_DARK_MAGICIAN_GIRL);
      break;
    case kHarpie:
      board.Place(player, LOCATION_MZONE, CARD_HARPIE_LADY);
      break;
    case kCopies:
      // 500 attack is still small enough for this card; 600 is refused in a test below.
      board.Place(player, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 500});
      break;
  }
  return board.Place(player, LOCATION_HAND, card);
}

TEST(GoatSummons, EachSummonsItsMonsterFromTheHandOrDeckOrShowsBoth) {
  struct Case {
    Passcode card;
    Plain wanted;
  };
  const Case cases[] = {
      {kLoss, {.alias = 85605684, .level = 8}},
      {kMagician, {.alias = CARD_DARK_MAGICIAN, .level = 7}},
      {kHarpie, {.alias = CARD_HARPIE_LADY}},
      {kHarpie, {.alias = CARD_HARPIE_LADY_SISTERS}},
  };
  for (const Case& row : cases) {
    // LOCATION_REMOVED stands for a search without a match, as the wanted card then lies outside
    // both places.
    for (Location from : {LOCATION_HAND, LOCATION_DECK, LOCATION_REMOVED}) {
      SCOPED_TRACE(testing::Message() << row.card << " " << from);
      Board board(kGoat);
      Card card = Ready(board, row.card);
      Card wanted = board.Place(me, from, row.wanted);
      // One card that does not match in each place: a failed search must show the hand and the
      // Deck, not just one of them.
      Card held = board.Place(me, LOCATION_HAND), in_deck = board.Place(me, LOCATION_DECK);
      std::vector<Card> before = DeckOf(me);
      board.Activate(card).Resolve();
      bool found = from != LOCATION_REMOVED;
      EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE) && wanted.IsFaceup(), found);
      EXPECT_EQ(board.WasShown(held, opponent) && board.WasShown(in_deck, opponent), !found);
      EXPECT_TRUE(found || !board.WasShown(wanted));
      // A failed search shows the Deck without shuffling it, so the order must be the same as
      // before.
      EXPECT_TRUE(found || DeckOf(me) == before);
    }
  }
}

TEST(GoatSummons, SomeIgnoreTheSummoningConditionsAndOnlyOneCompletesTheProcedure) {
  struct Case {
    Passcode card;
    Plain wanted;
    bool summoned, completed;
  };
  const Case cases[] = {
      {kLoss, {.alias = 85605684}, true, false},
      {kMagician, {.alias = CARD_DARK_MAGICIAN}, false, false},
      {kHarpie, {.alias = CARD_HARPIE_LADY_SISTERS}, true, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.card);
    Board board(kGoat);
    Card card = Ready(board, row.card);
    Card wanted = board.Place(me, LOCATION_DECK, row.wanted);
    // Refuses each Special Summon that respects the monster's own conditions. kLoss and kHarpie
    // summon it regardless. kMagician does not, so the card counts as not found and is shown along
    // with the Deck it still lies in.
    board.Affect(wanted, EFFECT_SPSUMMON_CONDITION, aux::FALSE);
    board.Activate(card).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), row.summoned);
    // The status marks a monster as properly summoned. The summon by kHarpie grants it, while the
    // one by kLoss puts the monster on the field without it.
    EXPECT_EQ(wanted.IsStatus(STATUS_PROC_COMPLETE), row.completed);
    EXPECT_EQ(board.WasShown(wanted, opponent), !row.summoned);
  }
}

// Played by the opponent in their turn, so that its player is not player 0.
TEST(GoatSummons, EachDeclaresOneMonsterOfItsPlayersPlaces) {
  for (auto [code, places] :
       {std::pair{kLoss, kHandAndDeck}, std::pair{kMagician, kHandAndDeck},
        std::pair{kHarpie, kHandAndDeck}, std::pair{kCopies, LOCATION_DECK}}) {
    SCOPED_TRACE(code);
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12});
    Play play = board.Activate(Ready(board, code, opponent));
    // This card takes a target, which must be chosen before the declaration can be inspected. The
    // call acts on play itself, so its result can be dropped.
    if (code == kCopies) (void)play.ChooseAny(1);
    play.Inspect([places] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, opponent, places); })
        .Resolve();
  }
}

TEST(GoatSummons, WithoutRoomTheyCannotBeActivatedAndShowNothingWhenItIsTaken) {
  for (Passcode code : {kLoss, kMagician, kHarpie, kCopies}) {
    SCOPED_TRACE(code);
    Board board(kGoat);
    Card card = Ready(board, code);
    Card in_deck = board.Place(me, LOCATION_DECK);
    // Ready leaves one monster on the field for most of these cards but none for kLoss, whose
    // monster was destroyed. Working out the number of fillers fills all five zones in either
    // case: 4 or 5 are added.
    Group fillers =
        board.Fill(me, LOCATION_MZONE, 5 - Duel::GetFieldGroupCount(me, LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(card));
    Card taker = fillers.GetFirst();
    Duel::SendtoGrave(taker, REASON_RULE);
    Card last = board.Place(me, LOCATION_HAND);
    // The zone just freed allows the activation, and the opponent then summons a monster into it
    // before the card resolves. What fails is the room and not the search, so the Deck must stay
    // hidden.
    board.Activate(card)
        .Meanwhile([&] { Duel::SpecialSummon(last, opponent, {.to = me}); })
        .Resolve();
    EXPECT_FALSE(board.WasShown(in_deck));
  }
}

TEST(GoatSummons, TheLossIsCountedForItsControllerInItsTurnWhateverTheCause) {
  struct Case {
    Player controller;
    int level;
    Location from;
    bool tribute, offered;
  };
  // A tribute counts as much as a card sent by an effect, and Level 9 as much as Level 8. Level 7,
  // a loss from the hand and a monster that the opponent controlled do not count for my copy.
  const Case cases[] = {
      {me, 8, LOCATION_MZONE, true, true},   {me, 9, LOCATION_MZONE, false, true},
      {me, 7, LOCATION_MZONE, false, false}, {opponent, 8, LOCATION_MZONE, false, false},
      {me, 8, LOCATION_HAND, false, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.level << " " << row.from << row.tribute);
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kLoss);
    Card theirs = board.Place(opponent, LOCATION_SZONE, kLoss);
    Card lost = board.Place(row.controller, row.from, {.level = row.level});
    board
        .Do(me,
            [lost, tribute = row.tribute](const Call&) {
              if (tribute) {
                Duel::Release(lost, REASON_COST);
              } else {
                Duel::SendtoGrave(lost, REASON_EFFECT);
              }
            })
        .Resolve();
    EXPECT_EQ(board.CanActivate(trap), row.offered);
    // The opponent's copy goes by the opponent's own losses, and does so even though the turn is
    // mine.
    EXPECT_EQ(board.CanActivate(theirs), row.controller == opponent && row.from == LOCATION_MZONE);
  }
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kLoss);
  // The loss is remembered for its own turn only. Ending that turn must take the activation away,
  // though the trap has not been used.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, {.level = 8})).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(GoatSummons, TheHarpieCallNeedsAFaceupHarpieLadyOnEitherField) {
  struct Case {
    Player owner;
    Position position;
    bool offered;
  };
  // A face-up Harpie Lady is enough even on the opponent's side, while a face-down one does not
  // count even on mine.
  for (auto [owner, position, offered] :
       {Case{opponent, POS_FACEUP_ATTACK, true}, Case{me, POS_FACEDOWN_DEFENSE, false}}) {
    Board board(kGoat);
    board.Place(owner, LOCATION_MZONE, CARD_HARPIE_LADY, {.position = position});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kHarpie)), offered);
  }
  Board board(kGoat);
  // The Sisters can be summoned by this card, but they do not pass as the Harpie Lady it asks for.
  board.Place(me, LOCATION_MZONE, CARD_HARPIE_LADY_SISTERS);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kHarpie)));
}

TEST(GoatSummons, TheMagicianCallNeedsYourOwnFaceupMagicianGirl) {
  Board board(kGoat);
  // Each of the two fails one condition: the first is face-up but not mine, the second is mine but
  // face-down.
  board.Place(opponent, LOCATION_MZONE, CARD_DARK_MAGICIAN_GIRL);
  board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN_GIRL, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kMagician)));
}

TEST(GoatSummons, TheHeroAnswersYourOwnMonsterDestroyedByBattle) {
  for (bool mine_lost : {true, false}) {
    for (bool present : {true, false}) {
      SCOPED_TRACE(testing::Message() << mine_lost << present);
      Board board(kTheirTurn);
      Card trap = board.Place(me, LOCATION_SZONE, kHero);
      // The attacker has 2000, so my monster is lost with 500 and wins with 3000. In the second
      // case the monster destroyed by battle is the opponent's, and the trap must not be offered.
      Card mine = board.Place(me, LOCATION_MZONE, {.attack = mine_lost ? 500 : 3000});
      Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
      Card hero = board.Place(me, present ? LOCATION_DECK : LOCATION_REMOVED, kHeroMember);
      // Of the right setcode but one Level too high. With the Level 4 hero banished, nothing in
      // the Deck matches, and the hand has to be shown.
      board.Place(me, LOCATION_DECK, {.setcodes = {SET_ELEMENTAL_HERO}, .level = 5});
      Card held = board.Place(me, LOCATION_HAND);
      if (mine_lost) {
        board.Attack(attacker, mine).By(me).Respond(trap).Resolve();
        EXPECT_EQ(hero.IsLocation(LOCATION_MZONE), present);
        EXPECT_EQ(board.WasShown(held, opponent), !present);
      } else {
        board.Attack(attacker, mine).NeverOffering(trap).Resolve();
      }
    }
  }
}

TEST(GoatSummons, TheCopiesComeAsManyAsThereIsRoomFor) {
  struct Case {
    int free_zones;
    bool spirit;
    int summoned;
  };
  // The target and 4 - free_zones fillers leave exactly free_zones of the five zones open. Three
  // copies wait in the Deck, yet two is the limit even with four zones open. CARD_BLUEEYES_SPIRIT
  // forbids summoning more than one monster at a time and brings it down to one.
  for (auto [free_zones, spirit, summoned] :
       {Case{1, false, 1}, Case{2, false, 2}, Case{4, false, 2}, Case{4, true, 1}}) {
    SCOPED_TRACE(testing::Message() << free_zones << spirit);
    Board board(kGoat);
    Plain machine = {.race = RACE_MACHINE, .attack = 500};
    Card target = board.Place(me, LOCATION_MZONE, machine);
    board.Fill(me, LOCATION_MZONE, 4 - free_zones);
    if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Group copies = board.Fill(me, LOCATION_DECK, 3, {.code = target.GetCode()});
    // A copy in the hand must not widen the choice, since this card summons from the Deck alone.
    board.Place(me, LOCATION_HAND, {.code = target.GetCode()});
    Play play = board.Activate(board.Place(me, LOCATION_HAND, kCopies)).Choose({target});
    play.AtMost(summoned).ChooseAny(summoned).Resolve();
    EXPECT_EQ(copies.Filter([](Card c) { return c.IsLocation(LOCATION_MZONE); }).size(), summoned);
  }
}

TEST(GoatSummons, TheCopiesNeedAFaceupSmallMachineAndShowTheDeckWithoutOne) {
  // My face-up monster fails by its attack of 600 in the first run and by not being a Machine in
  // the second. The two Machines with 0 attack would be small enough, but one is the opponent's
  // and the other is face-down.
  for (Plain machine : {Plain{.race = RACE_MACHINE, .attack = 600}, Plain{.attack = 500}}) {
    Board board(kGoat);
    board.Place(me, LOCATION_MZONE, machine);
    board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 0});
    board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 0},
                {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCopies)));
  }
  Board board(kGoat);
  Card target = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 500});
  // Has the target's race and attack but another code, so it is no copy and the search fails. The
  // real copy, held in the hand, is neither taken nor shown, because the Deck is the only place
  // searched.
  Card other = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .attack = 500});
  Card held = board.Place(me, LOCATION_HAND, {.code = target.GetCode()});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(board.Place(me, LOCATION_HAND, kCopies)).Respond(watcher).Resolve();
  EXPECT_TRUE(board.WasShown(other, opponent));
  EXPECT_FALSE(board.WasShown(held));
  // The 100 points come from the target watcher, so the card did take its Machine as a target.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(GoatSummons, TheCopiesEndWhenTheTargetIsFacedownAndShowNothing) {
  Board board(kGoat);
  Card target = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 500});
  Card copy = board.Place(me, LOCATION_DECK, {.code = target.GetCode()});
  Card other = board.Place(me, LOCATION_DECK);
  // A copy is waiting in the Deck, but the target turned face-down ends the effect before any
  // search. Nothing is summoned, and as no search has failed, nothing is shown either.
  board.Activate(board.Place(me, LOCATION_HAND, kCopies))
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.WasShown(other));
}

TEST(GoatSummons, TheReplacementAnswersTheFirstMonsterYouLoseFromTheField) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kReplacement);
  // 1500 attack is accepted and the 1600 of the next card is not, so this is the one monster that
  // can come.
  Card small = board.Place(me, LOCATION_DECK, {.attack = 1500});
  board.Place(me, LOCATION_DECK, {.attack = 1600});
  board.Activate(spell).Resolve();
  // A card lost from the hand and, after it, a monster lost by the opponent are not what the spell
  // waits for. Both must pass without an offer and without using it up.
  board
      .Do(me,
          [&](const Call&) { Duel::SendtoGrave(board.Place(me, LOCATION_HAND), REASON_EFFECT); })
      .NeverOffering(spell)
      .Resolve();
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).NeverOffering(spell).Resolve();
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).By(me).Yes().Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasHinted(HINT_CARD, kReplacement));
  // The spell has already answered once, so this loss brings no second offer, and the first
  // replacement stays alone on my side.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(GoatSummons, TheReplacementDeclinedEndsAndFoundNothingShowsTheDeck) {
  // Saying no ends the effect before the search, so the Deck stays hidden. Saying yes searches a
  // Deck whose one placed monster is too strong at 1600, and the failure shows it.
  for (bool yes : {false, true}) {
    Board board(kGoat);
    Card spell = board.Place(me, LOCATION_HAND, kReplacement);
    Card big = board.Place(me, LOCATION_DECK, {.attack = 1600});
    board.Activate(spell).Resolve();
    Card lost = board.Place(me, LOCATION_MZONE);
    Play play = board.Destroy(opponent, lost).By(me);
    (void)(yes ? play.Yes() : play.No());
    play.Resolve();
    EXPECT_EQ(board.WasShown(big, opponent), yes);
    // Either answer uses the watcher up, so this later loss is resolved with no answer prepared.
    board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).Resolve();
  }
}

// Each copy answers only its own watcher, and the turn's End Phase ends both.
TEST(GoatSummons, EachReplacementAnswersOnlyItsOwnWatcherAndOnlyThisTurn) {
  Board board(kGoat);
  Card first = board.Place(me, LOCATION_HAND, kReplacement);
  Card second = board.Place(me, LOCATION_HAND, kReplacement);
  board.Fill(me, LOCATION_DECK, 2, {.attack = 1000});
  board.Activate(first).Resolve();
  board.Activate(second).Resolve();
  // A single loss is met by both copies, with the first made to go first. Each asks and summons
  // for itself, so the two monsters of 1000 attack both arrive.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE))
      .Forced(first)
      .By(me)
      .Yes()
      .ChooseAny()
      .Yes()
      .ChooseAny()
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  Board later(kGoat);
  later.Activate(later.Place(me, LOCATION_HAND, kReplacement)).Resolve();
  later.EndTurn().Resolve();
  // Placed and lost after the turn has changed, when the watcher is gone; the play is given no
  // answer because no question may come.
  Card lost = later.Place(me, LOCATION_MZONE);
  later.Destroy(opponent, lost).Resolve();
}

// Puts Traps that kDisguise can summon into my Deck. With two of them and no other candidate there
// is nothing to choose, so the tests that use just these resolve the card without a Choose.
Group Disguisable(Board& board, int count) {
  return board.Fill(me, LOCATION_DECK, count, {.type = TYPE_TRAP});
}

TEST(GoatSummons, TheDisguiseSummonsTwoSpellsOrTrapsAndShufflesThemWithAMonster) {
  Board board(kTheirBattle);
  Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
  Card hidden = board.Place(me, LOCATION_MZONE);
  Group cards = Disguisable(board, 2);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_DECK);
  board.ToBattlePhase().Resolve();
  board.Activate(trap).Choose(cards).Resolve();
  EXPECT_TRUE(hidden.IsPosition(POS_FACEDOWN_DEFENSE));
  for (Card card : cards) {
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE) && card.IsPosition(POS_FACEDOWN_DEFENSE));
    // The new types hold even while the cards are face-down: each is a Normal Monster and no
    // longer a Trap. Having no Level is checked as such, as it is not the same as a Level of 0.
    EXPECT_TRUE(card.IsType(TYPE_NORMAL) && card.IsMonster() && !card.IsType(TYPE_TRAP));
    EXPECT_EQ(card.GetAttack(), 0);
    EXPECT_EQ(card.GetDefense(), 0);
    EXPECT_FALSE(card.HasLevel());
    EXPECT_TRUE(board.WasShown(card, opponent));
  }
  // The regular end of the Battle Phase removes the two disguised cards and leaves the real
  // monster alone.
  board.ToMainPhase2().Resolve();
  for (Card card : cards) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE));
}

// A face-down monster stays as it is, and one under EFFECT_LIGHT_OF_INTERVENTION goes face-up
// into Defense Position.
TEST(GoatSummons, TheDisguisedMonsterTurnsFacedownUnlessItMayNot) {
  struct Case {
    Position before;
    bool light;
    Position after;
  };
  for (auto [before, light, after] : {Case{POS_FACEDOWN_DEFENSE, false, POS_FACEDOWN_DEFENSE},
                                      Case{POS_FACEUP_ATTACK, true, POS_FACEUP_DEFENSE}}) {
    Board board(kTheirBattle);
    Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
    Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = before});
    if (light) board.Affect(me, EFFECT_LIGHT_OF_INTERVENTION);
    Disguisable(board, 2);
    board.ToBattlePhase().Resolve();
    board.Activate(trap).Resolve();
    EXPECT_TRUE(hidden.IsPosition(after));
  }
}

TEST(GoatSummons, TheDisguiseSendsWhatSurvivesItsDestruction) {
  Board board(kTheirBattle);
  Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
  board.Place(me, LOCATION_MZONE);
  Group cards = Disguisable(board, 2);
  board.ToBattlePhase().Resolve();
  board.Activate(trap).Resolve();
  // Protects one of the two from the destruction, so it must reach the Graveyard by being sent
  // there instead. The missing REASON_DESTROY tells the two ways apart.
  board.Affect(cards.GetFirst(), EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.ToMainPhase2().Resolve();
  for (Card card : cards) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(cards.GetFirst().IsReason(REASON_DESTROY));
}

// A Battle Phase cut short without its closing step uses the destruction up: the two are not
// destroyed there, and neither in Main Phase 2 nor in the End Phase after it.
TEST(GoatSummons, TheDisguiseIsUsedUpByABattlePhaseCutShortOfItsClosingStep) {
  Board board(kTheirBattle);
  Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
  board.Place(me, LOCATION_MZONE);
  Group cards = Disguisable(board, 2);
  board.ToBattlePhase().Resolve();
  board.Activate(trap).Resolve();
  board.SkipBattlePhase(me).Resolve();
  board.ToMainPhase2().Resolve();
  ASSERT_TRUE(Duel::IsMainPhase2());
  // The flag under the card's own code marks the two summoned cards. It must be gone by now, or
  // the destruction could still find them in a later phase.
  for (Card card : cards) EXPECT_FALSE(card.HasFlagEffect(kDisguise));
  board.EndTurn().Resolve();
  for (Card card : cards) EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

// Moved from its Monster Zone to a Spell & Trap Zone, taken as an Equip Card or placed there, a
// card is no longer one of the two: it is a Trap again and stays at the end of the Battle Phase.
TEST(GoatSummons, ADisguisedCardMovedToASpellTrapZoneIsATrapAgainAndStays) {
  for (bool equipped : {true, false}) {
    SCOPED_TRACE(equipped);
    Board board(kTheirBattle);
    Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
    board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Group cards = Disguisable(board, 2);
    board.ToBattlePhase().Resolve();
    board.Activate(trap).Resolve();
    Card moved = cards.GetFirst();
    if (equipped) {
      board
          .Do(opponent,
              [=](const Call&) {
                // Equip can fail, and then there is nothing to give a limit to.
                if (!Duel::Equip(opponent, moved, theirs)) return;
                // The game rules destroy an Equip Card that has no equip limit accepting its
                // monster. The value 1 accepts any monster, which keeps the moved card in its zone
                // long enough to be checked.
                SingleEffect(moved, EFFECT_EQUIP_LIMIT)
                    .SetValue(1)
                    .SetReset(RESET_EVENT | RESETS_STANDARD)
                    .Register();
              })
          .Resolve();
    } else {
      board.Do(me, [=](const Call&) { Duel::MoveToField(moved, me, {.position = POS_FACEDOWN}); })
          .Resolve();
    }
    ASSERT_TRUE(moved.IsLocation(LOCATION_SZONE));
    EXPECT_TRUE(moved.IsType(TYPE_TRAP) && !moved.IsMonster());
    board.ToMainPhase2().Resolve();
    EXPECT_TRUE(moved.IsLocation(LOCATION_SZONE));
    // The second card did not leave its Monster Zone, so it is still destroyed: moving one of the
    // pair must not spare the other.
    EXPECT_TRUE(cards[1].IsLocation(LOCATION_GRAVE));
  }
}

TEST(GoatSummons, TheDisguiseWithTooFewCardsShowsTheDeckAndMovesNothing) {
  Board board(kTheirBattle);
  Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
  Card hidden = board.Place(me, LOCATION_MZONE);
  // One candidate where two are needed. Nothing may be summoned by halves: the card stays in the
  // Deck, and the real monster is not even turned face-down.
  Card only = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.ToBattlePhase().Resolve();
  board.Activate(trap).Resolve();
  EXPECT_TRUE(board.WasShown(only, opponent));
  EXPECT_TRUE(hidden.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(only.IsLocation(LOCATION_DECK));
}

TEST(GoatSummons, TheDisguiseIsOnlyForTheOpponentsBattlePhaseWithAMonsterAndRoom) {
  struct Case {
    BoardOptions options;
    bool battle;
    Plain monster;
    Lying lying;
    int fillers;
    bool offered;
  };
  const Plain token = {.type = TYPE_MONSTER | TYPE_TOKEN};
  // The first row is the one that works. The next four each break one condition: the turn is mine,
  // the Battle Phase has not begun, three fillers and the monster leave one free zone where two
  // are needed, or the monster is a Token. The last row puts the monster in zone 0, which must
  // count as well as any other.
  const Case cases[] = {
      {kTheirBattle, true, {}, {}, 0, true},
      {{.mode = DUEL_MODE_GOAT, .deck = 0}, true, {}, {}, 0, false},
      {kTheirBattle, false, {}, {}, 0, false},
      {kTheirBattle, true, {}, {}, 3, false},
      {kTheirBattle, true, token, {}, 0, false},
      {kTheirBattle, true, {}, {.sequence = 0}, 0, true},
  };
  for (const Case& row : cases) {
    Board board(row.options);
    Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
    board.Place(me, LOCATION_MZONE, row.monster, row.lying);
    board.Fill(me, LOCATION_MZONE, row.fillers);
    Disguisable(board, 2);
    if (row.battle) board.ToBattlePhase().Resolve();
    EXPECT_EQ(board.CanActivate(trap), row.offered);
  }
  Board board(kTheirBattle);
  Card trap = board.Place(me, LOCATION_SZONE, kDisguise);
  // The only monster is a Link Monster in the Extra Monster Zone. All five main zones are free and
  // two Traps are in the Deck, so the refusal comes from the monster and not from a lack of room
  // or cards.
  board.Place(me, LOCATION_EMZONE, {.type = TYPE_MONSTER | TYPE_LINK, .level = 1});
  Disguisable(board, 2);
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
}

}  // namespace
