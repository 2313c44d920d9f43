/*
 * Plays out short duels that check two monsters with flip effects, which also call others from the
 * Deck when they leave the field, and a Trap that works from the field and from the Graveyard. A
 * test sets up cards on a fresh Board, starts an action and chains the expected prompts and
 * answers in the order they come, ending with Resolve; only then does it read locations and Life
 * Points. Uses per turn build up on a board, so a scenario that needs an unused turn gets a Board
 * of its own. Many placed cards are decoys that miss a single condition, which shows that the
 * condition is enforced.
 */
#include "board.h"

namespace {

constexpr Passcode kRecaller = 10698416, kBreaker = 15710054, kTrap = 27705190;

constexpr Lying kFacedown = {.position = POS_FACEDOWN_DEFENSE};

// The code matters only where names are compared: calls that share a code make cards of the same
// name, and tests that don't compare names leave it at 0.
Plain Krawler(Passcode code = 0) {
  return {.code = code, .setcodes = {SET_KRAWLER}, .race = RACE_INSECT};
}

Plain Link(LinkMarker markers) {
  return {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = markers};
}

// Flipped, it takes back up to 2 Krawler monsters from the Graveyard unseen, once per turn by name.
TEST(Krawler, TheRecallerTakesBackKrawlersWhenFlipped) {
  Board board;
  Card recaller = board.Place(me, LOCATION_MZONE, kRecaller, kFacedown);
  Card second = board.Place(me, LOCATION_MZONE, kRecaller, kFacedown);
  Card first = board.Place(me, LOCATION_GRAVE, Krawler());
  Card other = board.Place(me, LOCATION_GRAVE, Krawler());
  // These two each miss one condition: the first is a Krawler card but no monster, the second a
  // monster but no Krawler. Offering leaves both out.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_KRAWLER}});
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Reposition(recaller)
      .Trigger(recaller)
      .Offering({first, other})
      .Choose({first, other})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && other.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(first));
  // The first two Krawlers are in the hand by now, so the second copy needs a new target here.
  // Without one it would not be offered anyway, and the once-per-turn check would prove nothing.
  board.Place(me, LOCATION_GRAVE, Krawler());
  board.ChangePosition(me, second, POS_FACEUP_DEFENSE).NeverOffering(second).Resolve();
}

// Flipped in the middle of an effect that goes on, each still acts once it is over, on a target.
TEST(Krawler, TheFlipEffectsWaitAndTarget) {
  for (Passcode passcode : {kRecaller, kBreaker}) {
    Board board;
    Card flipped = board.Place(me, LOCATION_MZONE, passcode, kFacedown);
    Card watcher = board.PlaceTargetWatcher(opponent);
    Card fallen = board.Place(me, LOCATION_GRAVE, Krawler());
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    Card after = board.Place(me, LOCATION_HAND);
    board.ChangePositionAmidEffect(me, flipped, POS_FACEUP_ATTACK, after)
        .Trigger(flipped)
        .Choose({passcode == kRecaller ? fallen : trap})
        .Respond(watcher)
        .Resolve();
    // The watcher's response accounts for the 100 above the starting 8000, which shows that the
    // flip effect did target.
    EXPECT_EQ(Duel::GetLP(opponent), 8100) << passcode;
    EXPECT_TRUE(watcher.IsOnField());
  }
}

// Flipped, it destroys a Spell or Trap on either side, and declares that destruction.
TEST(Krawler, TheBreakerDestroysASpellOrTrapWhenFlipped) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker, kFacedown);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // A monster on the field is no legal choice, so it must be missing from the offered cards below.
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Reposition(breaker)
      .Trigger(breaker)
      .Offering({mine, theirs})
      .Choose({theirs})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, theirs, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsOnField());
}

// Taken away face-up by an opponent's card effect to anywhere but the Deck, each calls 2 Krawlers
// of different names (not its own) face-down; otherwise it is not offered.
TEST(Krawler, TheLeaversCallTwoKrawlersFaceDown) {
  // The defaults describe the case that works: an opponent's effect takes a face-up monster and
  // the call is offered. A row sets only the flags in which it differs, up to the last one it
  // needs.
  struct Case {
    const char* name;
    std::function<void(Card)> take;
    bool mine = false;
    bool facedown = false;
    bool offered = true;
  };
  const Case cases[] = {
      {"to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }},
      {"banished", [](Card c) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); }},
      {"destroyed", [](Card c) { Duel::Destroy(c, REASON_EFFECT); }},
      {"to the Deck", [](Card c) { Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT); }, false,
       false, false},
      {"by my effect", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }, true, false, false},
      {"face-down", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }, false, true, false},
  };
  for (Passcode passcode : {kRecaller, kBreaker}) {
    for (const Case& c : cases) {
      Board board;
      Card leaver = board.Place(me, LOCATION_MZONE, passcode,
                                c.facedown ? kFacedown : Lying{.position = POS_FACEUP_ATTACK});
      // A copy of the leaver's own name, which the call must not count.
      board.Place(me, LOCATION_DECK, passcode);
      // With two cards named 900100 and one named 900200, a legal pair has to take the 900200 and
      // just one of the others, so the duplicate stays in the Deck.
      Card first = board.Place(me, LOCATION_DECK, Krawler(900100));
      Card same = board.Place(me, LOCATION_DECK, Krawler(900100));
      Card other = board.Place(me, LOCATION_DECK, Krawler(900200));
      // The lambda holds references to the loop's locals, so the play has to be resolved before
      // this iteration ends, as both branches below do.
      Play play = board.Do(c.mine ? me : opponent, [&](const Call&) { c.take(leaver); });
      if (!c.offered) {
        play.NeverOffering(leaver).Resolve();
        continue;
      }
      play.By(me).Trigger(leaver).Choose({first, other}).Resolve();
      EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && first.IsFacedown()) << c.name;
      EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && other.IsDefensePos());
      // Though it is summoned face-down, the opponent must have been shown which card it is.
      EXPECT_TRUE(board.WasShown(other, opponent));
      EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
    }
  }
}

// In the first half the Deck holds only one usable name, since the leaver's own does not count and
// the other two cards match. In the second, two names are available, so only the destruction by
// battle can hold the call back.
TEST(Krawler, NoCallWithoutTwoNamesOrByBattle) {
  Board board;
  Card leaver = board.Place(me, LOCATION_MZONE, kRecaller);
  board.Place(me, LOCATION_DECK, kRecaller);
  board.Place(me, LOCATION_DECK, Krawler(900100));
  board.Place(me, LOCATION_DECK, Krawler(900100));
  board.Destroy(opponent, leaver).NeverOffering(leaver).Resolve();

  Board battle({.turn_player = opponent});
  Card fought = battle.Place(me, LOCATION_MZONE, kBreaker);
  battle.Place(me, LOCATION_DECK, Krawler(900100));
  battle.Place(me, LOCATION_DECK, Krawler(900200));
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  battle.Attack(attacker, fought).NeverOffering(fought).Resolve();
  // Confirms that the battle did destroy it, so the missing offer is not due to the monster
  // surviving.
  EXPECT_TRUE(fought.IsLocation(LOCATION_GRAVE));
}

// The opponent's monster effect becomes theirs to return one of my face-up monsters, which they
// choose; a Spell, or my own monster effect, is not answered.
TEST(Krawler, TheTrapTurnsAnOpponentsMonsterEffectAside) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card krawler = board.Place(me, LOCATION_MZONE, Krawler());
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  board.Activate(spell).NeverOffering(trap).Resolve();
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  board.Activate(mine).NeverOffering(trap).Resolve();
  // The gain of 500 is a marker: had the original effect still resolved, the opponent would end at
  // 8500 instead of 8000.
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  // The opponent makes the choice, although the Trap is mine. Taking the other monster leaves the
  // Krawler face-up, so the second Trap's condition still holds below and only the earlier use in
  // this turn can stop it.
  board.Activate(quick).Respond(trap).By(opponent).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(krawler.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Activate(again).NeverOffering(second).Resolve();
}

TEST(Krawler, TheTrapNeedsAFaceUpKrawler) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  // Each monster meets half of the condition: this one is a Krawler but face-down, the next is
  // face-up but no Krawler.
  board.Place(me, LOCATION_MZONE, Krawler(), kFacedown);
  board.Place(me, LOCATION_MZONE, Plain{});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Activate(quick).NeverOffering(trap).Resolve();
}

// From the Graveyard it puts a Krawler face-down where a Link monster, the opponent's too, points
// into my Main Monster Zones; in a turn when the Trap was activated it is not available.
TEST(Krawler, TheTrapSummonsAKrawlerWhereALinkPoints) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  // The field is seen from the opponent's side: their zone 5 lies above their column 1, so top
  // left is their column 0, which faces my zone 4. That is the sequence expected of the summoned
  // Krawler.
  Card link = board.Place(opponent, LOCATION_MZONE, Link(LINK_MARKER_TOP_LEFT), {.sequence = 5});
  // Its arrow points away from my side of the field, so it is not offered as a target.
  board.Place(opponent, LOCATION_MZONE, Link(LINK_MARKER_BOTTOM));
  Card krawler = board.Place(me, LOCATION_DECK, Krawler());
  Card held = board.Place(me, LOCATION_HAND, Krawler());
  Card fallen = board.Place(me, LOCATION_GRAVE, Krawler());
  board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(trap)
      .Offering({link})
      .Choose({link})
      .Offering({krawler, held, fallen})
      .Choose({krawler})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(krawler.IsLocation(LOCATION_MZONE) && krawler.IsFacedown());
  EXPECT_TRUE(krawler.IsControler(me));
  EXPECT_EQ(krawler.GetSequence(), 4);
  EXPECT_TRUE(board.WasShown(krawler, opponent));

  Board used;
  Card set = used.Place(me, LOCATION_SZONE, kTrap);
  Card grave = used.Place(me, LOCATION_GRAVE, kTrap);
  Card returned = used.Place(me, LOCATION_MZONE, Krawler());
  // Pointing right from zone 1 gives zone 2, and a Krawler waits in the hand, so the Graveyard
  // copy lacks neither a target nor a monster to summon. What stops it is the Trap activated in
  // this turn.
  used.Place(me, LOCATION_MZONE, Link(LINK_MARKER_RIGHT), {.sequence = 1});
  used.Place(me, LOCATION_HAND, Krawler());
  Card quick = used.PlaceQuick(opponent, TYPE_MONSTER);
  used.Activate(quick).Respond(set).By(opponent).Choose({returned}).Resolve();
  EXPECT_FALSE(used.CanActivate(grave));
}

// The Trap's summon from the Graveyard effect is declared for no player: here it is the
// opponent's.
TEST(Krawler, TheTrapsSummonIsDeclaredForNoPlayer) {
  // The opponent has to be the turn player to start the effect. Having it belong to them checks
  // that the declared player does not follow whoever controls the card.
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_GRAVE, kTrap);
  board.Place(opponent, LOCATION_MZONE, Link(LINK_MARKER_RIGHT), {.sequence = 1});
  board.Place(opponent, LOCATION_DECK, Krawler());
  board.Activate(trap)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE);
      })
      .Resolve();
}

// The leavers' call of two from the Deck is declared for no player: here they are the opponent's.
TEST(Krawler, TheLeaversCallIsDeclaredForNoPlayer) {
  for (Passcode passcode : {kRecaller, kBreaker}) {
    // Adds the passcode to failure messages, including those raised inside the declaration helper,
    // which is not told which card is being tested.
    SCOPED_TRACE(passcode);
    Board board;
    Card leaver = board.Place(opponent, LOCATION_MZONE, passcode, {.position = POS_FACEUP_ATTACK});
    board.Place(opponent, LOCATION_DECK, Krawler(900100));
    board.Place(opponent, LOCATION_DECK, Krawler(900200));
    // The roles are swapped: my effect takes the opponent's monster, so the trigger is theirs and
    // By hands them the decisions.
    board.Do(me, [&](const Call&) { Duel::SendtoHand(leaver, REASON_EFFECT); })
        .By(opponent)
        .Trigger(leaver)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(2)
        .Resolve();
  }
}

}  // namespace
