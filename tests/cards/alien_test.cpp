/*
 * Checks cards that place A-Counters, take control of monsters and merge them by Level, each on
 * scripted duels. Most tests set up a Board, often with a monster already marked through Marked,
 * then run a summon, attack or activation with its expected answers and look at controller,
 * location, counters and Life Points. Several disturb the game between activation and resolution
 * through Meanwhile, to separate what is fixed at activation from what is checked again on
 * resolving. Attacks, phase changes and destructions build on the state that the previous play
 * left, so their order within a test must be kept.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kJoiner = 15475415, kSnare = 17490535, kTakeover = 21768554, kMerger = 24082387,
                   kHunter = 24104865, kInvader = 25920413;

const Plain kMember = {.setcodes = {SET_ALIEN}, .attribute = ATTRIBUTE_LIGHT, .race = RACE_REPTILE};

// Puts the counters on directly, without any card effect, so a test can start from a marked
// monster without playing the card that would mark it. Without a plain argument the monster has
// the default values.
Card Marked(Board& board, Player player, int counters, Plain plain = {}) {
  Card card = board.Place(player, LOCATION_MZONE, plain);
  card.AddCounter(COUNTER_A, counters);
  return card;
}

// ---- The joiner

TEST(Alien, TheJoinerFollowsYourAlienNormalSummonAndPlacesTwoCounters) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kJoiner);
  Card member = board.Place(me, LOCATION_HAND, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The face-down monster cannot take a counter, which leaves one candidate. That is why no Choose
  // is scripted and both counters land on the face-up one.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Summon(member).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(theirs.GetCounter(COUNTER_A), 2);
}

TEST(Alien, TheJoinerMayPutBothCountersOnOneOfSeveral) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kJoiner);
  Card member = board.Place(me, LOCATION_HAND, kMember);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  // Each counter is asked for separately, and the same monster may be named twice. The zero on the
  // other monster shows that the two are not spread out by themselves.
  board.Summon(member).Trigger(card).Choose(second).Choose(second).Resolve();
  EXPECT_EQ(second.GetCounter(COUNTER_A), 2);
  EXPECT_EQ(first.GetCounter(COUNTER_A), 0);
}

TEST(Alien, TheJoinerAnswersOnlyItsPlayersAlienAndCountsOnlyAfterItsOwnSummon) {
  Board plain;
  plain.Place(me, LOCATION_HAND, kJoiner);
  plain.Summon(plain.Place(me, LOCATION_HAND)).Resolve();  // not an Alien: nothing is offered

  Board board;
  Card card = board.Place(me, LOCATION_HAND, kJoiner);
  Card member = board.Place(me, LOCATION_HAND, kMember);
  // The offer is made but refused: the card stays in hand, so following the summon is a choice.
  board.Summon(member).Decline(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));

  // Here the opponent Normal Summons an Alien. No answer is scripted, since the card in my hand
  // must not respond to it.
  Board theirs({.turn_player = opponent});
  theirs.Place(me, LOCATION_HAND, kJoiner);
  theirs.Summon(theirs.Place(opponent, LOCATION_HAND, kMember)).Resolve();

  Board other;
  Card joiner = other.Place(me, LOCATION_HAND, kJoiner);
  Card target = other.Place(opponent, LOCATION_MZONE);
  // The joiner arrives through another card's effect instead of its own, so it places nothing
  // although a face-up target is there.
  other.SummonByEffect(joiner).Resolve();
  EXPECT_EQ(target.GetCounter(COUNTER_A), 0);
}

// ---- The snare

TEST(Alien, TheSnareTakesTheAttackerThatDestroyedAnAttackedReptile) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSnare);
  Card reptile = board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The attack destroys the Reptile, and the Trap is activated in answer to that. The attacker
  // must survive the battle to be taken, hence its 2000 ATK.
  board.Attack(attacker, reptile).Respond(trap).Resolve();
  EXPECT_TRUE(attacker.IsControler(me));
  EXPECT_TRUE(attacker.IsRace(RACE_REPTILE));
  // A turn face-down ends the Reptile, not the control.
  board.ChangePosition(me, attacker, POS_FACEDOWN_DEFENSE).Resolve();
  // Going face-down and up again clears the changed race but not the change of control, so the two
  // parts of the effect have different lifetimes.
  board.ChangePosition(me, attacker, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(attacker.IsControler(me));
  EXPECT_FALSE(attacker.IsRace(RACE_REPTILE));

  // Turned face-down before the Trap resolves, it is taken, and flipped face-up it is what it was.
  Board hidden({.turn_player = opponent});
  Card snare = hidden.Place(me, LOCATION_SZONE, kSnare);
  Card victim = hidden.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
  Card taken = hidden.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  hidden.Attack(taken, victim)
      .Respond(snare)
      .Meanwhile([&] { Duel::ChangePosition(taken, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(taken.IsControler(me));
  hidden.ChangePosition(me, taken, POS_FACEUP_ATTACK).Resolve();
  // The attacker was face-down when the Trap resolved, so the race change did not take hold and
  // does not appear later when it is flipped.
  EXPECT_FALSE(taken.IsRace(RACE_REPTILE));
}

// Banished and returned while the Trap's link waits, the attacker is another monster to it: it
// stays with the opponent, and what it is.
TEST(Alien, TheSnareTakesNoAttackerThatLeftAndCameBack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSnare);
  Card reptile = board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
  // The race is set to Warrior so that a change to Reptile, or its absence, can be read off at the
  // end.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.race = RACE_WARRIOR, .attack = 2000});
  board.Attack(attacker, reptile)
      .Respond(trap)
      .Meanwhile([&] {
        // The same Card handle goes on naming the monster after it returns, yet the waiting link
        // no longer finds the attacker it was activated for.
        Duel::Remove(attacker, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(attacker);
      })
      .Resolve();
  // Asserted first, because the checks on controller and race mean nothing if the monster did not
  // come back.
  ASSERT_TRUE(attacker.IsOnField());
  EXPECT_TRUE(attacker.IsControler(opponent));
  EXPECT_FALSE(attacker.IsRace(RACE_REPTILE));
}

// The Reptile is banished from the Graveyard as the cost of its own trigger before the Trap could
// answer: no longer in the Graveyard, it no longer lets the Trap be activated.
TEST(Alien, TheSnareNeedsTheReptileStillInTheGraveyard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSnare);
  Card reptile = board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Gives the Reptile a trigger on its destruction by battle whose cost is to banish itself. The
  // play takes that trigger first, and by the time the Trap could be offered the Graveyard no
  // longer holds the Reptile.
  board.BanishesItselfOn(reptile, EVENT_BATTLE_DESTROYED);
  board.Attack(attacker, reptile).Trigger(reptile).NeverOffering(trap).Resolve();
  EXPECT_TRUE(reptile.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(attacker.IsControler(opponent));
}

TEST(Alien, TheSnareNeedsAnAttackedReptileDestroyedAlone) {
  // Each round breaks one condition. In the first a Reptile is destroyed but was the attacker; in
  // the second the destroyed monster was attacked but is a Dinosaur.
  for (bool attacking : {true, false}) {
    // The side that attacks must be the turn player.
    Board board({.turn_player = attacking ? me : opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kSnare);
    Card mine = board.Place(me, LOCATION_MZONE, {.race = attacking ? RACE_REPTILE : RACE_DINOSAUR});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    (attacking ? board.Attack(mine, theirs) : board.Attack(theirs, mine))
        .NeverOffering(trap)
        .Resolve();
    // The monster was destroyed in both rounds, so the Trap stayed silent because of the broken
    // condition and not for want of a destruction.
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(theirs.IsControler(opponent));
  }
}

// ---- The takeover

TEST(Alien, TheTakeoverHoldsMarkedMonstersWhileTheyKeepACounter) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTakeover);
  Card marked = Marked(board, opponent, 1);
  board.Place(opponent, LOCATION_MZONE);
  // A marked monster is not enough: the Trap also needs an Alien on my side, and the next check
  // shows that a face-down one does not count.
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, kMember);
  board.Activate(trap).Resolve();  // the unmarked monster is no target
  EXPECT_TRUE(marked.IsControler(me));
  // The End Phase destroys the Trap, and the borrowed monster goes back with it.
  board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(marked.IsControler(opponent)) << "control ends with the card";
}

TEST(Alien, TheTakeoverIsDestroyedOnlyWhileItStaysOnTheField) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTakeover);
  board.Place(me, LOCATION_MZONE, kMember);
  Marked(board, opponent, 1);
  board.Activate(trap).Resolve();
  // The Trap returns to the hand while the link that would destroy it is waiting. It must stay
  // there, since the destruction applies to a card still on the field.
  board.EndTurn().Meanwhile([&] { Duel::SendtoHand(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
}

TEST(Alien, ControlGoesBackWhenTheCounterIsRemoved) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTakeover);
  board.Place(me, LOCATION_MZONE, kMember);
  Card marked = Marked(board, opponent, 1);
  board.Activate(trap).Resolve();
  ASSERT_TRUE(marked.IsControler(me));
  // The counter is taken off directly, outside any play. Settle then lets the duel notice that the
  // condition for control has ended; without it the check could see the old controller.
  marked.RemoveCounter(me, COUNTER_A, 1, REASON_EFFECT);
  board.Settle().Resolve();
  EXPECT_TRUE(marked.IsControler(opponent));
}

TEST(Alien, TheTakeoverTakesNothingOnceItIsGone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTakeover);
  board.Place(me, LOCATION_MZONE, kMember);
  Card marked = Marked(board, opponent, 1);
  // The Trap holds the monsters by staying on the field, so if it is destroyed before its link
  // resolves, it has nothing to hold them with.
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(marked.IsControler(opponent));
}

TEST(Alien, WithoutRoomForEveryTargetTheTakeoverTakesNothingAndStays) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTakeover);
  board.Place(me, LOCATION_MZONE, kMember);
  // With the Alien these occupy three of the five Main Monster Zones. Two are free at activation,
  // just enough for both targets.
  board.Fill(me, LOCATION_MZONE, 2);
  Card first = Marked(board, opponent, 1), second = Marked(board, opponent, 1);
  board.Activate(trap)
      .Choose({first, second})
      .Meanwhile([&] { Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me); })
      .Resolve();
  EXPECT_TRUE(first.IsControler(opponent) && second.IsControler(opponent));
  board.EndTurn().Resolve();
  // After a resolution that took nothing, the End Phase does not destroy the Trap either.
  EXPECT_TRUE(trap.IsOnField());
}

// ---- The merger

TEST(Alien, TheMergerSummonsAnAlienOfTheTotalOriginalLevel) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kMerger);
  Card first = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card second = board.Place(me, LOCATION_MZONE, {.level = 4});
  // Raises the current Level from 4 to 5, so the current total is 9 while the original total stays
  // 8.
  first.UpdateLevel(1);
  // Level 9, which would match the current total of 5 + 4. Its presence must not allow the
  // activation.
  Card seven = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ALIEN}, .level = 9});
  EXPECT_FALSE(board.CanActivate(trap)) << "the sum is of the original Levels";
  Card eight = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ALIEN}, .level = 8});
  // Two materials of original Level 4 call for a Level 8 Alien, and the Level 9 one stays in the
  // Deck.
  board.Activate(trap).Choose(first).Choose(second).Resolve();
  EXPECT_TRUE(eight.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(seven.IsOnField());
  // A successful summon costs no Life Points; the damage belongs to the case tested next.
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Alien, TheMergerHurtsWhenNothingIsSummoned) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kMerger);
  Card sent = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card three = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ALIEN}, .level = 3});
  // The one fitting Alien leaves the Deck after the activation. The material is still gone,
  // nothing is summoned, and the user falls from 8000 to 6000.
  board.Activate(trap).Meanwhile([&] { Duel::SendtoGrave(three, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 6000);
}

// ---- The hunter

TEST(Alien, TheHunterTakesTheMarkedMonstersItDestroyedWhileAttacking) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kHunter);
  Card marked = Marked(board, opponent, 1, {.attack = 500});
  Card plain = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // One extra attack lets the hunter destroy both monsters in the same Battle Phase. They differ
  // only in the counter, so that is what decides which one is taken.
  board.Affect(card, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(card, marked).Resolve();
  board.Attack(card, plain).Resolve();
  // The hunter takes its monsters when the Battle Phase ends, so the result can be read only after
  // moving on.
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_MZONE) && marked.IsControler(me));
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  // A monster of mine that the hunter did not take. It must survive the hunter's destruction,
  // while the taken one goes down with it.
  Card other = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, card).Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsOnField());
}

// The monster that the first hunter destroyed came back and fell to a second one: it is the second
// one's to take, and the first, whose group still holds it, takes nothing.
TEST(Alien, TheHunterTakesOnlyAMonsterThatItDestroyedItself) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kHunter);
  Card second = board.Place(me, LOCATION_MZONE, kHunter);
  Card marked = Marked(board, opponent, 1, {.attack = 500});
  board.Attack(first, marked).Resolve();
  ASSERT_TRUE(marked.IsLocation(LOCATION_GRAVE));
  board
      .Do(
          opponent,
          [marked](const Call&) {
            // The monster returns to the opponent's field, where the second hunter can attack it.
            Duel::SpecialSummon(marked, opponent);
            // Leaving the field cost the monster its counter, so it needs a new one to be eligible
            // for the second hunter.
            marked.AddCounter(COUNTER_A, 1);
          },
          TYPE_TRAP)
      .Resolve();
  board.Attack(second, marked).Resolve();
  board.ToMainPhase2().NeverOffering(first).Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_MZONE) && marked.IsControler(me));
  // Destroying the first hunter does not touch the monster, which shows that it is bound to the
  // second one that summoned it.
  board.Destroy(opponent, first).Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_MZONE));
}

TEST(Alien, UnderTheSpiritTheHunterTakesOneAtATime) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kHunter);
  Card first = Marked(board, opponent, 1, {.attack = 500});
  Card second = Marked(board, opponent, 1, {.attack = 500});
  board.Affect(card, EFFECT_EXTRA_ATTACK, 1);
  // Limits me to one Special Summoned monster at a time. Both destroyed monsters qualify, so the
  // hunter must ask for one and leave the other in the Graveyard.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  board.Attack(card, first).Resolve();
  board.Attack(card, second).Resolve();
  board.ToMainPhase2().Choose(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
}

TEST(Alien, TheHunterTakesNothingThatItDestroyedWhileAttacked) {
  // The hunter wins this battle as well, against a marked monster, but as the attacked side. That
  // alone keeps it from taking the monster.
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kHunter);
  Card marked = Marked(board, opponent, 1, {.attack = 500});
  board.Attack(marked, card).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_GRAVE));
}

// ---- The invader

TEST(Alien, TheInvaderGoesToTheOpponentsFieldForALowMonsterWithACounter) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kInvader);
  // Level 4 is just above what the summon accepts, so this monster alone does not allow it. The
  // Level 3 one placed next does.
  Card four = board.Place(opponent, LOCATION_MZONE, {.level = 4});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card three = board.Place(opponent, LOCATION_MZONE, {.level = 3});
  Card mine = board.Place(me, LOCATION_HAND);
  // The chosen monster is sent to the Graveyard as the price, and the invader lands on the
  // opponent's side with a counter of its own.
  board.SpecialSummon(card).Choose(three).Resolve();
  EXPECT_TRUE(three.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(card.IsControler(opponent));
  EXPECT_EQ(card.GetCounter(COUNTER_A), 1);
  EXPECT_TRUE(four.IsOnField());
  // This card is in my hand and could otherwise be used: the invader's summon takes away both the
  // Normal Summon and the Set for the turn.
  EXPECT_FALSE(board.CanSummon(mine) || board.CanSet(mine));
}

// Its counter stays while it stays face-up on the field: taken, it keeps it; turned face-down
// and up, or banished and returned, it has none, and a return is no summon by its procedure.
TEST(Alien, TheInvaderKeepsItsCounterOnlyWhileItStaysFaceupOnTheField) {
  // Pairs an event that befalls the invader with the number of counters it should have left.
  struct Case {
    WhileItWaits befalls;
    int counters;
  };
  for (auto [befalls, counters] :
       {Case{kTaken, 1}, {kTurnedFaceDownAndUp, 0}, {kBanishedAndReturned, 0}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kInvader);
    Card three = board.Place(opponent, LOCATION_MZONE, {.level = 3});
    board.SpecialSummon(card).Choose(three).Resolve();
    // Each case must start from one counter, otherwise an expected 0 would prove nothing about the
    // event.
    ASSERT_EQ(card.GetCounter(COUNTER_A), 1);
    // The event runs inside the effect of a separate play, after the summon is complete.
    board.Do(me, [&](const Call&) { befalls.befalls(card); }).Resolve();
    EXPECT_TRUE(card.IsOnField());
    EXPECT_EQ(card.GetCounter(COUNTER_A), counters);
  }
}

TEST(Alien, TheInvaderCannotComeAfterANormalSummonNorCountOtherSummons) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kInvader);
  board.Place(opponent, LOCATION_MZONE, {.level = 3});
  // Uses up the Normal Summon first. The Level 3 target is present, so the earlier summon is what
  // bars the invader.
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(card));

  Board other;
  Card revived = other.Place(me, LOCATION_GRAVE, kInvader);
  // Revived by an effect, the invader gets no counter because it did not use its own procedure,
  // yet the lock on the Normal Summon applies all the same.
  other.SummonByEffect(revived).Resolve();
  EXPECT_EQ(revived.GetCounter(COUNTER_A), 0);
  Card mine = other.Place(me, LOCATION_HAND);
  EXPECT_FALSE(other.CanSummon(mine)) << "any summon of it locks the Normal Summon";
}

TEST(Alien, MarkedMonstersLoseStrengthOnlyAgainstAlienMonstersAtDamageCalculation) {
  // Both rounds have the same ATK values; only the attacker's setcode differs.
  for (bool member : {true, false}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kInvader);
    Plain attacker = {.attack = 1500};
    if (member) attacker.setcodes = {SET_ALIEN};
    Card mine = board.Place(me, LOCATION_MZONE, attacker);
    // Two counters cost the monster 300 ATK each against an Alien: 2000 falls to 1400, below the
    // attacker's 1500.
    Card marked = Marked(board, opponent, 2, {.attack = 2000, .defense = 2000});
    board.Attack(mine, marked).Resolve();
    EXPECT_EQ(marked.IsOnField(), !member);
    // Against an Alien the battle is 1500 to 1400, so the opponent loses 100 and drops to 7900.
    // Otherwise it is 1500 to 2000, the marked monster wins, and the opponent keeps 8000.
    EXPECT_EQ(Duel::GetLP(opponent), member ? 7900 : 8000);
    if (!member) {
      // Read only when the marked monster survived; its ATK still stands at the full 2000.
      EXPECT_EQ(marked.GetAttack(), 2000);
    }
  }
}

// The Merger's summon from the Deck is declared for no player, its damage for its user: here the
// opponent.
TEST(Alien, TheMergersSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_SZONE, kMerger);
  Card sent = board.Place(opponent, LOCATION_MZONE, {.level = 3});
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_ALIEN}, .level = 3});
  board.Activate(trap)
      .Choose(sent)
      .Inspect([] {
        // Read at link 1 before it resolves: one card, from the Deck, without naming a user.
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
        // The damage is filed as a possible operation, not a certain one, since it falls due only
        // if nothing is summoned.
        std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, CATEGORY_DAMAGE);
        // Guards the dereference of the optional below. ASSERT leaves with a plain return, which
        // works here because the lambda returns nothing.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->player, info->param), std::tuple(opponent, 2000));
      })
      .Resolve();
}

}  // namespace
