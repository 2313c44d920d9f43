/*
 * Checks monsters that fetch a card, under the Goat rules: when each search starts, which cards it
 * accepts, and what the opponent gets to see. Tests lay out a Board, start the search by a summon,
 * flip, battle, draw or trip to the Graveyard, and resolve the play before checking locations. A
 * recurring rule is that a search of the Deck that finds nothing shows the Deck to the opponent,
 * and several tests compare the Deck's order before and after to prove that it was left alone.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT, .deck = 12};
constexpr Position kFacedown = POS_FACEDOWN_DEFENSE;
const Plain kValley = {.code = CARD_NECROVALLEY, .type = TYPE_SPELL | TYPE_FIELD};

// Lists the Deck from the top down, so index 0 is the next card to be drawn. Asking for 99 covers
// the whole of the small Decks used here, and comparing two such lists compares their order as
// well.
std::vector<Card> DeckOf(Player player) { return Duel::GetDecktopGroup(player, 99).cards(); }

enum class Start { kSummon, kFlipSummon, kFromField };

// Starts the card's search the way its text says, choosing `wanted` where there is a choice.
void StartSearch(Board& board, Card card, Start start) {
  switch (start) {
    case Start::kSummon:
      // The summon searches are optional, so the offer has to be accepted with Trigger. The other
      // two ways of starting need no such answer.
      board.Summon(card).Trigger(card).Resolve();
      break;
    case Start::kFlipSummon:
      board.Reposition(card).Resolve();
      break;
    case Start::kFromField:
      board.Destroy(opponent, card).Resolve();
      break;
  }
}

TEST(GoatMonsterSearches, EachSearchTakesItsCardOrShowsTheDeck) {
  struct Case {
    Passcode monster;
    Start start;
    // The first card meets the condition of the search, the second misses it as narrowly as
    // possible.
    Plain wanted, other;
  };
  const Plain spell = {.type = TYPE_SPELL};
  // The near misses pin down each condition. For 504700144 a card with 2000 ATK and 1500 DEF is
  // taken and one with 1000 and 1600 is not, so only DEF counts, up to 1500. 504700178 is the same
  // for ATK. 504700092 takes a plain Ritual Spell but not one that is also Continuous.
  const Case cases[] = {
      {504700040,
       Start::kSummon,
       {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_RITUAL},
       {.type = TYPE_SPELL | TYPE_RITUAL}},
      {504700092,
       Start::kSummon,
       {.type = TYPE_SPELL | TYPE_RITUAL},
       {.type = TYPE_SPELL | TYPE_RITUAL | TYPE_CONTINUOUS}},
      {504700169, Start::kSummon, {.type = TYPE_SPELL | TYPE_RITUAL}, spell},
      {504700169, Start::kSummon, {.type = TYPE_MONSTER | TYPE_RITUAL}, {}},
      {504700120, Start::kFlipSummon, {.type = TYPE_SPELL | TYPE_EQUIP}, spell},
      {504700146,
       Start::kFlipSummon,
       {.type = TYPE_TRAP, .setcodes = {Archetype{0x52}}},
       {.setcodes = {Archetype{0x53}}}},
      {504700144,
       Start::kFromField,
       {.attack = 2000, .defense = 1500},
       {.attack = 1000, .defense = 1600}},
      {504700178,
       Start::kFromField,
       {.attack = 1500, .defense = 2000},
       {.attack = 1600, .defense = 1000}},
  };
  for (const Case& row : cases) {
    for (bool present : {true, false}) {
      SCOPED_TRACE(testing::Message() << row.monster << " " << present);
      Board board(kGoat);
      Location from = row.start == Start::kSummon ? LOCATION_HAND : LOCATION_MZONE;
      Position position = row.start == Start::kFlipSummon ? kFacedown : POS_NONE;
      Card monster = board.Place(me, from, row.monster, {.position = position});
      // In the second run the wanted card still exists but is banished, out of reach of a search
      // of the Deck.
      Card wanted = board.Place(me, present ? LOCATION_DECK : LOCATION_REMOVED, row.wanted);
      Card other = board.Place(me, LOCATION_DECK, row.other);
      std::vector<Card> before = DeckOf(me);
      StartSearch(board, monster, row.start);
      EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), present);
      EXPECT_EQ(board.WasShown(wanted, opponent), present);
      EXPECT_EQ(board.WasShown(other, opponent), !present);
      EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
      // The order is compared only when nothing was found, since taking a card changes the Deck
      // anyway.
      EXPECT_TRUE(present || DeckOf(me) == before);
    }
  }
}

TEST(GoatMonsterSearches, TheSummonSearchesAnswerAFlipSummonAndMayBeDeclined) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, 504700040, {.position = kFacedown});
  Card other = board.Place(me, LOCATION_DECK);
  // Declining must leave the Deck unseen, so the showing checked below can only come from the
  // second monster's search.
  board.Reposition(monster).Decline(monster).Resolve();
  EXPECT_FALSE(board.WasShown(other));
  board.ToMainPhase2().Resolve();
  Card second = board.Place(me, LOCATION_MZONE, 504700040, {.position = kFacedown});
  board.Reposition(second).Trigger(second).Resolve();
  // No Ritual Monster is in the Deck, so its being shown is the proof that the search ran.
  EXPECT_TRUE(board.WasShown(other, opponent));
}

TEST(GoatMonsterSearches, TheGraveyardSearchesNeedToComeFromTheField) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK}) {
    Board board(kGoat);
    Card monster = board.Place(me, from, 504700178);
    // With 500 ATK this card would be taken if the search started, so its staying in the Deck is
    // telling.
    Card wanted = board.Place(me, LOCATION_DECK, {.attack = 500});
    board.SendToGrave(me, monster).NeverOffering(monster).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
    EXPECT_FALSE(board.WasShown(wanted));
  }
  // From the field it starts by itself for the opponent's monster too, whatever sent it.
  Board board(kGoat);
  Card monster = board.Place(opponent, LOCATION_MZONE, 504700144);
  Card wanted = board.Place(opponent, LOCATION_DECK, {.defense = 0});
  // The monster is sent, not destroyed, and by the other player. Forced states that the effect
  // starts without asking its controller.
  board.SendToGrave(me, monster).Forced(monster).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(GoatMonsterSearches, TheStackerPutsItsCardOnTopUnlessTheGraveyardIsGuarded) {
  struct Case {
    Passcode monster;
    Plain wanted, other;
    // Valley puts Necrovalley on the field, which brings up the question of taking the card to the
    // hand instead. The answer in yes matters only then.
    bool valley, yes;
  };
  const Plain field = {.type = TYPE_SPELL | TYPE_FIELD}, trap = {.type = TYPE_TRAP};
  const Case cases[] = {
      {504700041, field, trap, false, false}, {504700041, field, trap, true, false},
      {504700041, field, trap, true, true},   {504700042, trap, field, false, false},
      {504700042, trap, field, true, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.monster << " " << row.valley << row.yes);
    Board board(kGoat);
    if (row.valley) board.Place(opponent, LOCATION_FZONE, kValley);
    Card monster = board.Place(me, LOCATION_MZONE, row.monster, {.position = kFacedown});
    Card wanted = board.Place(me, LOCATION_DECK, row.wanted);
    // Lies above the wanted card, so finding that one at the top afterwards proves that it was
    // moved there.
    board.Place(me, LOCATION_DECK, row.other);
    Play play = board.Reposition(monster);
    // An answer is scripted only where the question comes up. Without Necrovalley the card goes on
    // top of the Deck with nothing asked.
    if (row.valley) (void)(row.yes ? play.Yes() : play.No());
    play.Resolve();
    if (row.yes) {
      EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    } else {
      EXPECT_EQ(DeckOf(me)[0], wanted);
    }
    EXPECT_TRUE(board.WasShown(wanted, opponent));
  }
}

TEST(GoatMonsterSearches, TheStackerShowsTheDeckWithNothingOfItsKind) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, 504700041, {.position = kFacedown});
  Card other = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  std::vector<Card> before = DeckOf(me);
  board.Reposition(monster).Resolve();
  EXPECT_TRUE(board.WasShown(other, opponent));
  // Showing the Deck must not disturb its order, and no card is moved to the top.
  EXPECT_TRUE(DeckOf(me) == before);
}

// A guarded Graveyard card that could not go to the hand is still put on top, without a question.
TEST(GoatMonsterSearches, TheStackerAsksOnlyForACardThatCanGoToTheHand) {
  Board board(kGoat);
  board.Place(me, LOCATION_FZONE, kValley);
  Card monster = board.Place(me, LOCATION_MZONE, 504700042, {.position = kFacedown});
  Card wanted = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  // The card cannot go to the hand, so there is nothing to ask. That is why no Yes or No is
  // scripted although Necrovalley is on the field.
  board.Affect(wanted, EFFECT_CANNOT_TO_HAND);
  board.Place(me, LOCATION_DECK);
  board.Reposition(monster).Resolve();
  EXPECT_EQ(DeckOf(me)[0], wanted);
}

TEST(GoatMonsterSearches, TheBattleSearcherTakesFromTheDeckOrTheGraveyard) {
  const Plain member = {.setcodes = {Archetype{0x1a}}};
  struct Case {
    bool in_grave;
    // 1 takes the card in the Graveyard, 0 searches the Deck. The second row picks the Deck
    // although the Graveyard holds a fitting card.
    int option;
  };
  for (auto [in_grave, option] : {Case{true, 1}, Case{true, 0}, Case{false, 0}}) {
    SCOPED_TRACE(testing::Message() << in_grave << option);
    Board board(kGoat);
    Card searcher = board.Place(me, LOCATION_MZONE, 504700125);
    Card grave = board.Place(me, in_grave ? LOCATION_GRAVE : LOCATION_REMOVED, member);
    Card other = board.Place(me, LOCATION_DECK);
    // Answers only an effect that targets, which tells the two options apart: taking from the
    // Graveyard targets the card, searching the Deck does not.
    Card watcher = board.PlaceTargetWatcher(opponent);
    bool from_grave = option == 1;
    // Without a card in the Graveyard, the Deck is the one option, and its player's.
    Play play = board.Attack(searcher).Trigger(searcher).Option(
        aux::Stringid(504700125, from_grave ? 2 : 1));
    if (from_grave) (void)play.Respond(watcher);
    play.Resolve();
    EXPECT_EQ(grave.IsLocation(LOCATION_HAND), from_grave);
    EXPECT_FALSE(board.WasShown(grave));
    // No member of the archetype is in the Deck, so choosing the Deck ends in showing it.
    EXPECT_EQ(board.WasShown(other, opponent), !from_grave);
    // The direct attack deals 1600, which leaves 6400. When the watcher gets to respond it adds
    // 100, for 6500.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600 + (from_grave ? 100 : 0));
  }
}

TEST(GoatMonsterSearches, TheBattleSearcherAnswersOnlyDamageToTheOpponent) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12});
  Card searcher = board.Place(me, LOCATION_MZONE, 504700125);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The attacker wins by 2000 to 1600, so the battle damage goes to the searcher's own player and
  // must not start the search.
  board.Attack(attacker, searcher).NeverOffering(searcher).Resolve();
}

TEST(GoatMonsterSearches, TheWarriorReplacesTheDrawWithASearch) {
  for (bool present : {true, false}) {
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12});
    Card warrior = board.Place(me, LOCATION_MZONE, 504700082);
    Card wanted = board.Place(me, present ? LOCATION_DECK : LOCATION_REMOVED, {.level = 4});
    // This Fish and the Level 5 card below have to be passed over, so that with the wanted card
    // banished the search finds nothing.
    Card other = board.Place(me, LOCATION_DECK, {.race = RACE_FISH, .level = 3});
    board.Place(me, LOCATION_DECK, {.level = 5});
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    // The opponent's turn ends into my Draw Phase, where the offer comes. Inspect checks that the
    // effect announces one card from my Deck to my hand, which holds in the run without a fitting
    // card too.
    board.EndTurn()
        .Trigger(warrior)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), present);
    // The normal draw is given up in both runs. The hand grows by the card found, or not at all
    // when there is none.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + (present ? 1 : 0));
    EXPECT_EQ(board.WasShown(other, opponent), !present);
  }
}

TEST(GoatMonsterSearches, TheWarriorsDrawIsGoneEvenWhenItsSearchIsNot) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 12});
  Card warrior = board.Place(me, LOCATION_MZONE, 504700082);
  Card wanted = board.Place(me, LOCATION_DECK, {.level = 4});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn()
      .Trigger(warrior)
      .Meanwhile([&] { Duel::ChangePosition(warrior, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.WasShown(wanted));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
}

TEST(GoatMonsterSearches, TheWarriorNeedsCardsInYourOwnDeck) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 0});
  Card warrior = board.Place(me, LOCATION_MZONE, 504700082);
  // A fitting card in the opponent's Deck must not make the effect available to me.
  board.Place(opponent, LOCATION_DECK, {.level = 4});
  board.EndTurn().NeverOffering(warrior).Resolve();
  // With no replacement on offer the normal draw goes ahead from an empty Deck, and that loses me
  // the duel.
  EXPECT_EQ(board.Winner(), std::optional(opponent));
}

TEST(GoatMonsterSearches, TheWarriorIsNotOfferedTheOpponentsDraw) {
  Board board(kGoat);
  Card warrior = board.Place(me, LOCATION_MZONE, 504700082);
  board.EndTurn().NeverOffering(warrior).Resolve();
}

TEST(GoatMonsterSearches, SpellsThatTargetTheWarriorAreNegatedAndDestroyed) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card warrior = board.Place(me, LOCATION_MZONE, 504700082);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // Theirs is seen from the Spell's controller, so the target is the warrior on my side.
  Activation(spell).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
  board.Activate(spell).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
  // A Spell goes to the Graveyard after resolving anyway, so the reason has to be checked to show
  // that it was destroyed.
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && spell.IsReason(REASON_DESTROY));
  // A Trap that targets it is not.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(trap).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
}

TEST(GoatMonsterSearches, ASpellBoundToTheWarriorIsNegatedAndDestroyed) {
  for (CardType type : {TYPE_SPELL | TYPE_CONTINUOUS, TYPE_TRAP | TYPE_CONTINUOUS}) {
    Board board(kGoat);
    Card warrior = board.Place(me, LOCATION_MZONE, 504700082);
    Card bound = board.Place(opponent, LOCATION_SZONE, {.type = type}, {.position = POS_FACEUP});
    // Ties the card to the warrior without activating anything, so this covers a lasting link to
    // it and not an activation that targets it.
    bound.SetCardTarget(warrior);
    // With no play to react to, Settle gives the continuous effect its chance to act. Only the
    // Spell is destroyed, the Continuous Trap stays.
    board.Settle().Resolve();
    EXPECT_EQ(bound.IsLocation(LOCATION_GRAVE), type == (TYPE_SPELL | TYPE_CONTINUOUS));
  }
}

}  // namespace
