/*
 * Plays out short duels on a fresh Board and checks where cards end up, who controls them and
 * which effects may still be activated. Activate or Do starts a play, and the chained calls queue
 * choices, triggers and responses in the order the duel will ask for them. Resolve then carries
 * the play through, so the expectations about its outcome come after it. Many of the moves are
 * caused by the mover, which shifts a neighbour from zone 2 to zone 3 so that the moved card's own
 * effect can answer. Refusals are tested with the other requirements met, so that a single rule
 * explains them.
 */
#include "board.h"

namespace {

constexpr Passcode kSearch = 13179234, kTaker = 13291886, kMover = 14418464, kCoin = 15130912,
                   kSecond = 63394872;

// It has the set code but no passcode, so whatever accepts it does so for its set and not for one
// named card.
const Plain kVaylantz = {.type = TYPE_EFFECT, .setcodes = {SET_VAYLANTZ}};

TEST(Vaylantz, TheColumnSummonTakesTheZoneOfItsColumn) {
  for (int pzone : {0, 1}) {
    Board board;
    Card mover = board.Place(me, LOCATION_PZONE, kMover, {.sequence = pzone});
    // Read before the activation, since GetSequence gives the monster zone once the card has
    // moved.
    int column = mover.GetSequence();
    board.Activate(mover, 0).Resolve();
    EXPECT_TRUE(mover.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(mover.GetSequence(), column);
  }
  Board taken;
  Card mover = taken.Place(me, LOCATION_PZONE, kMover, {.sequence = 0});
  // One monster in the matching zone is enough to refuse the effect, though the rest of the row is
  // empty: no other zone will do.
  taken.Place(me, LOCATION_MZONE, Plain{}, {.sequence = mover.GetSequence()});
  EXPECT_FALSE(taken.CanActivate(mover, 0));
}

// The lock follows even when the zone was taken meanwhile; Vaylantz and Extra Deck monsters stay
// allowed.
TEST(Vaylantz, TheMoverLocksSummonsEvenWhenItStayed) {
  Board board;
  Card mover = board.Place(me, LOCATION_PZONE, kMover, {.sequence = 0});
  Card blocker = board.Place(me, LOCATION_HAND);
  // The blocker arrives between activation and resolution, so the activation was legal and the
  // summon alone fails. Zones is a bit mask with one bit per sequence: sequence 0 gives 1,
  // sequence 3 would give 8.
  board.Activate(mover, 0)
      .Meanwhile(
          [&] { Duel::SpecialSummon(blocker, me, {.zones = Zones{1} << mover.GetSequence()}); })
      .Resolve();
  EXPECT_TRUE(mover.IsLocation(LOCATION_PZONE));
  // This monster has neither the set code nor a place in the Extra Deck, so it falls under the
  // lock that the next two escape.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kVaylantz)));
  // Without the set code, this one is allowed for its location alone.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION})));
}

TEST(Vaylantz, TheTakerNeedsTheKingdomOrAFireVaylantz) {
  struct Case {
    const char* what;
    bool offered;
  };
  for (const Case& test :
       {Case{"nothing", false}, {"field", true}, {"fire", true}, {"water", false}}) {
    Board board;
    Card taker = board.Place(me, LOCATION_PZONE, kTaker, {.sequence = 0});
    // Copied into a std::string so that the comparisons below weigh the text; on two const char
    // pointers == would compare addresses.
    std::string what = test.what;
    // The Field Spell is on the opponent's side, which shows that either player's copy is enough.
    if (what == "field") board.Place(opponent, LOCATION_FZONE, CARD_VALIANTS_KOENIGWISSEN);
    if (what == "fire") {
      // Sequence 2 is away from the taker's own end of the row, so an occupied zone there cannot
      // decide the result.
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VAYLANTZ}, .attribute = ATTRIBUTE_FIRE},
                  {.sequence = 2});
    }
    // Differs from the case above in its Attribute alone, so the refusal shows that the set code
    // by itself is not enough.
    if (what == "water") {
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VAYLANTZ}, .attribute = ATTRIBUTE_WATER},
                  {.sequence = 2});
    }
    EXPECT_EQ(board.CanActivate(taker, 0), test.offered) << test.what;
  }
}

TEST(Vaylantz, TheTakerSealsASetCard) {
  Board board({.turn_player = opponent});
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  Card trap = board.PlaceQuick(opponent);
  // The card is in place a turn before the check, so the rule against activating a card in the
  // turn it was Set cannot explain the refusal at the end.
  board.EndTurn().Resolve();
  board.Activate(taker, 1).Choose({trap}).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
}

// The mover shifts the taker beside it, and the taker answers its move by taking a monster for
// good, which can neither attack nor activate its effects and is a Vaylantz card.
TEST(Vaylantz, AMovedTakerTakesAMonsterForGood) {
  Board board;
  // Without the Special Summon mark the mover's effect 1 could not be activated at all.
  Card mover =
      board.Place(me, LOCATION_MZONE, kMover, {.sequence = 0, .summoned = SUMMON_TYPE_SPECIAL});
  Card taker = board.Place(me, LOCATION_MZONE, kTaker, {.sequence = 2});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.sequence = 5});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The steps follow the duel: the mover targets the taker, 0x8 (1 << 3) picks zone 3, the move
  // from 2 to 3 triggers the taker, and its target is chosen before the watcher responds.
  board.Activate(mover, 1)
      .Choose({taker})
      .ChooseZones(0x8)
      .Trigger(taker)
      .Choose({theirs})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(taker.GetSequence(), 3);
  EXPECT_TRUE(theirs.IsControler(me));
  EXPECT_TRUE(theirs.IsSetCard(SET_VAYLANTZ));
  EXPECT_FALSE(board.CanAttack(theirs));
  // Life Points start at 8000, and the extra 100 comes from the watcher, which has something to
  // respond to only if a card was targeted.
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
  board.EndTurn().Resolve();
  // Checked again after the turn has ended, because control taken until the End Phase would have
  // gone back by now.
  EXPECT_TRUE(theirs.IsControler(me));
}

TEST(Vaylantz, AMovedTakerLeavesAMonsterTurnedFaceDown) {
  Board board;
  Card mover =
      board.Place(me, LOCATION_MZONE, kMover, {.sequence = 0, .summoned = SUMMON_TYPE_SPECIAL});
  Card taker = board.Place(me, LOCATION_MZONE, kTaker, {.sequence = 2});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(mover, 1)
      .Choose({taker})
      .ChooseZones(0x8)
      .Trigger(taker)
      .Choose({theirs})
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
}

// Each move answer is once per turn by name, whatever moved the card.
TEST(Vaylantz, AMoveIsAnsweredOncePerTurn) {
  for (Passcode moved : {kTaker, kMover}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, moved, {.sequence = 2});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    // A second monster here, and a second Pendulum card below, leave a legal target for the second
    // move; otherwise NeverOffering could pass for want of one.
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Card scale = board.Place(opponent, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM},
                             {.sequence = 0});
    board.Place(opponent, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM}, {.sequence = 1});
    // The card is moved directly, with no mover's effect behind it, which shows that the answer
    // depends on the move and not on its cause.
    board.Do(me, [&](const Call&) { Duel::MoveSequence(card, 3); })
        .Trigger(card)
        .Choose({moved == kTaker ? theirs : scale})
        .Resolve();
    board.Do(me, [&](const Call&) { Duel::MoveSequence(card, 2); }).NeverOffering(card).Resolve();
  }
}

TEST(Vaylantz, TheMoverMovesOnlyWhenSpecialSummoned) {
  Board board;
  Card mover = board.Place(me, LOCATION_MZONE, kMover, {.sequence = 0});
  // A Vaylantz monster stands ready to be moved, so the missing Special Summon is what refuses the
  // effect.
  board.Place(me, LOCATION_MZONE, kVaylantz, {.sequence = 2});
  EXPECT_FALSE(board.CanActivate(mover, 1));
}

// When it moves, a card in a Pendulum Zone steps into the neighbouring Spell & Trap Zone and is a
// Continuous Spell there.
// A Special Summoned mover of mine moves a second one, whose move answers by shifting the scale.
Play MoveToShift(Board& board, Card mover, Card scale) {
  // This one needs no Special Summon mark, since its answer comes from being moved and not from an
  // activation of effect 1.
  Card second = board.Place(me, LOCATION_MZONE, kMover, {.sequence = 2});
  // The play is returned unresolved so that a caller can add a response; nothing has happened to
  // the scale until the caller calls Resolve.
  return board.Activate(mover, 1).Choose({second}).ChooseZones(0x8).Trigger(second).Choose({scale});
}

// Sequence 0 leaves zones 2 and 3 free, which MoveToShift needs for the second mover and its step.
Card SummonedMover(Board& board) {
  return board.Place(me, LOCATION_MZONE, kMover, {.sequence = 0, .summoned = SUMMON_TYPE_SPECIAL});
}

TEST(Vaylantz, AMovedMoverShiftsAPendulumCard) {
  Board board;
  Card first = SummonedMover(board);
  Card scale =
      board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM}, {.sequence = 0});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // Kept from before the play, as the card's sequence is overwritten by the shift.
  int from = scale.GetSequence();
  MoveToShift(board, first, scale).Respond(watcher).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(std::abs(scale.GetSequence() - from), 1);
  EXPECT_TRUE(scale.IsType(TYPE_SPELL | TYPE_CONTINUOUS));
  // Pendulum Zones lie within the Spell & Trap row, so being in LOCATION_SZONE does not by itself
  // prove that the card left its Pendulum Zone.
  EXPECT_FALSE(scale.IsLocation(LOCATION_PZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the Pendulum card was targeted";
  // Gives the first mover one more Vaylantz monster to move, so the refusal below comes from the
  // effect having been used this turn.
  board.Place(me, LOCATION_MZONE, kVaylantz, {.sequence = 4});
  EXPECT_FALSE(board.CanActivate(first, 1));
}

// A card in the opponent's Pendulum Zone moves within their row, counted by my free zones.
TEST(Vaylantz, AMovedMoverShiftsTheOpponentsPendulumCard) {
  Board board;
  Card first = SummonedMover(board);
  Card scale =
      board.Place(opponent, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM}, {.sequence = 0});
  int from = scale.GetSequence();
  MoveToShift(board, first, scale).Resolve();
  // The shift changes the zone but not the controller: the card stays on the opponent's side.
  EXPECT_TRUE(scale.IsLocation(LOCATION_SZONE) && scale.IsControler(opponent));
  EXPECT_EQ(std::abs(scale.GetSequence() - from), 1);
  EXPECT_TRUE(scale.IsType(TYPE_SPELL | TYPE_CONTINUOUS));
}

// Whose row is free is asked of my own, whichever row the card moves in.
TEST(Vaylantz, AMovedMoverAsksMyOwnRowForTheFreeZone) {
  Board board;
  Card first = SummonedMover(board);
  Card scale =
      board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM}, {.sequence = 1});
  int from = scale.GetSequence();
  // Fills the opponent's zone with the same number as the one the scale should enter. If their row
  // were asked instead of mine, that zone would count as taken and the shift would fail.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.sequence = from - 1});
  MoveToShift(board, first, scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(scale.GetSequence(), from - 1);
}

TEST(Vaylantz, TheCoinNegatesOrHalves) {
  for (int coin : {COIN_HEADS, COIN_TAILS}) {
    Board board;
    Card coiner = board.Place(me, LOCATION_MZONE, kCoin, {.summoned = SUMMON_TYPE_SPECIAL});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1555});
    // The toss has to be fixed before the activation that leads to it, so that each round tests a
    // known side.
    board.Rig({coin});
    board.Activate(coiner, 1).Choose({theirs}).Resolve();
    EXPECT_EQ(theirs.IsDisabled(), coin == COIN_HEADS);
    // Tails halves 1555 to 777.5, which is rounded up to 778; an even ATK would not show the
    // rounding. Heads negates and leaves the ATK alone.
    EXPECT_EQ(theirs.GetAttack(), coin == COIN_HEADS ? 1555 : 778);
    EXPECT_FALSE(board.CanActivate(coiner, 1));
  }
  // Turned face-down before it resolves, the target is left alone.
  Board board;
  Card coiner = board.Place(me, LOCATION_MZONE, kCoin, {.summoned = SUMMON_TYPE_SPECIAL});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1555});
  // Tails is the side that changes ATK. With heads the value would be 1555 whether or not the
  // target was spared, and the check would prove nothing.
  board.Rig({COIN_TAILS});
  board.Activate(coiner, 1)
      .Choose({theirs})
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1555);
}

TEST(Vaylantz, AMovedCoinDestroysOrReturns) {
  for (int coin : {COIN_HEADS, COIN_TAILS}) {
    Board board;
    Card mover =
        board.Place(me, LOCATION_MZONE, kMover, {.sequence = 0, .summoned = SUMMON_TYPE_SPECIAL});
    Card coiner = board.Place(me, LOCATION_MZONE, kCoin, {.sequence = 2});
    Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    board.Rig({coin});
    // The coin monster has no Special Summon mark: being moved from zone 2 to 3 is enough for this
    // effect.
    board.Activate(mover, 1)
        .Choose({coiner})
        .ChooseZones(0x8)
        .Trigger(coiner)
        .Choose({theirs})
        .Resolve();
    EXPECT_EQ(theirs.GetLocation(), coin == COIN_HEADS ? LOCATION_GRAVE : LOCATION_HAND);
  }
}

// The second search follows only the destruction of a Pendulum Monster Card.
TEST(Vaylantz, TheSearchAddsAFieldSpellThenMayTradeAPendulum) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearch);
  Card field =
      board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_VAYLANTZ}});
  Card second = board.Place(me, LOCATION_DECK, kSecond);
  Card scale = board.Place(me, LOCATION_PZONE, kMover, {.sequence = 0});
  // A second Field Spell in the Deck and a second Pendulum card below make both choices real ones,
  // so the test also shows that the unchosen scale is kept.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_VAYLANTZ}});
  Card kept = board.Place(me, LOCATION_PZONE, kMover, {.sequence = 4});
  // Yes accepts the optional destruction. The card from the second search needs no Choose, as
  // kSecond is the one candidate in the Deck.
  board.Activate(spell).Choose({field}).Yes().Choose({scale}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND) && field.IsControler(me));
  // A destroyed Pendulum Monster goes from the field to the Extra Deck and not to the Graveyard.
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) && kept.IsLocation(LOCATION_PZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND) && second.IsControler(me));
  EXPECT_TRUE(board.WasShown(second, opponent));
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_VAYLANTZ}});
  // Another Field Spell is still in the Deck, so this copy is refused for its name, already used
  // this turn.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSearch)));
}

// Once per turn by name: a second copy in the Graveyard waits for the next turn.
TEST(Vaylantz, TheSearchDeclaresItsSearchesFromItsPlayersDeck) {
  // The opponent is the user, so a declaration that named a fixed player instead of the card's
  // user would be caught.
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kSearch);
  board.Place(opponent, LOCATION_DECK,
              {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_VAYLANTZ}});
  board.Activate(spell)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK);
        // The first search is certain, while the destruction and the second search depend on the
        // user's consent and are declared as possible.
        ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK);
        ExpectPossiblyDeclaredFrom(0, CATEGORY_DESTROY, 1, opponent, LOCATION_ONFIELD);
      })
      .Resolve();
}

TEST(Vaylantz, TheSearchPlacesAPendulumFromTheExtraDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSearch);
  Card second = board.Place(me, LOCATION_GRAVE, kSearch);
  Card placed = board.Place(me, LOCATION_EXTRA, kMover, {.position = POS_FACEUP});
  // Stays in the Extra Deck for the second copy. Without it the last check would fail for want of
  // a Pendulum card to place.
  board.Place(me, LOCATION_EXTRA, kCoin, {.position = POS_FACEUP});
  board.Activate(spell).Choose({placed}).Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_PZONE) && placed.IsControler(me));
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  // Two turns have to end before it is my turn again and the limit on the name has lapsed.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(Vaylantz, TheSearchPlacesNothingWhileItsPlayersPendulumZonesAreFull) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSearch);
  board.Place(me, LOCATION_EXTRA, kMover, {.position = POS_FACEUP});
  // Sequences 0 and 4 are the two ends of the row, where the Pendulum Zones are. The face-up mover
  // in the Extra Deck could be placed otherwise, so full zones are the cause.
  board.Place(me, LOCATION_PZONE, kCoin, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, kCoin, {.sequence = 4});
  EXPECT_FALSE(board.CanActivate(spell));
}

}  // namespace
