/*
 * Checks six cards that Special Summon from the deck or hand, or place a Spell Counter, under
 * DUEL_MODE_GOAT. A test stocks the searched places with monsters that fit and near misses, sets
 * off the card by a flip, a move, a battle, a summon or a Tribute, and scripts the answers on the
 * resulting Play. Trigger accepts an offered effect, Forced expects one that starts unasked, and
 * NeverOffering demands that none is offered. After Resolve, the places, positions and cards shown
 * are compared.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kFlipFaceDown = 504700008, kCounters = 504700013, kTributed = 504700022,
                   kFlipArchetype = 504700044, kFromGrave = 504700084, kToDeck = 504700117;
constexpr Archetype kArchetype{0x2e};

void FlipUp(Board& board, Card monster) { board.Reposition(monster).Resolve(); }

// The tests fill 4 zones when the card under test holds the fifth itself, and 5 when it starts in
// the hand.
Group FillZones(Board& board, Player player, int count) {
  return board.Fill(player, LOCATION_MZONE, count);
}

TEST(GoatDeckSummons, AFlipSummonsTheNamedMonsterFaceDownAndShowsIt) {
  Board board(kGoat);
  Card flip = board.Place(me, LOCATION_MZONE, kFlipFaceDown, {.position = POS_FACEDOWN_DEFENSE});
  Card first = board.Place(me, LOCATION_DECK, {.alias = 6104968});
  // A second fitting monster, without which taking the first unasked would prove nothing.
  board.Place(me, LOCATION_DECK, {.alias = 6104968});
  board.Reposition(flip).Trigger(flip).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE)) << "the first, without a choice";
  EXPECT_TRUE(first.IsPosition(POS_FACEDOWN_DEFENSE));
  // A monster summoned face-down has to be shown, or the opponent could not tell that it was the
  // right one.
  EXPECT_TRUE(board.WasShown(first, opponent));
}

TEST(GoatDeckSummons, WithNothingToSummonTheSearchedPlacesAreShown) {
  struct Case {
    Passcode code;
    Plain near_miss;
    Location shown;
  };
  // Each row holds a monster that just fails: the archetype with 1600 ATK, low ATK without the
  // archetype, or the name that another of these cards looks for. The last row alone also searches
  // the hand.
  const Case cases[] = {
      {kFlipArchetype, {.setcodes = {kArchetype}, .attack = 1600}, LOCATION_DECK},
      {kFlipArchetype, {.attack = 1000}, LOCATION_DECK},
      {kFlipFaceDown, {.alias = 52624755}, LOCATION_DECK},
      {kFromGrave, {.alias = 6104968}, LOCATION_HAND | LOCATION_DECK},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.code);
    Board board(kGoat);
    Card near_miss = board.Place(me, LOCATION_DECK, row.near_miss);
    Card in_hand = board.Place(me, LOCATION_HAND);
    if (row.code == kFromGrave) {
      Card card = board.Place(me, LOCATION_MZONE, row.code);
      board.Destroy(me, card).Trigger(card).Resolve();
      // It is banished although nothing could be summoned, so the banishing does not depend on the
      // search succeeding.
      EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
    } else {
      Card flip = board.Place(me, LOCATION_MZONE, row.code, {.position = POS_FACEDOWN_DEFENSE});
      // Only kFlipFaceDown asks its player whether to start; the archetype flip runs without an
      // answer to script.
      Play play = board.Reposition(flip);
      (row.code == kFlipFaceDown ? play.Trigger(flip) : play).Resolve();
    }
    EXPECT_TRUE(near_miss.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(board.WasShown(near_miss, opponent));
    // The hand is shown exactly when it was one of the searched places.
    EXPECT_EQ(board.WasShown(in_hand, opponent), (row.shown & LOCATION_HAND) != 0);
  }
}

// Each declares one monster of its player's places. The opponent plays them, so that the player
// is told apart from player 0.
TEST(GoatDeckSummons, EachDeclaresOneMonsterOfItsPlayersPlaces) {
  // Returns a check to be run while the effect waits on the chain, as a declaration has to be read
  // before the effect resolves. No board below places a fitting monster, so the declaration does
  // not depend on one.
  const auto declared = [](Location places) {
    return [places] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, places); };
  };
  for (Passcode code : {kFlipFaceDown, kFlipArchetype}) {
    SCOPED_TRACE(code);
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card flip = board.Place(opponent, LOCATION_MZONE, code, {.position = POS_FACEDOWN_DEFENSE});
    Play play = board.Reposition(flip);
    if (code == kFlipFaceDown) (void)play.Trigger(flip);
    play.Inspect(declared(LOCATION_DECK)).Resolve();
  }
  {
    // The return to the deck is made by another effect, after which the card's own trigger starts
    // unasked from there.
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_MZONE, kToDeck);
    board
        .Do(opponent,
            [card](const Call&) { Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT); })
        .Forced(card)
        .Inspect(declared(LOCATION_DECK))
        .Resolve();
  }
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_HAND, kFromGrave);
  board.SendToGrave(opponent, card)
      .Trigger(card)
      .Inspect(declared(LOCATION_HAND | LOCATION_DECK))
      .Resolve();
}

TEST(GoatDeckSummons, TheArchetypeFlipSelectsAndSummonsFaceUp) {
  Board board(kGoat);
  Card flip = board.Place(me, LOCATION_MZONE, kFlipArchetype, {.position = POS_FACEDOWN_DEFENSE});
  // 1500 is the highest ATK that fits, next to the 1600 refused above. With two candidates the
  // player selects, unlike the flip that takes the first.
  board.Place(me, LOCATION_DECK, {.setcodes = {kArchetype}, .attack = 1500});
  Card chosen = board.Place(me, LOCATION_DECK, {.setcodes = {kArchetype}, .attack = 100});
  board.Reposition(flip).Choose(chosen).InPosition(POS_FACEUP_DEFENSE).Resolve();
  EXPECT_TRUE(chosen.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(chosen.IsControler(me));
}

TEST(GoatDeckSummons, AFullMonsterZoneStopsAllButTheReturnedMonster) {
  {
    Board board(kGoat);
    Card flip = board.Place(me, LOCATION_MZONE, kFlipFaceDown, {.position = POS_FACEDOWN_DEFENSE});
    FillZones(board, me, 4);
    board.Place(me, LOCATION_DECK, {.alias = 6104968});
    // The flipped card and four others fill all five zones, so the effect is not even offered.
    board.Reposition(flip).NeverOffering(flip).Resolve();
  }
  {
    Board board(kGoat);
    Card flip = board.Place(me, LOCATION_MZONE, kFlipArchetype, {.position = POS_FACEDOWN_DEFENSE});
    FillZones(board, me, 4);
    Card deck = board.Place(me, LOCATION_DECK);
    FlipUp(board, flip);
    // This flip starts all the same but finds no free zone, so nothing is searched and nothing has
    // to be shown.
    EXPECT_FALSE(board.WasShown(deck)) << "the operation ends before the search";
  }
  {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_HAND, kFromGrave);
    FillZones(board, me, 5);
    board.Place(me, LOCATION_DECK, {.alias = 52624755});
    board.SendToGrave(me, card).NeverOffering(card).Resolve();
  }
  {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_MZONE, kToDeck);
    FillZones(board, me, 4);
    Card fifth = board.Place(me, LOCATION_HAND);
    Card low = board.Place(me, LOCATION_DECK, {.level = 3});
    board.Place(me, LOCATION_DECK, {.level = 2});
    // The card must leave before the fifth monster comes, since its zone is the only one that can
    // become free. By the time its trigger resolves, the field is full again.
    board
        .Do(me,
            [card, fifth](const Call&) {
              Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
              Duel::SpecialSummon(fifth, me);
            })
        .Choose(low)
        .Resolve();
    EXPECT_TRUE(low.IsLocation(LOCATION_DECK)) << "selected all the same, and summoned nowhere";
    EXPECT_FALSE(board.WasShown(low));
  }
}

TEST(GoatDeckSummons, TheGraveyardTriggerStartsFromAnyPlaceAndBanishesItself) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK, LOCATION_MZONE}) {
    Board board(kGoat);
    Card card = board.Place(me, from, kFromGrave);
    // A second copy in the deck turns the choice of the one in the hand into a real choice between
    // both places.
    board.Place(me, LOCATION_DECK, {.alias = 52624755});
    Card wanted = board.Place(me, LOCATION_HAND, {.alias = 52624755});
    board.SendToGrave(me, card).Trigger(card).Choose(wanted).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  }
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kFromGrave);
  // The trigger starts even with nothing to summon, as shown above, so it is the ban on banishing
  // that keeps it from being offered here.
  board.Affect(me, EFFECT_CANNOT_REMOVE);
  board.Destroy(me, card).NeverOffering(card).Resolve();
}

TEST(GoatDeckSummons, OnlyAFaceupCardReturnedFromTheFieldTriggers) {
  struct Case {
    Location from;
    Position position;
    bool starts;
  };
  // The second row changes only the position and the third only the starting place, so each
  // condition is seen to fail alone.
  for (auto [from, position, starts] :
       {Case{LOCATION_MZONE, POS_FACEUP_ATTACK, true},
        Case{LOCATION_MZONE, POS_FACEDOWN_DEFENSE, false}, Case{LOCATION_HAND, POS_NONE, false}}) {
    Board board(kGoat);
    Card card = board.Place(me, from, kToDeck, {.position = position});
    Card low = board.Place(me, LOCATION_DECK, {.level = 3});
    // One level too high, which leaves a single candidate and no selection to script.
    board.Place(me, LOCATION_DECK, {.level = 4});
    board.Do(me, [card](const Call&) { Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(low.IsLocation(LOCATION_MZONE), starts);
  }
}

TEST(GoatDeckSummons, ABattleDestructionSummonsASpellcasterFaceDown) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kCounters, {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .level = 2});
  // This one and the next each miss by one trait, level 3 instead of 2 and Warrior instead of
  // Spellcaster, so only the wanted monster may be offered.
  board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .level = 3});
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 2});
  board.Attack(attacker, card)
      .Trigger(card)
      .Inspect([card] {
        // The destroyed monster is still on the field while its trigger waits, and is found in the
        // Graveyard only after everything has resolved.
        EXPECT_TRUE(card.IsOnField());
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_DECK);
      })
      .Offering({wanted})
      .Choose(wanted)
      .Resolve();
  EXPECT_TRUE(wanted.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(GoatDeckSummons, ABattleThatDoesNotDestroyItStartsNothing) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kCounters, {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // A fitting monster is available, so only the missing destruction can be what keeps the effect
  // from starting.
  board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .level = 2});
  board.Attack(attacker, card).NeverOffering(card).Resolve();
}

TEST(GoatDeckSummons, EachSummonPlacesASpellCounterOnATargetOrNothing) {
  Board board(kGoat);
  Card holder = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  holder.EnableCounterPermit(COUNTER_SPELL);
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card card = board.Place(me, LOCATION_HAND, kCounters);
  board.Summon(card).Forced(card).Respond(watcher).Resolve();
  EXPECT_EQ(holder.GetCounter(COUNTER_SPELL), 1);
  // The 100 extra Life Points come from the watcher's response, which shows that the counter is
  // placed on a target.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  other.EnableCounterPermit(COUNTER_SPELL);
  Card chooser = board.Place(me, LOCATION_HAND, kCounters);
  // Two cards can now hold a counter, so a choice arises, and it also covers a summon by an effect
  // instead of a Normal Summon.
  board.SummonByEffect(chooser).Forced(chooser).By(me).Choose(other).Resolve();
  EXPECT_EQ(other.GetCounter(COUNTER_SPELL), 1) << "the summoning player chooses";

  // Removes both cards that can hold a counter. The effect still starts, but finds no target and
  // places none on its own card either.
  Duel::SendtoHand(Group::FromCards({holder, other}), REASON_EFFECT);
  Card again = board.Place(me, LOCATION_HAND, kCounters);
  board.SummonByEffect(again).Forced(again).Resolve();
  EXPECT_EQ(again.GetCounter(COUNTER_SPELL), 0);
}

TEST(GoatDeckSummons, ACounterTargetTurnedFaceDownGetsNone) {
  Board board(kGoat);
  Card holder = board.Place(me, LOCATION_MZONE);
  holder.EnableCounterPermit(COUNTER_SPELL);
  Card card = board.Place(me, LOCATION_HAND, kCounters);
  board.Summon(card)
      .Forced(card)
      .Meanwhile([&] { Duel::ChangePosition(holder, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(holder.GetCounter(COUNTER_SPELL), 0);
}

// The Fiend that is Tribute Summoned, or Set, with the card.
struct TributeCase {
  Player controller;  // of the Tributed card
  Race race;
  bool set;
};

TEST(GoatDeckSummons, TributedForAFiendItsTributerSummonsFromTheirDeck) {
  for (auto [controller, race, set] :
       {TributeCase{me, RACE_FIEND, false}, TributeCase{me, RACE_FIEND, true},
        TributeCase{me, RACE_DRAGON, false}, TributeCase{me, RACE_DRAGON, true}}) {
    SCOPED_TRACE(testing::Message() << race << " " << set);
    Board board(kGoat);
    Card card = board.Place(controller, LOCATION_MZONE, kTributed);
    // Level 5 needs exactly one Tribute, so the tested card is the whole cost of the summon or
    // Set.
    Card big = board.Place(me, LOCATION_HAND, {.race = race, .level = 5});
    Card wanted = board.Place(me, LOCATION_DECK, {.alias = 15653824});
    (set ? board.Set(big) : board.Summon(big)).Choose(card).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), race == RACE_FIEND);
  }
}

TEST(GoatDeckSummons, TheTributerShowsTheirDeckWhenItHoldsNone) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  // Owner and controller differ on purpose: the opponent Tributes a card that belongs to `me`,
  // which tells the two decks apart.
  Card card = board.Place(opponent, LOCATION_MZONE, kTributed, {.owner = me});
  Card big = board.Place(opponent, LOCATION_HAND, {.race = RACE_FIEND, .level = 5});
  // A fitting monster in the owner's deck must stay there unseen, because the search belongs to
  // the player who Tributed.
  Card mine = board.Place(me, LOCATION_DECK, {.alias = 15653824});
  Card theirs = board.Place(opponent, LOCATION_DECK);
  board.Summon(big)
      .Choose(card)
      .Forced(card)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(theirs, me));
  EXPECT_FALSE(board.WasShown(mine));
}

}  // namespace
