/*
 * Plays out small duels that check when the Ghostrick cards may be used and what they leave
 * behind. A test places cards on a Board, scripts a play as a chain of steps closed by Resolve,
 * then reads positions, locations and Life Points. The steps in between give the players' answers,
 * and Meanwhile slips a change in between activation and resolution. Many of the Trap's tests
 * share TrapBoard, which meets its activation condition. Duel calls name no board, so a test with
 * several boards finishes with one before it starts the next.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSearcher = 16279989, kHider = 24101897, kTrap = 27170599, kTurner = 27491571,
                   kField = 29400787;

const Plain kGhostrick = {.setcodes = {SET_GHOSTRICK}};

// Each of the three can be Normal Summoned only beside a face-up Ghostrick monster, but can always
// be Set.
TEST(Ghostrick, MonstersAreNormalSummonedOnlyBesideAFaceupGhostrick) {
  for (Passcode monster : {kSearcher, kHider, kTurner}) {
    // Nine fresh boards come from this pair of loops, three monsters by three companions. POS_NONE
    // stands for no companion at all, so that case places nothing; it and the face-down companion
    // must both refuse the Normal Summon.
    for (Position beside : {POS_NONE, POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK}) {
      Board board;
      if (beside != POS_NONE) board.Place(me, LOCATION_MZONE, kGhostrick, {.position = beside});
      Card card = board.Place(me, LOCATION_HAND, monster);
      EXPECT_EQ(board.CanSummon(card), beside == POS_FACEUP_ATTACK) << monster;
      EXPECT_TRUE(board.CanSet(card));
    }
  }
  // The opponent's Ghostrick does not count.
  Board board;
  board.Place(opponent, LOCATION_MZONE, kGhostrick);
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kTurner)));
}

// The use is spent by the activation: flipped up again, the monster cannot hide again that turn.
TEST(Ghostrick, MonstersHideOncePerTurn) {
  for (Passcode monster : {kSearcher, kHider, kTurner}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, monster);
    board.Activate(card, 0).Resolve();
    EXPECT_TRUE(card.IsPosition(POS_FACEDOWN_DEFENSE)) << monster;
    // The flip has to come before the check: a face-down monster could not activate the effect
    // anyway, so a refusal would not show that the use is spent.
    board.Do(me, [=](const Call&) { Duel::ChangePosition(card, POS_FACEUP_ATTACK); }).Resolve();
    EXPECT_FALSE(board.CanActivate(card, 0));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanActivate(card, 0));
  }
  // Turned face-down before it resolves, it stays as it is, and the use is spent.
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Activate(card, 0)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.Do(me, [=](const Call&) { Duel::ChangePosition(card, POS_FACEUP_ATTACK); }).Resolve();
  EXPECT_FALSE(board.CanActivate(card, 0));
}

TEST(Ghostrick, TheSearcherFindsAGhostrickSpellOrTrapOnBattleDamageOncePerTurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card second = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Place(me, LOCATION_DECK, kGhostrick);
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GHOSTRICK}});
  // Left in the Deck after the first search, this Trap is still there for the second searcher to
  // find, so its silence below points to the once-per-turn limit.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_GHOSTRICK}});
  board.Attack(searcher).Trigger(searcher).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  board.Attack(second).NeverOffering(second).Resolve();
}

TEST(Ghostrick, TheHiderTurnsDownTheBigMonstersThatEitherPlayerSummons) {
  struct Case {
    Player summoner;
    int level;
    bool turned;
  };
  // Levels 4 and 3 sit on either side of the threshold: 4 is turned down whoever summons it, 3 is
  // left alone. The summoner is also the turn player, since a Normal Summon is made in one's own
  // turn.
  for (Case c : {Case{opponent, 4, true}, {me, 4, true}, {opponent, 3, false}}) {
    Board board({.turn_player = c.summoner});
    board.Place(me, LOCATION_MZONE, kHider);
    board.Place(me, LOCATION_MZONE, kGhostrick);
    Card monster = board.Place(c.summoner, LOCATION_HAND, {.level = c.level});
    board.Summon(monster).Resolve();
    EXPECT_EQ(monster.IsFacedown(), c.turned) << c.level;
  }
  // The other Ghostrick may be the opponent's.
  {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, kHider);
    board.Place(opponent, LOCATION_MZONE, kGhostrick);
    Card monster = board.Place(opponent, LOCATION_HAND, {.level = 4});
    board.Summon(monster).Resolve();
    EXPECT_TRUE(monster.IsFacedown());
  }
  // Alone, or when the other Ghostrick leaves before it resolves, it does nothing.
  for (bool alone : {true, false}) {
    Board board;
    Card hider = board.Place(me, LOCATION_MZONE, kHider);
    Card other = alone ? Card() : board.Place(me, LOCATION_MZONE, kGhostrick);
    Card monster = board.Place(me, LOCATION_HAND, {.level = 4});
    Play play = board.Summon(monster);
    // The two halves test the same condition at different moments. Alone, the hider must not even
    // be offered; with a companion it activates, and the companion's destruction before resolution
    // makes it do nothing.
    if (alone) {
      play.NeverOffering(hider).Resolve();
    } else {
      play.Meanwhile([&] { Duel::Destroy(other, REASON_EFFECT); }).Resolve();
    }
    EXPECT_TRUE(monster.IsFaceup());
  }
}

// An earlier link's cost banishes the summoned monster and returns it before the hider's link is
// made: the monster on the field is a new card, not the one summoned, and stays face-up.
TEST(Ghostrick, TheHiderPassesOverAMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card hider = board.Place(me, LOCATION_MZONE, kHider);
  board.Place(me, LOCATION_MZONE, kGhostrick);
  Card monster = board.Place(opponent, LOCATION_HAND, {.level = 4});
  BanishesAndReturnsOn(board.Place(opponent, LOCATION_MZONE), EVENT_SUMMON_SUCCESS, monster);
  board.Summon(monster).NeverOffering(hider).Resolve();
  ASSERT_TRUE(monster.IsOnField());
  EXPECT_TRUE(monster.IsFaceup());
}

TEST(Ghostrick, TheTurnerTurnsDownAnOpposingMonsterOncePerTurn) {
  Board board;
  Card turner = board.Place(me, LOCATION_MZONE, kTurner);
  board.Place(me, LOCATION_MZONE, kGhostrick);
  Card own = board.Place(me, LOCATION_MZONE);
  (void)own;
  board.Place(opponent, LOCATION_MZONE);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(turner, 1).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsPosition(POS_FACEDOWN_DEFENSE));
  // A new face-up monster keeps a target available, so the refusal comes from the spent use.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(turner, 1));
}

// ---- The Trap

struct TrapBoard {
  TrapBoard() {
    trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_GHOSTRICK}});
    target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  }
  Board board;
  Card trap, target;
};

TEST(Ghostrick, TheTrapIsActivatedOnlyBesideAGhostrickLinkOrFieldSpell) {
  struct Case {
    Plain card;
    Location place;
    bool offered;
  };
  // A Ghostrick Link Monster meets the condition; a Field Spell without the setcode and a
  // Ghostrick that is no Link do not. The remaining way, a Ghostrick Field Spell, is the setup of
  // TrapBoard and is covered by the tests that use it.
  for (Case c : {Case{{.type = TYPE_MONSTER | TYPE_LINK | TYPE_EFFECT,
                .setcodes = {SET_GHOSTRICK},
                .level = 1,
                .defense = 0,
                .markers = LINK_MARKER_TOP},
                      LOCATION_MZONE,
                      true},
                 {{.type = TYPE_SPELL | TYPE_FIELD}, LOCATION_FZONE, false},
                 {kGhostrick, LOCATION_MZONE, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(me, c.place, c.card);
    // Gives the Trap something to target, so that a refusal can be put down to the card beside it.
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(trap), c.offered);
  }
}

TEST(Ghostrick, TheTrapNegatesAndHidesItsTargetAtTheEndPhase) {
  TrapBoard b;
  b.board.Activate(b.trap).Choose({b.target}).By(opponent).No().Resolve();
  EXPECT_TRUE(b.trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(b.target.IsDisabled());
  b.board.EndTurn().Resolve();
  EXPECT_TRUE(b.target.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_FALSE(b.target.IsDisabled());
}

TEST(Ghostrick, TheTrapsTargetCannotAttack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_GHOSTRICK}});
  Card target = board.Place(opponent, LOCATION_MZONE);
  // The opponent's action with an empty body only opens a chain that the Trap can answer in the
  // opponent's turn, the turn in which the target could otherwise attack.
  board.Do(opponent, [](const Call&) {}).Respond(trap).Choose({target}).By(opponent).No().Resolve();
  EXPECT_FALSE(board.CanAttack(target));
}

TEST(Ghostrick, TheOpponentMayPayToHaveTheTrapSetAgain) {
  TrapBoard b;
  bool heard = false;
  DuelWatcher(b.target, EVENT_SSET)
      .SetOperation([&](const Call& call) {
        // Assigned rather than accumulated, so the last Set event decides. It must report the Trap
        // as the card Set, me as both the player concerned and the one responsible, and the Trap's
        // own effect as the cause.
        heard = call.eg.IsContains(b.trap) && call.rp == me && call.ep == me &&
                (call.r & REASON_EFFECT) && call.re.GetHandler() == b.trap;
      })
      .RegisterFor(me);
  b.board.Activate(b.trap).Choose({b.target}).By(opponent).Yes().Resolve();
  // Paying costs 2000, from 8000 down to 6000, and it buys off the whole effect: the target is not
  // negated now, nor turned face-down in the End Phase.
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  EXPECT_TRUE(b.trap.IsLocation(LOCATION_SZONE) && b.trap.IsFacedown());
  EXPECT_TRUE(heard);
  EXPECT_FALSE(b.target.IsDisabled());
  b.board.EndTurn().Resolve();
  EXPECT_TRUE(b.target.IsFaceup());
}

// Only 1 card of its name per turn: even Set again, it waits for the next turn.
TEST(Ghostrick, TheTrapIsActivatedOncePerTurn) {
  TrapBoard b;
  Card second = b.board.Place(me, LOCATION_SZONE, kTrap);
  b.board.Activate(b.trap).Choose({b.target}).By(opponent).No().Resolve();
  EXPECT_FALSE(b.board.CanActivate(second));
  b.board.EndTurn().Resolve();
  b.board.EndTurn().Resolve();
  // The first target was turned face-down in the End Phase, so the second Trap is given a new
  // face-up monster to target.
  b.board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(b.board.CanActivate(second));
}

// An opponent who cannot pay is not asked; a target turned face-down before it resolves is left.
TEST(Ghostrick, TheTrapAsksOnlyAnOpponentWhoCanPay) {
  TrapBoard b;
  // One point short of the 2000 to pay, so the play has no answer from the opponent and the
  // negation goes through unasked.
  Duel::SetLP(opponent, 1999);
  b.board.Activate(b.trap).Choose({b.target}).Resolve();
  EXPECT_TRUE(b.target.IsDisabled());

  TrapBoard again;
  again.board.Activate(again.trap)
      .Choose({again.target})
      .Meanwhile([&] { Duel::ChangePosition(again.target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The 1999 set earlier belonged to the board before; this one began at 8000, and the full total
  // shows that nothing was paid.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_FALSE(again.target.IsDisabled());
}

// The End Phase change waits on the flag of that very card: a monster that left and came back is
// not turned.
TEST(Ghostrick, TheTrapsEndPhaseChangeNeedsItsFlag) {
  TrapBoard b;
  b.board.Activate(b.trap).Choose({b.target}).By(opponent).No().Resolve();
  // A change of battle position does not take the monster off the field; the trip to the hand and
  // back in the next action does, and that is what costs it the flag.
  b.board.Do(me, [&](const Call&) { Duel::ChangePosition(b.target, POS_FACEUP_DEFENSE); })
      .Resolve();
  b.board
      .Do(me,
          [&](const Call& call) {
            Duel::SendtoHand(b.target, REASON_EFFECT);
            Duel::SpecialSummon(b.target, call.Opponent(), {.to = opponent});
          })
      .Resolve();
  b.board.EndTurn().Resolve();
  EXPECT_TRUE(b.target.IsFaceup());
}

// ---- The Field Spell

TEST(Ghostrick, TheFieldLetsMonstersPastFacedownOnesAndSearchesOnDirectAttacks) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  (void)field;
  Card hidden = board.Place(me, LOCATION_MZONE, kGhostrick, {.position = POS_FACEDOWN_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // Two Ghostricks go into the Deck so that one is left after the first search. The second
  // attack's trigger still has something to find, and the hand count of 1 at the end shows that
  // the destroyed field added nothing.
  board.Place(me, LOCATION_DECK, kGhostrick);
  Card found = board.Place(me, LOCATION_DECK, kGhostrick);
  board.Attack(attacker).By(me).Trigger(field).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1500);
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE));

  // Gone before it resolves, it adds nothing.
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(second)
      .By(me)
      .Trigger(field)
      .Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); })
      .By(opponent)
      .No()  // the attack, which the face-down monster now stops, is called off
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(Ghostrick, TheFieldForbidsAttacksOnFacedownMonstersAndShieldsTheOpponent) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card faceup = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Group offered = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(offered.IsContains(faceup));
  EXPECT_FALSE(offered.IsContains(hidden));
  board.Attack(attacker, faceup).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);  // no battle damage
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE));
  board.Do(me, [](const Call& call) { Duel::Damage(call.Opponent(), 500, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // The same effect aimed the other way: its user is the opponent, so call.Opponent() is me, and
  // 500 points are lost. The shield covers only the opponent of the field's controller.
  board.Do(opponent, [](const Call& call) { Duel::Damage(call.Opponent(), 500, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

// The searches are chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Ghostrick, TheSearchesAreDeclaredForNoPlayer) {
  // Both searches must announce the same thing, one card to the hand from the Deck, with PLAYER_0
  // as the player even though the opponent is the one searching. Inspect reads it before the
  // effect resolves.
  auto from_deck = [] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); };
  {
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_MZONE, kSearcher);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GHOSTRICK}});
    board.Attack(searcher).Trigger(searcher).Inspect(from_deck).ChooseAny().Resolve();
  }
  {
    Board board;
    Card field = board.Place(opponent, LOCATION_FZONE, kField);
    board.Place(opponent, LOCATION_MZONE, kGhostrick, {.position = POS_FACEDOWN_DEFENSE});
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
    board.Place(opponent, LOCATION_DECK, kGhostrick);
    board.Attack(attacker).By(opponent).Trigger(field).Inspect(from_deck).ChooseAny().Resolve();
  }
}

}  // namespace
