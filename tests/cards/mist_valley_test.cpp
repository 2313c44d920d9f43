/*
 * Plays short scripted duels to check when four cards may act, what they may pick, and what is
 * left undone if something moves before they resolve. Each test sets up its own Board, then builds
 * a Play by chaining the expected offers, answers and interruptions in the order the duel will
 * reach them, and runs it with Resolve. Locations and Life Points are read afterwards through the
 * cards and Duel. Negative cases keep the other conditions met, so that one condition alone
 * explains the silence.
 */
#include "board.h"

namespace {

constexpr Passcode kFaller = 14983497, kValley = 15854426, kThunder = 22837504, kSage = 29587993;

// Gives no level, so it serves for monsters on the field; candidates in the Deck spell out theirs,
// because the Valley picks by level.
const Plain kWind = {.attribute = ATTRIBUTE_WIND};

static Play SendFromHand(Board& board, Card card, bool then_draw = false) {
  return board.Do(me, [card, then_draw](const Call&) {
    Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD);
    if (!then_draw) return;
    // Makes the draw a later event than the sending. By the time the Faller could be offered, the
    // draw is the last thing that happened, and its moment has passed; without the break the two
    // would count as simultaneous.
    Duel::BreakEffect();
    Duel::Draw(me, 1, REASON_EFFECT);
  });
}

// It answers going from the hand to the Graveyard, whatever sends it, but not from the field or
// the Deck; and as it does not wait, not in the middle of an effect that goes on.
TEST(MistValley, TheFallerRisesWhenSentFromTheHand) {
  {
    Board board;
    Card faller = board.Place(me, LOCATION_HAND, kFaller);
    SendFromHand(board, faller).Trigger(faller).Resolve();
    EXPECT_TRUE(faller.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card faller = board.Place(me, LOCATION_HAND, kFaller);
    SendFromHand(board, faller).Decline(faller).Resolve();
    EXPECT_TRUE(faller.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card faller = board.Place(me, LOCATION_HAND, kFaller);
    SendFromHand(board, faller, /*then_draw=*/true).NeverOffering(faller).Resolve();
  }
  for (Location from : {LOCATION_MZONE, LOCATION_DECK}) {
    Board board;
    Card faller = board.Place(me, from, kFaller);
    board.SendToGrave(me, faller).NeverOffering(faller).Resolve();
  }
}

// The return is made by me even when the monster is the opponent's, so whose effect does it never
// varies between the Valley tests.
static Play ReturnToHand(Board& board, Card card) { return board.SendToHand(me, card); }

TEST(MistValley, TheValleyAnswersAFaceupWindOfYoursReturnedToTheHandOncePerTurn) {
  Board board;
  Card valley = board.Place(me, LOCATION_FZONE, kValley);
  Card first = board.Place(me, LOCATION_MZONE, kWind);
  Card second = board.Place(me, LOCATION_MZONE, kWind);
  // Two decoys that must not be offered below: this one has the right attribute but level 5, the
  // next has level 4 but the wrong attribute.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .level = 5});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .level = 4});
  Card called = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .level = 4});
  Card spare = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .level = 3});
  ReturnToHand(board, first).Trigger(valley).Offering({called, spare}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  // The level 3 spare is still in the Deck and a zone is free, so only the spent use of this turn
  // can keep the Valley quiet.
  ReturnToHand(board, second).NeverOffering(valley).Resolve();
  // Two turn ends pass through the opponent's turn and back to me, after which the Valley can be
  // used again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // No choice is scripted, since spare is the only eligible monster left in the Deck.
  ReturnToHand(board, called).Trigger(valley).Resolve();
  EXPECT_TRUE(spare.IsLocation(LOCATION_MZONE));
}

TEST(MistValley, TheValleySummonsNothingOnceItHasLeft) {
  Board board;
  Card valley = board.Place(me, LOCATION_FZONE, kValley);
  Card returned = board.Place(me, LOCATION_MZONE, kWind);
  Card wind = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .level = 4});
  // The Valley goes to the hand after its effect has been activated but before it resolves, so the
  // effect is on the chain and still summons nothing, though a level 4 monster is there to take.
  ReturnToHand(board, returned)
      .Trigger(valley)
      .Meanwhile([valley] { Duel::SendtoHand(valley, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_DECK));
}

// Its own player's Monster Zones must have room, whatever the opponent's have.
TEST(MistValley, TheValleyNeedsRoomOfItsOwn) {
  Board board;
  Card valley = board.Place(me, LOCATION_FZONE, kValley);
  Group winds = board.Fill(me, LOCATION_MZONE, 5, kWind);
  Card filler = board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .level = 4});
  // Both steps belong to one effect: five monsters become four, then the filler makes five again.
  // The Valley is considered only after the whole effect, when no zone is free.
  board
      .Do(me,
          [winds, filler](const Call&) {
            Duel::SendtoHand(winds[0], REASON_EFFECT);
            Duel::SpecialSummon(filler, me);
          })
      .NeverOffering(valley)
      .Resolve();
}

TEST(MistValley, TheValleyIgnoresOtherReturns) {
  struct Row {
    Player owner;
    Plain monster;
    Position position;
  };
  // Each row breaks a single condition: the monster is the opponent's, is face-down, or is not
  // WIND.
  for (auto [owner, monster, position] :
       {Row{opponent, kWind, POS_FACEUP_ATTACK}, Row{me, kWind, POS_FACEDOWN_DEFENSE},
        Row{me, Plain{.attribute = ATTRIBUTE_EARTH}, POS_FACEUP_ATTACK}}) {
    Board board;
    Card valley = board.Place(me, LOCATION_FZONE, kValley);
    Card returned = board.Place(owner, LOCATION_MZONE, monster, {.position = position});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .level = 4});
    ReturnToHand(board, returned).NeverOffering(valley).Resolve();
  }
}

// Whether it attacks or is attacked, the monster it battled goes back to its owner's hand; a
// direct attack returns nothing.
TEST(MistValley, TheThunderReturnsWhatItBattled) {
  {
    Board board;
    Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
    // The high defense keeps the wall on the field after damage, where the return can still find
    // it.
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(thunder, wall).Forced(thunder).Resolve();
    EXPECT_TRUE(wall.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(thunder.IsLocation(LOCATION_MZONE));
  }
  {
    Board board({.turn_player = opponent});
    // In defense position the Thunder does not destroy the weak attacker, which therefore survives
    // to be returned.
    Card thunder = board.Place(me, LOCATION_MZONE, kThunder, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
    board.Attack(attacker, thunder).Forced(thunder).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(thunder.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
    board.Attack(thunder).NeverOffering(thunder).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - thunder.GetAttack());
  }
}

TEST(MistValley, TheThunderReturnsNothingOnceEitherHasLeftTheBattle) {
  Board board;
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  // A 100 attack monster in attack position is destroyed by the battle, so nothing remains to
  // return and even this mandatory effect does not start.
  board.Attack(thunder, weak).NeverOffering(thunder).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
}

// The monster it battled moved on while the return waits: turned face-down and back, or taken, it
// is still the battle's and goes to its owner's hand; banished and put back, it is a new card out
// of the battle, and stays.
TEST(MistValley, TheThunderReturnsTheMonsterOnlyWhileItIsStillInTheBattle) {
  struct Case {
    Disturbance way;
    bool returned;
  };
  for (auto [way, returned] : {Case{Disturbance::kTurnedAndBack, true},
                               {Disturbance::kTaken, true},
                               {Disturbance::kPutBack, false}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(thunder, wall).Forced(thunder).Meanwhile([&] { Undergo(wall, way); }).Resolve();
    EXPECT_EQ(wall.IsLocation(LOCATION_HAND), returned);
    // The location alone does not say whose hand it is. For kTaken the count of 1 shows that the
    // wall went to its owner and not to the player who took it.
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), returned ? 1 : 0);
    EXPECT_TRUE(thunder.IsLocation(LOCATION_MZONE));
  }
}

// It returns a face-up Mist Valley card of its player's to negate any activation, its own player's
// too, and destroys the activated card; once per chain.
TEST(MistValley, TheSageTradesAMistValleyCardForANegation) {
  Board board;
  Card sage = board.Place(me, LOCATION_MZONE, kSage);
  Card valley = board.Place(me, LOCATION_FZONE, kValley);
  Card theirs = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  // Face-down, so it is missing from the cards offered to the Sage below.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MIST_VALLEY}},
              {.position = POS_FACEDOWN_DEFENSE});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The empty effect only opens a chain for the trap to join. The watcher responds after the
  // Valley is chosen, which shows that the choice is made on activation, not at resolution.
  board.Do(me, [](const Call&) {})
      .Respond(theirs)
      .Respond(sage)
      .Offering({sage, valley})
      .Choose({valley})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(valley.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Had the trap resolved, its 500 would have brought the total to at least 8500.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::Recover(500));
  // A new chain, so the Sage may act again in the same turn. It can pay with itself, and the
  // negation still holds after it has left: the 500 is not gained.
  board.Activate(mine).Respond(sage).Choose({sage}).Resolve();
  EXPECT_TRUE(sage.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(MistValley, TheSageNegatesNothingWhenItsCardTurnedFacedown) {
  Board board;
  Card sage = board.Place(me, LOCATION_MZONE, kSage);
  Card returned = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MIST_VALLEY}});
  Card theirs = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  // The negation depends on the chosen card really being returned. Turned face-down before the
  // Sage resolves, it stays, and the trap then resolves for 8000 + 500 = 8500.
  board.Do(me, [](const Call&) {})
      .Respond(theirs)
      .Respond(sage)
      .Choose({returned})
      .Meanwhile([returned] { Duel::ChangePosition(returned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(returned.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(MistValley, TheSageNegatesNothingWhenItsCardGoesToTheExtraDeck) {
  Board board;
  Card sage = board.Place(me, LOCATION_MZONE, kSage);
  // A Fusion Monster sent to the hand goes to the Extra Deck instead. As it never reaches the
  // hand, the trap is not negated.
  Card fusion = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_MIST_VALLEY}});
  Card theirs = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Do(me, [](const Call&) {}).Respond(theirs).Respond(sage).Choose({fusion}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(MistValley, TheSageAnswersOncePerChain) {
  Board board;
  Card sage = board.Place(me, LOCATION_MZONE, kSage);
  // With two more Mist Valley cards face-up, the Sage does not lack something to return when the
  // second activation comes; only its count stops it.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MIST_VALLEY}});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MIST_VALLEY}});
  Card a = board.PlaceQuick(opponent), b = board.PlaceQuick(opponent);
  board.Do(me, [](const Call&) {})
      .Respond(a)
      .Respond(sage)
      .ChooseAny()
      .Respond(b)
      .NoLongerOffering(sage)
      .Resolve();
}

// The Valley's summon is declared for no player: here the Valley is the opponent's.
TEST(MistValley, TheValleysSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card valley = board.Place(opponent, LOCATION_FZONE, kValley);
  Card wind = board.Place(opponent, LOCATION_MZONE, kWind);
  board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .level = 4});
  board.SendToHand(opponent, wind)
      .Trigger(valley)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
