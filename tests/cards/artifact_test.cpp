/*
 * Builds small duels around five passcodes and checks them by where cards end up and what is still
 * allowed. A scripted step is a chain of calls whose answers follow the order in which they are
 * asked, and Resolve at its end runs it. A Card is a handle that outlives a move, so a test places
 * one and asks for its location later. Calls to Duel name no board; where a test builds a second
 * one, it leaves the first alone from then on.
 */
#include "board.h"

namespace {

constexpr Passcode kShield = 11475049, kCall = 12444060, kCleaner = 12697630, kLock = 20292186,
                   kSwap = 29223325;
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kFacedown = {.position = POS_FACEDOWN};
// Bears the set code but none of the passcodes above, so it counts as an Artifact without bringing
// an effect into the test.
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_ARTIFACT}, .level = 5};

// Sets the card through an effect and resolves it before returning, so the caller finds the card
// already in its zone.
void SetAsSpell(Board& board, Card card) {
  board.Do(me, [card](const Call& call) { Duel::SSet(call.tp, card); }).Resolve();
}

// The first row meets three conditions and each other row drops one: the turn, the Setting, the
// destruction. With three monsters that makes twelve boards.
TEST(Artifact, ASetMonsterRisesOnlyWhenDestroyedThereInTheOpponentsTurn) {
  struct Case {
    Player turn;
    bool set, destroyed, rises;
  };
  for (auto [turn, set, destroyed, rises] : {Case{opponent, true, true, true},
                                             {me, true, true, false},
                                             {opponent, false, true, false},
                                             {opponent, true, false, false}}) {
    for (Passcode code : {kShield, kCleaner, kLock}) {
      Board board({.turn_player = turn});
      // A card to be Set starts in the hand. The other starts in the monster zone, so a false
      // result there also proves that it left.
      Card card = board.Place(me, set ? LOCATION_HAND : LOCATION_MZONE, code);
      if (set) SetAsSpell(board, card);
      // Checks the setup first: a card that failed to be Set could satisfy the rows without a rise
      // for the wrong reason.
      EXPECT_EQ(card.IsLocation(LOCATION_SZONE), set);
      // The init-capture copies the binding, since C++17 does not let a lambda capture a
      // structured binding by name.
      board
          .Do(opponent,
              [card, destroyed = destroyed](const Call&) {
                if (destroyed)
                  Duel::Destroy(card, REASON_EFFECT);
                else
                  Duel::SendtoGrave(card, REASON_EFFECT);
              })
          .Resolve();
      EXPECT_EQ(card.IsLocation(LOCATION_MZONE), rises) << code << " in turn of " << turn.Index();
    }
  }
}

TEST(Artifact, TheShieldKeepsAttacksOffFaceupArtifactsForTheTurnItArrivesInTheOpponentsTurn) {
  for (Player turn : {opponent, me}) {
    Board board({.turn_player = turn});
    Card shield = board.Place(me, LOCATION_HAND, kShield);
    Card member = board.Place(me, LOCATION_MZONE, kMember);
    Card hidden = board.Place(me, LOCATION_MZONE, kMember, kSet);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.SummonByEffect(shield).Resolve();
    Group open = attacker.GetAttackableTarget().monsters;
    // In your own turn the same summon sets up no rule, and the face-up monsters stay open to
    // attack.
    bool shielded = turn == opponent;
    EXPECT_EQ(open.IsContains(member), !shielded);
    EXPECT_EQ(open.IsContains(shield), !shielded);
    EXPECT_TRUE(open.IsContains(hidden));
    if (!shielded) continue;
    board.Destroy(opponent, shield).Resolve();  // the rule outlasts the card
    // open was filled before the destruction, so the targets are asked for anew.
    EXPECT_FALSE(attacker.GetAttackableTarget().monsters.IsContains(member));
  }
}

TEST(Artifact, TheCleanerDestroysOneOrTwoOfYourFacedownCardsOncePerTurn) {
  Board board({.turn_player = opponent});
  Card cleaner = board.Place(me, LOCATION_HAND, kCleaner);
  Card set = board.Place(me, LOCATION_HAND, kShield);
  SetAsSpell(board, set);
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kFacedown);
  Card kept = board.Place(me, LOCATION_MZONE, {}, kSet);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.SummonByEffect(cleaner).Choose({set, trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(set.IsLocation(LOCATION_MZONE));  // destroyed while Set, in the opponent's turn
  // Another copy, so the limit spans cards of this name. kept is still face-down and was spared so
  // far only by the choice of the other two, so its survival shows that the effect did not run
  // again.
  Card second = board.Place(me, LOCATION_HAND, kCleaner);
  board.SummonByEffect(second).Resolve();  // once per turn
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

TEST(Artifact, TheCleanerDestroysALoneFacedownCardUnaskedAndNothingWithoutOne) {
  for (bool lone : {true, false}) {
    Board board({.turn_player = opponent});
    Card cleaner = board.Place(me, LOCATION_HAND, kCleaner);
    if (lone) board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kFacedown);
    board.Place(me, LOCATION_MZONE);
    board.SummonByEffect(cleaner).Forced(cleaner).Resolve();
    // The count covers the whole Graveyard: 1 is the trap alone, so the monster and the cleaner
    // stayed; 0 means neither was hit in its place.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), lone ? 1 : 0);
  }
}

TEST(Artifact, TheLockKeepsTheOpponentsExtraDeckShutForTheTurn) {
  for (Player turn : {opponent, me}) {
    Board board({.turn_player = turn});
    Card lock = board.Place(me, LOCATION_HAND, kLock);
    Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    Card mine = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    Card hand = board.Place(opponent, LOCATION_HAND);
    board.SummonByEffect(lock).Resolve();
    bool locked = turn == opponent;
    EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(opponent, extra), !locked);
    EXPECT_EQ(bool(extra.IsHasEffect(CARD_CLOCK_LIZARD)), locked);
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, hand));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, mine) && !mine.IsHasEffect(CARD_CLOCK_LIZARD));
    if (!locked) continue;
    // Nothing here removes the lock from the field, so it is the end of the turn that lifts the
    // ban.
    board.EndTurn().Resolve();
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, extra));
  }
}

TEST(Artifact, TheCallSummonsAnArtifactFromTheDeckAtThePriceOfTheBattlePhase) {
  Board board;
  Card call = board.Place(me, LOCATION_SZONE, kCall);
  Card copy = board.Place(me, LOCATION_SZONE, kCall);
  Card wanted = board.Place(me, LOCATION_DECK, kShield);
  // Makes the summon a real choice and leaves a target for copy, so copy is not refused for want
  // of an Artifact.
  board.Place(me, LOCATION_DECK, kShield);
  board.Activate(call).Choose(wanted).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanEnterBattlePhase());
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn

  Board late;
  Card trap = late.Place(me, LOCATION_SZONE, kCall);
  late.Place(me, LOCATION_DECK, kShield);
  // A Battle Phase already held can no longer be given up, so the card is refused in Main Phase 2
  // although the deck has a target.
  late.ToBattlePhase().Resolve();
  late.ToMainPhase2().Resolve();
  EXPECT_FALSE(late.CanActivate(trap));
}

TEST(Artifact, TheBattlePhaseIsGivenUpAsTheActivationIsMade) {
  Board board;
  Card call = board.Place(me, LOCATION_SZONE, kCall);
  board.Place(me, LOCATION_DECK, kShield);
  Card negater = board.PlaceQuick(opponent, TYPE_TRAP);
  // The call is chain link 1 and the negater link 2, so the lambda negates the call. Its summon
  // does not happen, yet the Battle Phase is gone: the price falls due at activation, not at
  // resolution.
  board.Activate(call).Respond(negater).Meanwhile([] { Duel::NegateActivation(1); }).Resolve();
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

TEST(Artifact, TheCallDestroysACardWhenTheOpponentDestroysIt) {
  Board board;
  Card call = board.Place(me, LOCATION_SZONE, kCall);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, call).Trigger(call).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));

  Board own;
  Card mine = own.Place(me, LOCATION_SZONE, kCall);
  Card other = own.Place(opponent, LOCATION_MZONE);
  // other is the witness for three destructions: by the call's own controller, which triggers
  // nothing, by the opponent with the effect declined, and by the opponent with it used.
  own.Destroy(me, mine).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  Card again = own.Place(me, LOCATION_SZONE, kCall);
  own.Destroy(opponent, again).Decline(again).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  // Destroyed before the last step of an effect, it still answers.
  Card late = own.Place(me, LOCATION_SZONE, kCall);
  own.Do(opponent,
         [late](const Call& call) {
           Duel::Destroy(late, REASON_EFFECT);
           // Parts the destruction from the draw, so the destruction is not the last thing to
           // happen. An optional effect that needs the last event would miss its chance here.
           Duel::BreakEffect();
           Duel::Draw(call.tp, 1, REASON_EFFECT);
         })
      .Trigger(late)
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(Artifact, TheSwapDestroysASpellOrTrapAndSetsAnArtifactFromTheDeck) {
  Board board;
  Card swap = board.Place(me, LOCATION_SZONE, kSwap);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE);
  Card wanted = board.Place(me, LOCATION_DECK, kShield);
  board.Place(me, LOCATION_DECK, kMember);  // no script: a Spell it cannot be Set as
  board.Activate(swap).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_SZONE) && wanted.IsFacedown());

  Board full;
  Card last = full.Place(me, LOCATION_SZONE, kSwap);
  // last and three fillers take four of the five Spell and Trap zones, so one is free at
  // activation.
  full.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card filler = full.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card target = full.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card kept = full.Place(me, LOCATION_DECK, kShield);
  // The filler takes the fifth zone before the swap resolves. The destruction still happens, but
  // nothing can be Set and kept stays in the deck.
  full.Activate(last).Choose(target).Meanwhile([&] { Duel::SSet(me, filler); }).Resolve();
  EXPECT_TRUE(filler.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_DECK));
}

TEST(Artifact, TheSwapFromTheHandWithOneZoneLeftTargetsOnlyYourOwnRow) {
  Board board;
  Card swap = board.Place(me, LOCATION_HAND, kSwap);
  Plain spell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
  Card first = board.Place(me, LOCATION_SZONE, spell),
       second = board.Place(me, LOCATION_SZONE, spell),
       third = board.Place(me, LOCATION_SZONE, spell),
       fourth = board.Place(me, LOCATION_SZONE, spell);
  // Neither this field card nor the opponent's trap would free a zone in the row. Four spells and
  // the swap itself fill all five, so the target must be one of those four.
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card wanted = board.Place(me, LOCATION_DECK, kShield);
  board.Activate(swap).Offering({first, second, third, fourth}).Choose(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && wanted.IsLocation(LOCATION_SZONE));
}

TEST(Artifact, TheSwapDestroyedByTheOpponentSkipsTheirNextBattlePhase) {
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwap);
  board.Destroy(opponent, swap).Resolve();
  EXPECT_FALSE(board.CanEnterBattlePhase());
  // Two turn ends lead back to the opponent's turn, by which time the skip has been used up.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanEnterBattlePhase());
}

TEST(Artifact, TheSwapDestroyedInTheOpponentsBattlePhaseSkipsTheirNextOne) {
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwap);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.ToBattlePhase().Resolve();
  board.Destroy(opponent, swap).Resolve();
  // The running Battle Phase goes on, and the attack takes 8000 to 7000. The skip falls on the
  // opponent's next turn, two turn ends later, and is gone two ends after that.
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanEnterBattlePhase());

  Board own({.turn_player = opponent});
  Card mine = own.Place(me, LOCATION_SZONE, kSwap);
  own.Destroy(me, mine).Resolve();
  EXPECT_TRUE(own.CanEnterBattlePhase());
}

}  // namespace
